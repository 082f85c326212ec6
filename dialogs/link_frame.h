#pragma once
// The link panel (framLink) of the text, barcode and 2D-code dialogs: up to 100 pieces, one per
// tab of TabLink, each a source part chosen by name, copied whole or as a stretch, optionally
// in decimal; the pieces are joined in tab order into the dialog's data box. The rows live in
// the dialog's own LinkTable. The text, barcode and 2D-code dialogs differ in which sources they
// offer, how a source's text is taken, how a stretch is cut and how the pieces are joined.

#include <QGroupBox>
#include <QStringList>
#include <array>
#include <cstdint>

#include "content/link_table.h"
#include "dialogs/option_buttons.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace qlt {

class Document;

enum class LinkVariant { kText, kBarcode, kBar2D };

// What the panel uses of the dialog around it, besides what the link check reads.
class LinkFrameHost : public LinkTableDialog {
 public:
  // The document whose parts are the sources offered.
  virtual const Document& linkDocument() const = 0;
  // iPartsNum: the part edited, -1 for a new part.
  virtual int16_t editedPartNo() const = 0;
  // optDataInput(2): the link input mode is chosen.
  virtual bool linkModeChosen() const = 0;
  // txtData := the joined data, caret at its end.
  virtual void setJoinedData(const QString& data) = 0;
  // Barcode dialog: lblEanHumData := the human-readable line of the joined data.
  virtual void setHumanReadable(const QString&) {}
};

class LinkFrame : public QGroupBox {
 public:
  LinkFrame(LinkVariant variant, LinkTable& table, LinkFrameHost& host, QWidget* parent);

  void setCaptions(int16_t lang);

  // The sources offered: the empty entry, then every link source of the current document but
  // the edited part (the barcode dialog leaves out GS1 sources its symbol cannot take, the
  // 2D-code dialog every GS1 source). The barcode dialog then empties the rows whose source is
  // gone, and joins in the link mode.
  void SetLinkNameList();
  // Empties the rows whose source is no longer offered; every row that has a source.
  void ClearLostLinkRows();
  void ClearLinkRows();
  // Cuts the selected row's stretch from the copy boxes; joins the rows into the data box.
  void CopyLinkPart();
  void JoinLinkData();

  // Handlers, also what a click or change does.
  void tabSelected(int tab);
  void sourceChosen();
  void copyOptionChosen(int option);
  void copyBoxChanged(QLineEdit* box);
  void copyBoxGotFocus(QLineEdit* box);
  void copyBoxLeft(QLineEdit* box);
  void decimalClicked();

  // Barcode and 2D-code dialogs: optDelText(1) chosen, and the three chkDelText boxes.
  bool removeCharacters() const;
  std::array<uint8_t, 3> removedKinds() const;

  // cmbPartsNo's entries: "" then the part numbers of the sources offered.
  QStringList partNumberEntries() const;
  int16_t LinkEditing = 0;

  TabStrip* TabLink;
  QLabel* lblLinkName;
  QComboBox* cmbLinkName;
  QComboBox* cmbPartsNo;
  QGroupBox* framLinkCopy;
  OptionArray optLinkCopy;
  QLineEdit* txtLinkStart;
  QLineEdit* txtLinkLength;
  QCheckBox* chk10sys;
  // Barcode and 2D-code dialogs.
  QGroupBox* FramDelText = nullptr;
  OptionArray optDelText;
  std::array<QCheckBox*, 3> chkDelText{};
  // Text dialog.
  QCheckBox* chkLinkDejit = nullptr;

 private:
  // Puts the copy boxes into the blanks of optLinkCopy(1)'s caption.
  void placeCopyBoxes();
  LinkTableRow& selectedRow();
  bool offered(const PartsRec& source) const;
  void emptyRow(LinkTableRow& row, bool withHumanText);

  LinkVariant variant_;
  LinkTable& table_;
  LinkFrameHost& host_;
};

// The rename check of a link source: for an existing part of `doc` whose stored name is not empty,
// when the name box differs from it and the part is a link source, message 112 asks first.
// Cancel puts the stored name back into the box and gives -1; OK sets deleteLinkedFlag to 1 and
// gives 0, as does every case that asks nothing. With `confirmedName` the question is not asked
// again for the name the user has already agreed to, which OK records there.
int16_t CheckLinkNameChange(const Document& doc, int16_t partNo, QLineEdit* nameBox, bool linkSource,
                            int16_t& deleteLinkedFlag, QString* confirmedName = nullptr);

}  // namespace qlt
