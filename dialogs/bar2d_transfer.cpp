/*
 * Moves a 2D-code part between its PartsRec and the dialog, addressing every control through
 * PartForm by its object name. Loading sets the kind first and then only the fields of that kind's
 * family (QR, DataMatrix or PDF417), plus the text and length of fixed or variable data. Saving
 * works in the other direction. It first handles the data-input mode, then the fields every kind
 * shares, then the chosen family's fields. Numbers typed in boxes are read through Val and
 * narrowed to 16 or 32 bits.
 */
#include "dialogs/bar2d_transfer.h"

#include <QComboBox>

#include "core/document.h"
#include "core/fixed_text.h"
#include "core/vb_number.h"
#include "symbology/bar2d_descriptor.h"
#include "symbology/bar_type_names.h"

namespace qlt {

namespace {

// Number of characters taken from each end of the DataMatrix size text: the left end gives rows,
// the right end gives columns.
constexpr int kSizeFieldChars = 3;

QString Name(const char* name) { return QString::fromLatin1(name); }

// Reads a box's text through Val and narrows it to 16 bits.
int16_t WholeOf(const PartForm& dialog, const char* box) { return ToInt16(Val(dialog.text(Name(box)))); }

}  // namespace

void SetBar2DList(QComboBox* list) {
  // Items are added in Bar2DNames order, so the list index is the position in that table.
  for (const QString& name : Bar2DNames) list->addItem(name);
}

void SetBar2DDefault(const PartForm& dialog) {
  dialog.setListIndex(Name("cmbBar2D"), 1);
  dialog.choose(Name("optSynbol"), 0);
  dialog.choose(Name("optQRErr"), 1);
  dialog.choose(Name("optQRMode"), 1);
  dialog.setListIndex(Name("cmbVersion"), 0);
  dialog.setText(Name("txtCellSize"), QStringLiteral("5"));
  dialog.setText(Name("txtPdfWidth"), QStringLiteral("4"));
  dialog.setText(Name("txtPdfHeight"), QStringLiteral("12"));
  dialog.setListIndex(Name("cmbPdfErr"), 4);
  dialog.choose(Name("optPdfSize"), 0);
  dialog.setText(Name("txtPdfSize(0)"), QStringLiteral("3"));
  dialog.setText(Name("txtPdfSize(1)"), QStringLiteral("1"));
}

void SetBar2DPartsToDlg(const PartForm& dialog, const Document& doc, int16_t n) {
  const PartsRec part = doc.part(n);
  dialog.setListIndex(Name("cmbBar2D"), part.iBar2DKind);
  // The input mode is loaded for every kind, while the error level, version and cell size are
  // loaded only for the families below.
  dialog.choose(Name("optQRMode"), part.iQrMode);
  if (Bar2DKindIs(part.iBar2DKind, Bar2DFamily::kQr)) {
    dialog.choose(Name("optQRErr"), part.iErrLevel);
    dialog.setListIndex(Name("cmbVersion"), part.iQrVersion);
    dialog.setText(Name("txtCellSize"), QString::number(part.iCellSize));
  } else if (Bar2DKindIs(part.iBar2DKind, Bar2DFamily::kDataMatrix)) {
    dialog.choose(Name("optSynbol"), part.iDmSymbol);
    dialog.setValue(Name("chkFunc"), part.iDmFunc);
    dialog.setListIndex(Name("cmbSel"), part.iDmSel);
    dialog.setText(Name("txtCellSize"), QString::number(part.iCellSize));
  } else if (Bar2DKindIs(part.iBar2DKind, Bar2DFamily::kPdf417)) {
    // The row height after the width, whose change sets the height to three times it.
    dialog.setText(Name("txtPdfWidth"), QString::number(part.iPdfWidth));
    dialog.setText(Name("txtPdfHeight"), QString::number(part.iPdfHeight));
    // The PDF417 error level is written as the combo's text, and GetBar2DPartsFromDlg reads it
    // back from that text.
    dialog.setText(Name("cmbPdfErr"), QString::number(part.iErrLevel));
    dialog.choose(Name("optPdfSize"), part.iPdfSizeMode);
    // The row count is loaded only in size mode 1 and the column count only in mode 2; the other
    // box keeps whatever it held.
    if (part.iPdfSizeMode == 1) dialog.setText(Name("txtPdfSize(0)"), QString::number(part.iPdfRows));
    if (part.iPdfSizeMode == 2) dialog.setText(Name("txtPdfSize(1)"), QString::number(part.iPdfCols));
  }
  // Linked data is not loaded here, so txtData keeps its previous text in that mode.
  if (part.iDataMode == DataMode::kFixed) {
    dialog.setText(Name("txtData"), part.sBar2DData);
    dialog.setText(Name("txtDataLen"), QString::number(part.iBar2DDataLen));
  } else if (part.iDataMode == DataMode::kVariable) {
    dialog.setText(Name("txtData"), part.sBar2DVarData);
    dialog.setText(Name("txtDataLen"), QString::number(part.iBar2DVarLen));
  }
  dialog.setForeColour(Name("lblColor"), part.lBar2DColor);
  dialog.setValue(Name("chkQwzone"), part.bQuietZone);
}

void GetBar2DPartsFromDlg(const PartForm& dialog, PartsRec& part) {
  switch (dialog.chosen(Name("optDataInput"))) {
    case DataMode::kFixed:
      part.sBar2DData = dialog.text(Name("txtData"));
      part.iBar2DDataLen = WholeOf(dialog, "txtDataLen");
      break;
    case DataMode::kVariable: {
      // The length is capped to txtData's maximum length when one is set; for example, 500 with a
      // maximum of 300 is stored as 300.
      int16_t length = WholeOf(dialog, "txtDataLen");
      const int most = dialog.maxLength(Name("txtData"));
      if (most > 0 && length > most) length = static_cast<int16_t>(most);
      part.iBar2DVarLen = length;
      part.sBar2DPrint = part.sBar2DVarData;
      // Without variable data yet, the print data becomes MakeZeroStr(length), and only then is
      // the print length updated.
      if (part.sBar2DPrint.isEmpty()) {
        part.sBar2DPrint = MakeZeroStr(length);
        part.iBar2DPrintLen = static_cast<int16_t>(part.sBar2DPrint.size());
      }
      break;
    }
    case DataMode::kLinked:
      part.sBar2DLinkData = dialog.text(Name("txtData"));
      part.iBar2DLinkLen = WholeOf(dialog, "txtDataLen");
      // The print data is always rebuilt from the link length.
      part.sBar2DPrint = MakeZeroStr(part.iBar2DLinkLen);
      break;
    default:
      break;
  }
  part.iBar2DKind = static_cast<int16_t>(dialog.listIndex(Name("cmbBar2D")));
  part.iCellSize = WholeOf(dialog, "txtCellSize");
  const int mode = dialog.chosen(Name("optQRMode"));
  // A negative result from chosen keeps the stored mode; the same guard protects the QR error
  // level below.
  if (mode >= 0) part.iQrMode = static_cast<int16_t>(mode);
  // A system colour leaves the symbol's colour as it was.
  const int32_t colour = dialog.foreColour(Name("lblColor"));
  if (colour >= 0) part.lBar2DColor = colour;
  if (Bar2DKindIs(part.iBar2DKind, Bar2DFamily::kQr)) {
    const int level = dialog.chosen(Name("optQRErr"));
    if (level >= 0) part.iErrLevel = static_cast<int16_t>(level);
    part.iQrVersion = static_cast<int16_t>(dialog.listIndex(Name("cmbVersion")));
  } else if (Bar2DKindIs(part.iBar2DKind, Bar2DFamily::kDataMatrix)) {
    // With option 0 chosen, both DataMatrix dimensions are stored as 0. Otherwise rows come from
    // the left of the list text and columns from the right.
    if (dialog.chosen(Name("optSynbol")) == 0) {
      part.iDmSymbol = 0;
      part.lDmSize_C = 0;
      part.lDmSize_R = 0;
    } else {
      const QString size = dialog.text(Name("cmbSel"));
      part.iDmSymbol = 1;
      part.lDmSize_C = ToInt32(Val(size.right(kSizeFieldChars)));
      part.lDmSize_R = ToInt32(Val(size.left(kSizeFieldChars)));
    }
    part.iDmFunc = dialog.value(Name("chkFunc"));
    part.iDmSel = static_cast<int16_t>(dialog.listIndex(Name("cmbSel")));
  } else if (Bar2DKindIs(part.iBar2DKind, Bar2DFamily::kPdf417)) {
    part.iPdfWidth = WholeOf(dialog, "txtPdfWidth");
    part.iPdfHeight = WholeOf(dialog, "txtPdfHeight");
    part.iErrLevel = WholeOf(dialog, "cmbPdfErr");
    const int sizeMode = dialog.chosen(Name("optPdfSize"));
    // Any size mode other than 1 or 2 is stored as 0. Rows are read only in mode 1 and columns
    // only in mode 2, and the unused one is stored as 0.
    part.iPdfSizeMode = static_cast<int16_t>(sizeMode == 1 || sizeMode == 2 ? sizeMode : 0);
    part.iPdfRows = sizeMode == 1 ? WholeOf(dialog, "txtPdfSize(0)") : int16_t{0};
    part.iPdfCols = sizeMode == 2 ? WholeOf(dialog, "txtPdfSize(1)") : int16_t{0};
  }
  part.bQuietZone = static_cast<uint8_t>(dialog.value(Name("chkQwzone")));
}

}  // namespace qlt
