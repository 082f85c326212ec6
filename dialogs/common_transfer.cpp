/*
 * Copies the fields shared by text, barcode and 2D-code parts between a document's part record and
 * a part dialog's named controls, and fills the same controls for a new part. Reading a part first
 * gives an unnumbered record the default numbering values, then sets the controls in a fixed order
 * and fills the dialog's link table. Writing reads the controls back, turns shown lengths into
 * stored ones and recomputes the end point. The size boxes show the part as drawn, so width and
 * height trade places for rotations other than 0 and 180, in both directions.
 */
#include "dialogs/common_transfer.h"

#include <QComboBox>
#include <cmath>

#include "core/cp932.h"
#include "core/document.h"
#include "core/globals.h"
#include "core/fixed_text.h"
#include "core/units.h"
#include "core/vb_number.h"
#include "core/widgets/control_routines.h"
#include "dialogs/document_window.h"
#include "dialogs/part_lengths.h"

namespace qlt {

namespace {

// Byte limits that LeftAnsiBytes cuts the name and the comment to when they are written back.
constexpr int kNameBytes = 16;
constexpr int kCommentBytes = 30;
// The new-part inset, carried from millimetres through twips into the unit in UnitFlag.
constexpr float kNewPartInsetMm = 1.5f;

// A new part's position on one axis: inset from the canvas edge, or the visible edge when the
// view is scrolled.
QString NewPartPosition(double visibleEdge) {
  // An edge of exactly 0 means the view is not scrolled on that axis and gives the fixed inset;
  // any other edge is shown as it is, in the user's unit.
  if (visibleEdge == 0) return FormatZeros(TwipsToUnit(MmToTwips(kNewPartInsetMm), UnitFlag), 1, 2);
  return FormatSingle(ShownLength(visibleEdge));
}

// Any rotation other than 0 or 180 counts as turned, including values outside the combo's four.
bool IsUpright(int16_t rotation) { return rotation == 0 || rotation == 180; }

// Converts the text through Val and narrows it to int16_t, so "270" gives 270.
int16_t WholeNumber(const QString& text) { return ToInt16(Val(text)); }

// A document file keeps a part's numbering only while the part is numbered: a part read back
// without it offers the numbering a new part starts with (from the first character, one
// character, each label its own number, step +1), not a numbering of nothing.
PartsRec WithNumberingToOffer(PartsRec part) {
  // One nonzero numbering field keeps the record as stored; only all five at zero take the
  // defaults, and iNumbering stays 0, so numbering is still off.
  if (part.iNumbering != 0 || part.dNumStart != 0 || part.dNumStep != 0 || part.dNumRepeat != 0 ||
      part.dNumLength != 0) {
    return part;
  }
  part.dNumStart = 1;
  part.dNumStep = 1;
  part.dNumRepeat = 1;
  part.dNumLength = 1;
  return part;
}

}  // namespace

// Positions come from the active window's view origin, one per axis; sizes, data length and the
// reset number start at zero, the three option groups at their first option, and the four
// numbering boxes below at "1".
void SetNewPartsPram(const PartForm& dialog) {
  const QPointF origin = ActiveDocumentWindow().viewOrigin();
  dialog.setText(QStringLiteral("txtStartX"), NewPartPosition(origin.x()));
  dialog.setText(QStringLiteral("txtStartY"), NewPartPosition(origin.y()));
  dialog.setText(QStringLiteral("txtSizeX"), QStringLiteral("0.00"));
  dialog.setText(QStringLiteral("txtSizeY"), QStringLiteral("0.00"));
  dialog.setText(QStringLiteral("txtResetNum"), QStringLiteral("0"));
  dialog.choose(QStringLiteral("optData"), 0);
  dialog.choose(QStringLiteral("optDataInput"), 0);
  dialog.choose(QStringLiteral("optNumPtn"), 0);
  dialog.setText(QStringLiteral("txtDataLen"), QStringLiteral("0"));
  for (const char* box : {"txtStartFig", "txtLength", "txtIdentical", "txtAddVal"}) {
    dialog.setText(QString::fromLatin1(box), QStringLiteral("1"));
  }
}

// Works on a copy with default numbering filled in, so doc is not changed; table is written only
// for linked parts.
void SetPartsPramToDlg(const PartForm& dialog, const Document& doc, int16_t n, LinkTable& table) {
  const PartsRec part = WithNumberingToOffer(doc.part(n));
  dialog.choose(QStringLiteral("optDataInput"), part.iDataMode);
  if (part.iKind == PartKind::kText) {
    // A text part marked both as date and as raw ends on option 4, because that choice is made
    // last.
    if (part.iDateText == 1) dialog.choose(QStringLiteral("optDataInput"), 3);
    if (part.iRawText == 1) dialog.choose(QStringLiteral("optDataInput"), 4);
  } else {
    dialog.choose(QStringLiteral("optData"), 0);
    // A non-text part gets option 0 and has its second data option disabled.
    dialog.setEnabled(Indexed(QStringLiteral("optData"), 1), false);
  }
  dialog.setText(QStringLiteral("txtComment"), TrimNull(part.sPartsName));
  dialog.setText(QStringLiteral("txtCom"), TrimNull(part.sComment));

  dialog.setValue(QStringLiteral("chkLinkSrc"), part.iLinkSource);
  dialog.setValue(QStringLiteral("chkNubering"), part.iNumbering);
  dialog.setValue(QStringLiteral("chkInput"), part.iNumInput);
  dialog.choose(QStringLiteral("optNumPtn"), part.iNumPattern);
  // The sign goes into the option and the box shows the magnitude: a step of -2 chooses option 1
  // and shows "2", and a step of 0 also chooses option 1.
  dialog.choose(QStringLiteral("optAddVal"), part.dNumStep <= 0 ? 1 : 0);
  dialog.setText(QStringLiteral("txtStartFig"), FormatGeneral(part.dNumStart));
  dialog.setText(QStringLiteral("txtAddVal"), FormatGeneral(std::fabs(part.dNumStep)));
  dialog.setText(QStringLiteral("txtIdentical"), FormatGeneral(part.dNumRepeat));
  dialog.setText(QStringLiteral("txtLength"), FormatGeneral(part.dNumLength));
  // Pattern 3 shows the alphabet and any other pattern the skip characters; GetPartsPramFromDlg
  // writes the box back by the same rule.
  dialog.setText(QStringLiteral("txtSkipStr"), TrimNull(part.iNumPattern == 3 ? part.sNumAlphabet : part.sNumSkip));
  dialog.setValue(QStringLiteral("chkNoStartFig"), part.iNumAutoStart);
  dialog.setText(QStringLiteral("txtMaxNum"), TrimNull(part.sNumMax));
  dialog.setText(QStringLiteral("txtResetNum"), TrimNull(part.sNumReset));

  // Chooses the link-name combo entry that FindListIndex returns for the trimmed name; nothing
  // happens when the dialog has no such combo.
  const auto chooseSource = [&dialog](const QString& name) {
    auto* names = qobject_cast<QComboBox*>(dialog.control(QStringLiteral("cmbLinkName")));
    if (names != nullptr) names->setCurrentIndex(FindListIndex(names, TrimNull(name)));
  };
  if (part.iDataMode == DataMode::kLinked) {
    if (part.iKind != PartKind::kText) {
      dialog.choose(QStringLiteral("optDelText"), part.bDelChar);
      for (int k = 0; k < 3; ++k) {
        dialog.setValue(Indexed(QStringLiteral("chkDelText"), k), part.bDelCharKind[static_cast<std::size_t>(k)]);
      }
    }
    // For each row the tab is selected and its source chosen both before the row's values reach
    // table and again after, so the second pass runs with the row already in table.
    for (int i = 0; i < kLinkEntries; ++i) {
      const auto row = static_cast<std::size_t>(i);
      dialog.selectTab(QStringLiteral("TabLink"), i);
      chooseSource(part.sLinkName[row]);
      table[row].iCopyPart = part.iLinkCopy[row];
      table[row].iCopyStart = part.iLinkStart[row];
      table[row].iCopyLength = part.iLinkLength[row];
      table[row].bToDecimal = part.bLinkDecimal[row];
      dialog.selectTab(QStringLiteral("TabLink"), i);
      chooseSource(part.sLinkName[row]);
    }
  }
  // Every mode ends on the first link tab with its source chosen.
  dialog.selectTab(QStringLiteral("TabLink"), 0);
  chooseSource(part.sLinkName[0]);

  // The entry whose numeric value equals iRotation is chosen; with no match the combo keeps its
  // current choice.
  if (auto* rotation = qobject_cast<QComboBox*>(dialog.control(QStringLiteral("cmbRotation")))) {
    for (int i = 0; i < rotation->count(); ++i) {
      if (Val(rotation->itemText(i)) == part.iRotation) {
        rotation->setCurrentIndex(i);
        break;
      }
    }
  }
  dialog.setText(QStringLiteral("txtStartX"), ShownLengthText(part.dPosi_X));
  dialog.setText(QStringLiteral("txtStartY"), ShownLengthText(part.dPosi_Y));
  const bool upright = IsUpright(part.iRotation);
  // At 90 degrees a part 20 wide and 10 high shows 10 across and 20 down.
  dialog.setText(QStringLiteral("txtSizeX"), ShownLengthText(upright ? part.dSize_W : part.dSize_H));
  dialog.setText(QStringLiteral("txtSizeY"), ShownLengthText(upright ? part.dSize_H : part.dSize_W));

  dialog.setValue(QStringLiteral("chkRock"), part.iLock);
  dialog.setValue(QStringLiteral("chkPrint"), part.iNoPrint);
  dialog.choose(QStringLiteral("optData"), part.iMultiLine);
  dialog.setValue(QStringLiteral("chkByte"), part.iFixLength);
}

void GetPartsPramFromDlg(const PartForm& dialog, const LinkTable& table, PartsRec& part) {
  const int mode = dialog.chosen(QStringLiteral("optDataInput"));
  // A chosen index outside kFixed to kLinked, or -1 when none is chosen, is stored as 0.
  part.iDataMode = mode >= DataMode::kFixed && mode <= DataMode::kLinked ? static_cast<int16_t>(mode) : int16_t{0};
  // A linked part has no name; a name never takes more of its field than whole characters fill.
  part.sPartsName = mode == DataMode::kLinked
                        ? QString()
                        : LeftAnsiBytes(dialog.text(QStringLiteral("txtComment")).trimmed(), kNameBytes);
  // Unlike the name, the comment is not trimmed before it is cut to 30 bytes.
  part.sComment = LeftAnsiBytes(dialog.text(QStringLiteral("txtCom")), kCommentBytes);

  // Only a value of exactly 1 sets the source switch.
  part.iLinkSource = dialog.value(QStringLiteral("chkLinkSrc")) == 1 ? int16_t{1} : int16_t{0};
  part.iNumbering = dialog.value(QStringLiteral("chkNubering"));
  part.iNumInput = dialog.value(QStringLiteral("chkInput"));
  const int pattern = dialog.chosen(QStringLiteral("optNumPtn"));
  // With no pattern chosen the record keeps its pattern, which then also decides which field
  // receives the skip text.
  if (pattern >= 0) part.iNumPattern = static_cast<int16_t>(pattern);
  const double step = Val(dialog.text(QStringLiteral("txtAddVal")));
  // Option 0 keeps the step positive; with option 1 a box reading "2" stores -2.
  part.dNumStep = dialog.chosen(QStringLiteral("optAddVal")) == 0 ? step : -step;
  part.dNumRepeat = Val(dialog.text(QStringLiteral("txtIdentical")));
  part.dNumStart = Val(dialog.text(QStringLiteral("txtStartFig")));
  part.dNumLength = Val(dialog.text(QStringLiteral("txtLength")));
  const QString skip = dialog.text(QStringLiteral("txtSkipStr")).trimmed();
  (part.iNumPattern == 3 ? part.sNumAlphabet : part.sNumSkip) = skip;
  part.iNumAutoStart = dialog.value(QStringLiteral("chkNoStartFig"));
  part.sNumMax = dialog.text(QStringLiteral("txtMaxNum"));
  part.sNumReset = dialog.text(QStringLiteral("txtResetNum"));

  // Only barcode and 2D-code parts take the deletion options; text parts keep theirs.
  if (part.iKind == PartKind::kBarcode || part.iKind == PartKind::kBar2D) {
    part.bDelChar = dialog.chosen(QStringLiteral("optDelText")) == 0 ? uint8_t{0} : uint8_t{1};
    for (int k = 0; k < 3; ++k) {
      part.bDelCharKind[static_cast<std::size_t>(k)] =
          static_cast<uint8_t>(dialog.value(Indexed(QStringLiteral("chkDelText"), k)));
    }
  }

  // Every row of table is written back, whatever the data mode.
  for (std::size_t i = 0; i < table.size(); ++i) {
    part.sLinkName[i] = table[i].sSrcName;
    part.iLinkCopy[i] = table[i].iCopyPart;
    part.iLinkStart[i] = table[i].iCopyStart;
    part.iLinkLength[i] = table[i].iCopyLength;
    part.bLinkDecimal[i] = table[i].bToDecimal;
  }

  part.iRotation = WholeNumber(dialog.text(QStringLiteral("cmbRotation")));
  part.dPosi_X = StoredLength(dialog.text(QStringLiteral("txtStartX")));
  part.dPosi_Y = StoredLength(dialog.text(QStringLiteral("txtStartY")));
  // The boxes read across and down become width and height again, and the end point follows: X 10
  // with width 20 gives X2 30.
  const double across = StoredLength(dialog.text(QStringLiteral("txtSizeX")));
  const double down = StoredLength(dialog.text(QStringLiteral("txtSizeY")));
  const bool upright = IsUpright(part.iRotation);
  part.dSize_W = upright ? across : down;
  part.dSize_H = upright ? down : across;
  part.dPosi_X2 = part.dPosi_X + part.dSize_W;
  part.dPosi_Y2 = part.dPosi_Y + part.dSize_H;

  part.iLock = dialog.value(QStringLiteral("chkRock"));
  part.iNoPrint = dialog.value(QStringLiteral("chkPrint"));
  // Only option 0 stores 0; any other answer, none chosen included, stores 1.
  part.iMultiLine = dialog.chosen(QStringLiteral("optData")) == 0 ? int16_t{0} : int16_t{1};
  part.iFixLength = dialog.value(QStringLiteral("chkByte"));
}

// Pattern 0 lists the 10 digits, 1 the 26 letters, 2 all 36; any other pattern, 3 included, leaves
// the list empty with nothing chosen.
void SetNumPtnList(QComboBox* list, int16_t pattern) {
  list->clear();
  QStringList entries;
  if (pattern == 0 || pattern == 2) {
    for (char c = '0'; c <= '9'; ++c) entries << QString(QChar::fromLatin1(c));
  }
  if (pattern == 1 || pattern == 2) {
    for (char c = 'A'; c <= 'Z'; ++c) entries << QString(QChar::fromLatin1(c));
  }
  // Adding to an empty list chooses its first entry by itself; the choice must run its handler
  // once, after the whole list is there.
  QSignalBlocker quiet(list);
  list->addItems(entries);
  // Adding to the empty list has already chosen entry 0 while signals were blocked, so without
  // this reset the next line would change nothing and no handler would run.
  list->setCurrentIndex(-1);
  quiet.unblock();
  list->setCurrentIndex(entries.isEmpty() ? -1 : 0);
}

void SetRotationList(QComboBox* list) {
  // Entries are appended without clearing, so the list must be empty beforehand.
  list->addItems({QStringLiteral("0"), QStringLiteral("90"), QStringLiteral("180"), QStringLiteral("270")});
  list->setCurrentIndex(0);
}

void SetNumberingEnabled(const PartForm& dialog, int16_t flag) {
  // Any nonzero flag enables the controls, but only -1 goes on to the dependent settings below.
  const bool on = flag != 0;
  for (const char* name : {"framNumPtn", "chkInput", "txtStartFig", "txtLength", "txtIdentical", "txtAddVal",
                           "txtSkipStr", "cmbSkip", "optAddVal(0)", "optAddVal(1)", "chkNoStartFig", "txtMaxNum",
                           "txtResetNum"}) {
    dialog.setEnabled(QString::fromLatin1(name), on);
  }
  if (flag != -1) return;
  // chkInput is enabled only while a pattern other than 0 is chosen.
  dialog.setEnabled(QStringLiteral("chkInput"), dialog.chosen(QStringLiteral("optNumPtn")) != 0);
  const bool fromRight = dialog.value(QStringLiteral("chkNoStartFig")) == 1;
  for (const char* name : {"txtStartFig", "lblStartFig(0)", "lblStartFig(1)"}) {
    dialog.setEnabled(QString::fromLatin1(name), !fromRight);
  }
  // The start box is overwritten: emptied when chkNoStartFig is checked, otherwise reset to "1"
  // whatever it held.
  dialog.setText(QStringLiteral("txtStartFig"), fromRight ? QString() : QStringLiteral("1"));
}

void CalcPartsSize(PartsRec& part) {
  // End point minus start, so an end point before the start gives a negative width or height.
  part.dSize_W = part.dPosi_X2 - part.dPosi_X;
  part.dSize_H = part.dPosi_Y2 - part.dPosi_Y;
  SetGeometryFromSize(part);
}

}  // namespace qlt
