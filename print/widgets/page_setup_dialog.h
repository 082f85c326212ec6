#pragma once
// The page set-up dialog (frmPage): the printer and its paper, orientation, label size and
// grid, first-cell position and gaps, job and off-line checks, the 180-degree turn, a user
// paper size and the printer-model settings of one document's page record.
//
// It holds the printer, paper and orientation the user chooses; OK makes that printer the one
// new documents start with (PageSetupHost), and Cancel and the close box put the page record
// back as it was when it opened.

#include <QDialog>
#include <QHash>
#include <QSet>
#include <QString>
#include <array>
#include <cstdint>
#include <initializer_list>

#include "core/page_info.h"
#include "core/page_setup_form.h"
#include "core/printer_setup.h"
#include "print/widgets/page_setup_controls.h"

class QCheckBox;

namespace qlt {

class Document;

class PageSetupDialog : public QDialog, public PageSetupForm {
 public:
  explicit PageSetupDialog(QWidget* parent = nullptr);

  // The load step for the page record of `doc`, which StartPageDisp runs before the window
  // shows; the dialog edits that record until it closes, and `doc` outlives it.
  void Load(Document& doc);

  const PageSetupControls& controls() const { return c_; }
  // -1 once the dialog was left by Cancel or the close box, else 0.
  int16_t cancelFlag() const { return iCancelFlag_; }

  // The choices of the printer, the paper, the orientation (0 portrait, 1 landscape) and the
  // printer model, made from code: the entry is selected and its handler runs at once.
  void choosePrinterEntry(int index);
  void choosePaperEntry(int index);
  void chooseOrientation(int index);
  void chooseModel(int index);

  // Handlers of the buttons, also what a click on each does.
  void printerChosen();
  void paperChosen();
  void orientationChosen(int index);
  void userPaperSizeClicked();
  void setLabelToPrintRange();
  void jobCheckClicked();
  void readSettings();
  void storeSettings();
  void showPrinterProperties();
  void showPrintQueue();
  void okClicked();
  void cancelClicked();

  // Printer-model settings.
  void functionClicked();
  void modelClicked();
  void ShowFunctionFrame();
  void pitchItemClicked();
  void speedItemClicked();
  void densityItemClicked();
  void peelItemClicked();
  void refreshSpeed();
  void refreshDensity();
  void refreshPeelPosi();

  // What the page routines see of the dialog.
  QString text(PageBox box) const override;
  void setText(PageBox box, const QString& text) override;
  QString caption(PageCaption label) const override;
  void setCaption(PageCaption label, const QString& text) override;
  const PrinterSetup& printer() const override { return printer_; }
  int16_t paperNumber() const override;
  // The papers of the chosen printer, row i the paper list's entry i.
  const PaperTable& papers() const { return papers_; }
  // The page size the printer prints the user paper (256) at, in twips.
  void sizeUserPaper(int32_t width, int32_t height) {
    printer_.width = width;
    printer_.height = height;
  }
  int paperSizeCheck() const override;
  QSizeF previewFrameSize() const override;
  QPaintDevice& resetPreview(const QRectF& place) override;

 protected:
  // Esc and the close box leave as Cancel does.
  void reject() override;
  // The layout preview is drawn again whenever the window is shown or activated.
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct NumberField {
    PageBox box;
    int16_t keyMode;      // KeyNumeric mode
    bool redrawOnLeave;   // false: the range check alone
    bool redrawOnStep;
  };

  void connectHandlers();
  void setUpNumberFields();
  // Rows of the paper table up to its first empty name; a full table shows message 136 when
  // `warn`.
  int paperRows(bool warn) const;
  // The printer's page and printable size into the record and the four size captions.
  void showPaperSize();
  // The printer's resolution and where it was learnt.
  void showResolution();
  // Message 143 when `box` was just turned off outside the load step; Cancel turns it on again.
  void confirmRelease(QCheckBox* box);
  void showItem(QCheckBox* box, std::initializer_list<QWidget*> controls);
  void writeDefaults();
  void fieldLeft(const NumberField& field);

  PageSetupControls c_;
  QHash<QObject*, NumberField> fields_;

  Document* doc_ = nullptr;
  int16_t iCancelFlag_ = 0;
  int16_t iLoadFlag_ = 0;
  bool unloading_ = false;  // from OK or Cancel on: no more leave and activation handlers
  QString sStartPrinter_;
  int16_t iStartPaperNo_ = 0;

  PrinterSetup printer_;  // the printer chosen, with its paper and orientation
  PaperTable papers_{};   // its papers
  // What Cancel puts back.
  PageInfo startRecord_;
  // The lines told of media left out of paper lists since the dialog was loaded.
  QSet<QString> mediaLeftOutTold_;
};

// Edits the document's page record in a dialog of its own, shown modally in the middle of the
// screen: true when the user left by Cancel or the close box, false after OK.
bool StartPageDisp(Document& doc);

}  // namespace qlt
