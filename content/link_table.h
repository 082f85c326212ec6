#pragma once
// The link settings a text, barcode or 2D-code dialog edits (one row per link entry), and the
// check of the chosen sources against the symbology chosen in that dialog.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "core/parts_rec.h"

namespace qlt {

class Document;

struct LinkTableRow {
  QString sSrcName;        // source part name; empty = free row
  int16_t iSrcNo = 0;      // source part number
  int16_t iCopyPart = 0;   // 1 = take a piece of the source's text
  QString sSrcText;        // the source's whole text, for the preview
  QString sCopyText;       // the piece shown
  int16_t iCopyStart = 1;  // first character of the piece
  int16_t iCopyLength = 0;
  int16_t iSrcLen = 0;
  uint8_t bToDecimal = 0;  // 1 = print the piece in decimal
  QString sHrText;         // barcode dialog: the human-readable form of a GS1 source's piece
};

using LinkTable = std::array<LinkTableRow, kLinkEntries>;

// What the link check reads of the dialog that owns the table. The dialogs implement it; tests
// fake it.
class LinkTableDialog {
 public:
  virtual ~LinkTableDialog() = default;

  // cmbPartsNo: its entries' texts; entry 0 is the empty one, the others are part numbers of
  // the sources offered.
  virtual QStringList partNumberEntries() const = 0;
  // Text dialog: txtFontName.
  virtual QString fontName() const = 0;
  // Barcode dialog: the text of cmbBarType, the list indices of cmbCode and cmbRSSCom.
  virtual QString barTypeText() const = 0;
  virtual int16_t codeSetIndex() const = 0;
  virtual int16_t rssCompositeIndex() const = 0;
  // 2D-code dialog: the chosen optQRMode (0 to 3) and the list index of cmbBar2D.
  virtual int16_t qrModeIndex() const = 0;
  virtual int16_t bar2DKindIndex() const = 0;
  // Barcode and 2D-code dialogs: optDelText(1) chosen, and the three chkDelText boxes.
  virtual bool removeCharacters() const = 0;
  virtual std::array<uint8_t, 3> removedKinds() const = 0;
};

// The row emptied: name and texts empty, start 1, number, length, source length and decimal flag
// 0. iCopyPart and sHrText keep their values.
void EmptyLinkTableRow(LinkTableRow& row);

// Every row emptied (EmptyLinkTableRow).
void InitLinkTable(LinkTable& table);

// True when every chosen source's text suits the symbology chosen in the dialog; false after
// message 107. targetKind is 1 (text dialog), 2 (barcode dialog) or 4 (2D-code dialog). The
// sources are parts of the document.
bool CheckLinkTable(const Document& doc, const LinkTableDialog& dialog, const LinkTable& table, int16_t targetKind);

}  // namespace qlt
