/*
 * Builds the copy of a document that drawings work from. TakeResources first loads and gathers the
 * image pictures, OLE pictures, dot fonts and resolutions. The part records are then copied with a
 * blank end record; for a print they are rebuilt in memory, and turned a half turn when the page
 * record asks. The print order, the invert-mode shapes and whether labels differ are then worked
 * out. LabelRecords gives each label its records: the snapshot's own when no label differs, else a
 * copy moved on to that label's numbers and linked data.
 */
#include "render/label_snapshot.h"

#include <algorithm>
#include <utility>

#include "content/barcode_image.h"
#include "content/dot_font_drawing.h"
#include "content/linked_data.h"
#include "content/numbering.h"
#include "content/parts_text.h"
#include "render/document_file_host.h"
#include "core/document.h"
#include "core/part_control_arrays.h"
#include "core/picture_store.h"
#include "core/document_printer.h"
#include "platform/picture/picture_file.h"
#include "platform/picture/picture_header.h"
#include "platform/screen_metrics.h"
#include "render/image_part_pictures.h"
#include "render/label_turn.h"
#include "render/part_data_texts.h"
#include "symbology/part_picture_size.h"

namespace qlt {

namespace {

// The back mode that puts a box or ellipse in the inverted list.
constexpr int16_t kInvertMode = 2;
constexpr int16_t kViewText = 0;

bool IsInvertedShape(const PartsRec& part) {
  const bool shape = part.iKind == PartKind::kBox || part.iKind == PartKind::kCircle;
  // A part marked not to print is kept out of the inverted list as well.
  return shape && part.iNoPrint == 0 && part.iBackMode == kInvertMode;
}

bool CarriesData(const PartsRec& part) {
  // Only these kinds are checked for linked data when deciding whether labels differ.
  return part.iKind == PartKind::kText || part.iKind == PartKind::kBarcode || part.iKind == PartKind::kBar2D;
}

// What the document gives a drawing besides its records: its pictures and fonts, and the
// resolutions of the printer and the screen.
void TakeResources(Document& doc, SnapshotUse use, double pictureDpi, LabelSnapshot& snapshot) {
  // Asked once: the print system answers it afresh at every call.
  snapshot.printerDpi = DocumentPrinterDpi(doc);
  const PartList parts = std::as_const(doc).partList();
  const int16_t count = CountParts(parts);
  for (int16_t n = 0; n < count; ++n) {
    const PartsRec& part = PartAt(parts, n);
    if (part.iKind == PartKind::kImage) {
      // Decoded for the asked resolution, else the printer's. A refused picture is kept as its
      // pixel count, so drawings can name it; otherwise the display picture goes into the
      // snapshot.
      LoadMissingImagePicture(doc, n, pictureDpi > 0 ? pictureDpi : snapshot.printerDpi);
      if (doc.pictures.isRefused(part.iImageNo)) {
        snapshot.refusedImages[part.iImageNo] = doc.pictures.refusedPixels(part.iImageNo);
      } else {
        snapshot.images[part.iImageNo] = doc.pictures.picture(ImageArray::kDisp, part.iImageNo);
      }
    } else if (part.iKind == PartKind::kOle) {
      DocumentFileHost& host = CurrentDocumentFileHost();
      // A thumbnail takes OLE pictures from the tools form, any other use from the active window.
      // With neither, the part has no OLE picture in the snapshot.
      const PartControlArrays* window =
          use == SnapshotUse::kThumbnail ? host.toolsFormControls() : host.activeWindowControls();
      if (window != nullptr) snapshot.olePictures[part.iOleNo] = window->olePicture(part.iOleNo);
    } else if (part.iKind == PartKind::kText && part.iDotFont != 0 && !snapshot.dotFonts.contains(part.sFontName)) {
      if (const std::optional<DotFontFace> face = PartDotFont(part.sFontName)) {
        snapshot.dotFonts.emplace(part.sFontName, *face);
      }
    }
  }
  snapshot.screenTwipsPerPixelX = TwipsPerPixelX();
  snapshot.screenTwipsPerPixelY = TwipsPerPixelY();
}

// Rebuilds the picture of part n of the snapshot in memory and sizes the part from it, as the
// document's picture makers do with their files.
bool RebuildInMemory(LabelSnapshot& snapshot, PartsCopy parts, int16_t n) {
  PartsRec& part = PartAt(parts, n);
  const std::optional<PictureResolution> resolution = snapshot.pictureResolution();
  switch (part.iKind) {
    case PartKind::kText: {
      const auto face = snapshot.dotFonts.find(part.sFontName);
      // Only dot-font mode 1 is resized, and only when the printer's resolution and the font face
      // are both known; otherwise the part keeps its size.
      if (part.iDotFont == 1 && resolution && face != snapshot.dotFonts.end()) {
        const QString text = DotFontText(parts, n, kViewText);
        SizeDotFontPart(part, text.size(), resolution->printer.twipsPerPixelX, face->second);
      }
      return true;
    }
    case PartKind::kBarcode: {
      const QString data = BarDataText(part);
      if (data.isEmpty()) return true;
      // The barcode is made at the printer's dpi only to size the part; the picture itself is not
      // kept.
      const QImage picture = MakeBarcodePicture(part, data, snapshot.printerDpi);
      if (!picture.isNull()) SizePartFromPicture(part, PictureHeaderOf(picture), snapshot.printerDpi);
      return true;
    }
    case PartKind::kImage: {
      // A refused picture has no picture in the snapshot to turn.
      if (snapshot.refusedImages.contains(part.iImageNo)) return true;
      QImage& picture = snapshot.images[part.iImageNo];
      picture = TurnPicture(picture, 180);
      return true;
    }
    case PartKind::kBar2D: {
      const QString data = RebuildBar2DText(part);
      if (data.isEmpty()) return true;
      const std::optional<PictureHeader> printer =
          resolution ? TwoDPrinterHeader(part, data, *resolution) : std::optional<PictureHeader>();
      // With no printer resolution, or no header for the data, the rebuild reports failure.
      if (!printer) return false;
      SizePartFromPicture(part, *printer, snapshot.printerDpi);
      return true;
    }
    default:
      return true;
  }
}

// Dot-font texts marked for a rebuild take the size of label 1's text.
void SizeMarkedDotFonts(LabelSnapshot& snapshot) {
  const std::optional<PictureResolution> resolution = snapshot.pictureResolution();
  if (!resolution) return;
  // Label 1's records, numbered and linked as that label would be, give the text whose length
  // sizes each marked part.
  const LabelRecords first(snapshot, 1);
  const int16_t count = CountParts(snapshot.parts);
  for (int16_t n = 0; n < count; ++n) {
    PartsRec& part = snapshot.parts.at(static_cast<std::size_t>(n));
    if (part.iKind != PartKind::kText || part.iDotFont == 0 || part.iRedraw != 1) continue;
    const auto face = snapshot.dotFonts.find(part.sFontName);
    if (face != snapshot.dotFonts.end()) {
      const QString text = DotFontText(first.parts(), n, PartsTextPurpose::kPrint);
      SizeDotFontPart(part, text.size(), resolution->printer.twipsPerPixelX, face->second);
    }
    // The mark is cleared even when the font face was not found.
    part.iRedraw = 0;
  }
}

}  // namespace

std::optional<PictureResolution> LabelSnapshot::pictureResolution() const {
  // Without a printer dpi there is no resolution, and the in-memory rebuilds leave dot-font and 2D
  // symbol sizes alone.
  if (printerDpi <= 0) return std::nullopt;
  return PictureResolution{PrinterContext(nullptr, printerDpi, printerDpi), screenTwipsPerPixelX,
                           screenTwipsPerPixelY};
}

float LabelSnapshot::printerTwipsPerDot() const {
  // For example, 300 dpi gives 1440 / 300 = 4.8 twips per dot; 0 when no printer answered.
  return printerDpi > 0 ? 1440.0f / static_cast<float>(printerDpi) : 0.0f;
}


LabelSnapshot TakeLabelSnapshot(Document& doc, SnapshotUse use, double pictureDpi) {
  LabelSnapshot snapshot;
  snapshot.page = doc.pageInfo();
  TakeResources(doc, use, pictureDpi, snapshot);

  const PartList document = std::as_const(doc).partList();
  const int16_t count = CountParts(document);
  // Room for the blank end record too: growing for it would copy every record a second time.
  snapshot.parts.reserve(static_cast<std::size_t>(count) + 1);
  // Only the counted records are copied; the blank end record is added after them.
  snapshot.parts.assign(document.begin(), document.begin() + count);
  snapshot.parts.push_back(BlankPartsRec);

  const PartPictureRebuild rebuild = [&snapshot](PartsCopy parts, int16_t n) {
    return RebuildInMemory(snapshot, parts, n);
  };
  // Only a print rebuilds in memory; previews and thumbnails keep the document's sizes.
  if (use == SnapshotUse::kPrint && snapshot.page.iReversal == 1) {
    TurnParts180(snapshot.parts, snapshot.page, KeepsCorner(doc), rebuild);
  } else if (use == SnapshotUse::kPrint) {
    RefreshPartPictures(snapshot.parts, rebuild);
  }

  for (int16_t n = 0; n < count; ++n) {
    const PartsRec& part = snapshot.parts.at(static_cast<std::size_t>(n));
    // The order lists only parts that print; the stable sort by iOrder then keeps record order
    // among equal orders.
    if (part.iNoPrint == 0) snapshot.order.push_back(n);
    if (IsInvertedShape(part)) snapshot.inverted.push_back(n);
    if (CarriesData(part) && part.iDataMode == DataMode::kLinked) snapshot.labelsDiffer = true;
  }
  const PartList listed = snapshot.parts;
  std::stable_sort(snapshot.order.begin(), snapshot.order.end(),
                   [listed](int16_t a, int16_t b) { return PartAt(listed, a).iOrder < PartAt(listed, b).iOrder; });
  // Numbered parts also make labels differ, and their numbering is started in the snapshot's
  // records.
  if (HasNumberedParts(snapshot.parts)) {
    snapshot.labelsDiffer = true;
    BeginNumbering(snapshot.parts);
  }
  // Outside a print, dot-font texts marked for a redraw are sized from label 1 here instead.
  if (use != SnapshotUse::kPrint) SizeMarkedDotFonts(snapshot);
  return snapshot;
}

LabelRecords::LabelRecords(const LabelSnapshot& snapshot, int32_t label) : parts_(snapshot.parts) {
  // When no label differs, the snapshot's records are used as they are and nothing is copied.
  if (!snapshot.labelsDiffer) return;
  own_ = snapshot.parts;
  // The copy is moved on to this label's serial numbers first, then its linked parts are filled
  // for printing.
  AdvanceNumbering(own_, label, 0);
  UpdateLinkedParts(own_, LinkMode::kPrinting);
  parts_ = own_;
}

}  // namespace qlt
