#pragma once
// The data editor of one or up to 50 lines (frmMultiLine) that the text dialog, the 2D-code
// dialog, the print window and the document window open on the exchange record MultiLineWork
// (content/print_data_handover.h). The caller fills the record; the editor shows its data, checks
// the edited text on OK by the rules of the part the record names (DrawOrder in) and splits it
// into lines; DrawOrder then says how it ended: 1 OK, 0 Cancel (also the close box).

#include <QDialog>
#include <cstdint>

#include "core/parts_rec.h"
#include "print/print_data_seams.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qlt {

class Document;

class MultiLineDialog : public QDialog {
 public:
  explicit MultiLineDialog(QWidget* parent = nullptr);

  // SetMultiLineForm: the window for the record as the caller left it; the part the record names
  // is a part of `doc`.
  void SetMultiLineForm(Document& doc);
  void okClicked();
  void cancelClicked();

  // The edited text into the record's lines, or into its raw bytes with special characters.
  void SplitMultiLine();

  int16_t EditPartsNo = 0;
  QLineEdit* txtSingle;
  QPlainTextEdit* txtMulti;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;

 protected:
  // The close box ends the editor as Cancel does.
  void reject() override;

 private:
  Document* doc_ = nullptr;
  bool multiLine() const;
  // The part the record names; nullptr when it names none.
  const PartsRec* editedPart() const;
  // The text of the box in use, line breaks as carriage return and line feed.
  QString editedText() const;
  bool checksPass();
  // The warning of the label's GS1 pairing once the edited part holds `symbolData`, which is kept.
  void warnOfGs1Pairing(const PartsRec& part, const QString& symbolData) const;
};

// The editor as its callers open it: modally, through the modal runner.
class MultiLineEditorDialog : public MultiLineEditor {
 public:
  void showModalOn(Document& doc) override;
};

// The document window's change of a part's print data: part n's data in the editor, following
// the part's own one-line or several-line setting; after OK the data is stored as one undo
// step and true returned (the window then redraws the part and, for a link source, its linked
// parts, which are updated here).
bool EditPartPrintData(Document& doc, int16_t n);

}  // namespace qlt
