#include "editor/commands/clipboard_commands.h"

#include <utility>

#include "core/document.h"
#include "core/part_controls.h"
#include "core/parts_list.h"
#include "core/redraw_marks.h"
#include "core/document_edit.h"
#include "dialogs/part_room.h"
#include "dialogs/variable_name_prompt.h"
#include "editor/commands/command_window.h"
#include "editor/commands/parts_clipboard.h"
#include "editor/commands/part_deletion.h"
#include "editor/commands/system_clipboard.h"
#include "platform/picture/picture_file.h"
#include "render/image_part_pictures.h"

namespace qlt {

namespace {

constexpr int16_t kCut = 1;
constexpr double kPasteStep = 100;

// The clipboard of command windows that no main window holds.
PartsClipboard& WindowlessClipboard() {
  static PartsClipboard shared;
  return shared;
}

// The new part is the last of the list: the lowest free picture index is its own.
void TakeImageSlot(CommandWindow& window, PartsRec& part) {
  if (PartControlArrays* controls = window.imageControls()) LoadImageControls(*controls, window.document());
  part.iImageNo = GetFreeImageNo(window.document());
}

int16_t FreePartNo(const Document& doc) {
  const int16_t free = GetFreePartsNo(doc);
  return free < 0 ? int16_t{kMaxParts} : free;
}

// The pictures of image part n made from its bytes, once the part is in the document.
void MakePastedPictures(CommandWindow& window, int16_t n) {
  Document& doc = window.document();
  LoadImageParts(doc, n, 0, window.number());
  RebuildImageBitmap(doc, n);
}

// The pictures of image part n made, and the part drawn with them: the edit that made it drew it
// without them.
void LoadPastedImage(CommandWindow& window, int16_t n) {
  MakePastedPictures(window, n);
  window.Redraw1Parts(n);
}

// Selects parts `first` to `last`, the frames of those selected before taken off: every edit
// inverts the selection's frames again as it ends, and draws them with its own.
void SelectPastedParts(CommandWindow& window, int16_t first, int16_t last) {
  window.ClearSelection(-1);
  for (int16_t q = first; q <= last; ++q) window.document().setSelected(q, true);
}

// A pasted picture takes no step, as it never did.
void PastePicture(CommandWindow& window, const QImage& picture) {
  Document& doc = window.document();
  window.clipboard().restartPastes();
  window.clipboard().clear(doc);
  const int16_t n = FreePartNo(doc);
  if (!HasRoomForPart(doc, n)) return;
  doc.editPart(n, UndoChoice::kNoStep, [&](PartsRec& part) {
    part = BlankPartsRec;
    part.iKind = PartKind::kImage;
    part.iOrder = n;
    TakeImageSlot(window, part);
  });
  TakePictureBytes(doc, n, EncodePicture(picture, PictureSaveFormat::kBmp), window.number());
  LoadPastedImage(window, n);
}

void PlacePastedPart(CommandWindow& window, PartsRec& part, int16_t j, QPointF& shift, bool atPointer) {
  const Document& doc = window.document();
  if (atPointer) {
    if (j == 0) shift = window.RightClickPoint() - QPointF(part.dPosi_X, part.dPosi_Y);
    part.dPosi_X += shift.x();
    part.dPosi_Y += shift.y();
    part.dPosi_X2 = part.dPosi_X + part.dSize_W;
    part.dPosi_Y2 = part.dPosi_Y + part.dSize_H;
  } else {
    const double step = (part.dSize_H + kPasteStep) * window.clipboard().pastesInto(doc);
    part.dPosi_Y += step;
    part.dPosi_Y2 += step;
  }
  part.dPrevPosi_X = part.dPosi_X;
  part.dPrevPosi_Y = part.dPosi_Y;
  part.dPrevPosi_X2 = part.dPosi_X2;
  part.dPrevPosi_Y2 = part.dPosi_Y2;
}

// The pictures and objects a pasted part carries become its own in the document it goes into:
// the cached pictures made stale, an image's and an object's slot taken.
void RenewPictures(CommandWindow& window, PartsRec& part) {
  switch (part.iKind) {
    case PartKind::kText:
      if (part.iDotFont == 1) part.iRedraw = 1;
      return;
    case PartKind::kBarcode: part.sBarPicData.clear(); return;
    case PartKind::kBar2D: part.sBar2DPicData.clear(); return;
    case PartKind::kImage: TakeImageSlot(window, part); return;
    case PartKind::kOle:
      if (PartControlArrays* controls = window.imageControls()) LoadOleControls(*controls, window.document());
      part.iOleNo = GetFreeOleNo(window.document());
      return;
    default: return;
  }
}

// The name a pasted part takes: a variable part's is asked for; false when that was cancelled.
bool PastedName(CommandWindow& window, int16_t j, QString& name) {
  name.clear();
  const PartsRec& pasted = window.clipboard().at(j);
  if (pasted.iDataMode != DataMode::kVariable) return true;
  return StartVariableNamePrompt(window.document(), pasted, name) == 0;
}

// Each pasted part is an edit of its own with its own step: the picture and object slots a part
// takes, and the name asked for it, are those the document has with the parts before it in.
void PasteCopiedParts(CommandWindow& window, int16_t iRightClick) {
  Document& doc = window.document();
  PartsClipboard& clipboard = window.clipboard();
  const int16_t k = clipboard.count();
  if (iRightClick == kPasteBelow) clipboard.notePasteInto(doc);
  const int16_t c = FreePartNo(doc);
  if (!HasRoomForPart(doc, static_cast<int16_t>(c + k))) return;
  ClearSelectionMarks(doc);
  QPointF shift;
  for (int16_t j = 0; j < k; ++j) {
    const auto p = static_cast<int16_t>(c + j);
    QString name;
    if (!PastedName(window, j, name)) return;
    SelectPastedParts(window, c, p);
    doc.editPart(p, UndoChoice::kStep, [&](PartsRec& part) {
      part = clipboard.at(j);
      PlacePastedPart(window, part, j, shift, iRightClick != kPasteBelow);
      part.iOrder = p;
      RenewPictures(window, part);
      part.iLock = 0;
      if (part.iDataMode == DataMode::kFixed) part.iLinkSource = 0;
      part.sPartsName = name;
    });
    if (std::as_const(doc).part(p).iKind == PartKind::kImage) {
      // Drawn over the frames, the picture would break them: the part is drawn again as an edit
      // draws it, frames and all, which takes no step.
      MakePastedPictures(window, p);
      SelectPastedParts(window, c, p);
      doc.editPart(p, UndoChoice::kNoStep, [](PartsRec&) {});
    }
  }
}

}  // namespace

PartsClipboard& CommandWindow::clipboard() { return WindowlessClipboard(); }

void ResetClipboardCommands() { WindowlessClipboard().empty(); }

void CopyCutParts(CommandWindow& window, int16_t iMode) {
  const Document& doc = window.document();
  const bool cut = iMode == kCut;
  // A cut that Undo could not take back whole is asked about before the clipboard changes.
  if (cut && !MayDeleteSelected(doc, DestroyingCommand::kCut)) return;
  PartsClipboard& clipboard = window.clipboard();
  clipboard.clear(doc);
  MarkPartsCopy();
  clipboard.restartPastes();
  const int16_t count = CountParts(doc.partList());
  for (int16_t n = 0; n < count; ++n) {
    const PartsRec& part = doc.part(n);
    if (!doc.isSelected(n) || (cut && part.iLock != 0)) continue;
    PartsRec copy = part;
    if (copy.iKind == PartKind::kBarcode || copy.iKind == PartKind::kBar2D) copy.sPicPath.clear();
    clipboard.add(copy);
  }
  window.SelectionToolsChanged();
  if (cut) DeleteSelected(window);
}

void PasteParts(CommandWindow& window, int16_t iRightClick) {
  const QImage picture = ClipboardPictureToPaste();
  if (!picture.isNull()) {
    PastePicture(window, picture);
  } else {
    PasteCopiedParts(window, iRightClick);
  }
}

}  // namespace qlt
