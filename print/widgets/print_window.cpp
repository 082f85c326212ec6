#include "print/widgets/print_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QTableWidget>

#include "content/linked_data.h"
#include "content/parts_text.h"
#include "render/document_file_host.h"
#include "core/document.h"
#include "core/document_print_edit.h"
#include "core/document_printer.h"
#include "core/globals.h"
#include "core/key_filters.h"
#include "core/page_info.h"
#include "core/paper_swap.h"
#include "core/parts_list.h"
#include "core/parts_rec.h"
#include "core/printer_query.h"
#include "core/settings_values.h"
#include "core/vb_number.h"
#include "core/widgets/control_routines.h"
#include "core/widgets/up_down_buttons.h"
#include "print/job_printer.h"
#include "print/load_findings_boxes.h"
#include "print/widgets/page_setup_dialog.h"
#include "print/page_setup_host.h"
#include "print/widgets/preview_window.h"
#include "print/widgets/print_data_grid.h"
#include "print/print_window_host.h"
#include "print/printer_pages.h"
#include "render/print_start_offsets.h"

namespace qlt {

namespace {

// The two start-offset lists as FillStartPosList fills them.
class StartLists : public StartPosLists {
 public:
  StartLists(QComboBox* y, QComboBox* x) : y_(y), x_(x) {}
  int addItem(StartList list, const QString& text) override {
    QComboBox* box = combo(list);
    box->addItem(text);
    return box->count() - 1;
  }
  void setSelected(StartList list, int index) override { combo(list)->setCurrentIndex(index); }

 private:
  QComboBox* combo(StartList list) const { return list == StartList::cmbStartY ? y_ : x_; }
  QComboBox* y_;
  QComboBox* x_;
};

// The linked parts' pictures are made stale, so that the next redraw builds them from the
// linked data just recomputed.
void MarkLinkedPicturesStale(PartsCopy parts) {
  const int16_t count = CountParts(parts);
  for (int16_t n = 0; n < count; ++n) {
    PartsRec& part = PartAt(parts, n);
    if (part.iDataMode != DataMode::kLinked) continue;
    if (part.iKind == PartKind::kText && part.iDotFont == 1) part.iRedraw = 1;
    if (part.iKind == PartKind::kBarcode) part.sBarPicData.clear();
    if (part.iKind == PartKind::kBar2D) part.sBar2DPicData.clear();
  }
}

}  // namespace

PrintWindow::PrintWindow(Document& doc, QWidget* parent, PrintWindowSeams seams) : QDialog(parent), doc_(doc) {
  if (seams.palette == nullptr) {
    ownPalette_ = std::make_unique<NoControlCodePalette>();
    seams.palette = ownPalette_.get();
  }
  if (seams.editor == nullptr) {
    ownEditor_ = std::make_unique<NoMultiLineEditor>();
    seams.editor = ownEditor_.get();
  }
  if (seams.printer == nullptr) {
    ownPrinter_ = std::make_unique<InstalledJobPrinter>(doc_);
    seams.printer = ownPrinter_.get();
  }
  printer_ = seams.printer;
  grid_ = std::make_unique<PrintDataGrid>(doc_, this, *seams.palette, *seams.editor);
  c_ = BuildPrintWindowControls(this, *grid_);
  grid_->countsPages = [this] { return countsPages(); };
  showPreview = [this](int32_t printCount) {
    PreviewWindow preview(doc_, this);
    preview.plPrintCnt = printCount;
    preview.exec();
  };
  showPageSetup = [](Document& shown) { StartPageDisp(shown); };
  connectHandlers();
}

PrintWindow::~PrintWindow() {
  // The grid control calls back into the grid: it goes before the grid does.
  delete grid_->vaSpread();
}

void PrintWindow::connectHandlers() {
  connect(c_.cmdStart, &QPushButton::clicked, this, [this] { startClicked(); });
  connect(c_.cmdStop, &QPushButton::clicked, this, [this] { stopClicked(); });
  connect(c_.cmdCancel, &QPushButton::clicked, this, [this] { cancelClicked(); });
  connect(c_.cmdPage, &QPushButton::clicked, this, [this] { pageClicked(); });
  connect(c_.cmdPreview, &QPushButton::clicked, this, [this] { previewClicked(); });
  connect(c_.cmdJob, &QPushButton::clicked, this, [this] { jobClicked(); });
  // Pasted text holds digits only, as typed text does.
  c_.txtCount->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), c_.txtCount));
  c_.txtCount->setAttribute(Qt::WA_InputMethodEnabled, false);
  c_.txtCount->installEventFilter(this);
}

void PrintWindow::Load() {
  // The window is named as its Print button is, in the interface language.
  setWindowTitle(LangFlag == 0 ? QStringLiteral("印刷") : QStringLiteral("Print"));
  c_.menu.barPrint->hide();
  EnablePrintCommands(-1);
  RefreshPartsText(doc_);
  // The printer and paper the window shows are checked first where the document's read left
  // that for the print server.
  CheckDuePrinterAndTell(doc_);
  FillWindow();
  if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
}

void PrintWindow::FillWindow() {
  SetPrintTexts(LangFlag);
  StartLists lists(c_.cmbStartY, c_.cmbStartX);
  FillStartPosList(lists);
  ShowPrinterInfo();
  grid_->SetDispColumnTitle();
  grid_->FillPrintDataGrid(0);
}

void PrintWindow::ShowPrinterInfo() {
  const PageInfo& page = doc_.pageInfo();
  c_.optPage[page.iCountMode == 1 ? 1 : 0]->setChecked(true);
  const QString printer = DocumentPrinterName(doc_);
  c_.lblPriName->setText(printer);
  for (const PaperEntry& paper : FillPaperTable(printer)) {
    if (paper.name.isEmpty()) break;
    if (paper.number == page.iPaperNo) {
      c_.lblPaperName->setText(paper.name);
      break;
    }
  }
  // A paper the read took in place of the document's is named before Start, beside the document's,
  // after the title the window has (QuilletLight's names its document).
  const QString note = QStringLiteral(" \u2014 ");
  QString title = windowTitle();
  if (const qsizetype at = title.lastIndexOf(note); at >= 0) title.truncate(at);
  const std::optional<PaperSwap> swap = SwapInForce(doc_);
  setWindowTitle(swap ? title + note + PaperSwapNote(*swap, LangFlag == 0 ? 0 : 1) : title);
  c_.lblPaperName->setToolTip(swap ? PaperSwapText(*swap, LangFlag == 0 ? 0 : 1) : QString());
  // A title may be cut short, or not drawn at all: the whole sentence is a line of the window too.
  showPaperSwapLine(swap ? PaperSwapText(*swap, LangFlag == 0 ? 0 : 1) : QString());
  const bool oneLabel = page.iLaNum_L == 1 && page.iLaNum_P == 1;
  c_.optPage[0]->setHidden(oneLabel);
  c_.optPage[1]->setHidden(oneLabel);
}

void PrintWindow::showPaperSwapLine(const QString& text) {
  QLabel* line = c_.lblPaperSwap;
  QWidget* grid = grid_->vaSpread();
  QRect place = grid->geometry();
  if (!line->isHidden()) place.setTop(line->y());
  line->setText(text);
  line->setHidden(text.isEmpty());
  if (!text.isEmpty()) {
    line->setGeometry(place.left(), place.top(), place.width(), line->heightForWidth(place.width()));
    place.setTop(line->geometry().bottom() + 1);
  }
  grid->setGeometry(place);
}

PrintWindow::PrinterShown PrintWindow::PrinterShownOf(const Document& doc) {
  return {doc.pageInfo().sPriName.text(), doc.pageInfo().iPaperNo, doc.paperSwap()};
}

void PrintWindow::showPrinterInfoIfMoved(const PrinterShown& before) {
  if (PrinterShownOf(doc_) != before) ShowPrinterInfo();
}

void PrintWindow::EnablePrintWindow(int16_t flag) {
  const bool on = flag == -1;
  QWidget* const controls[] = {c_.cmdStart,   c_.cmdCancel,      c_.txtCount,         c_.udCount,
                               c_.framStart, grid_->cmdUndo(),  c_.cmbStartY,        c_.cmbStartX,
                               c_.lblStartX, c_.lblStartY,      c_.framCount,        grid_->cmdMulti(),
                               c_.cmdJob,    c_.cmdPreview,     grid_->cmbCtrlIn(),  c_.cmdPage};
  for (QWidget* control : controls) control->setEnabled(on);
  const bool rows = grid_->data().iGridRows() > 0;
  for (QPushButton* button : grid_->rowButtons()) button->setEnabled(on && rows);
  for (QAction* tool : {c_.menu.toolFile, c_.menu.toolTools, c_.menu.toolHelp}) tool->setEnabled(on);
  if (on) {
    grid_->cellLeave(grid_->activeCol(), grid_->activeRow());
    update();
  }
}

void PrintWindow::EnablePrintCommands(int16_t flag) {
  const bool on = flag == -1;
  for (QWidget* control : {c_.cmdStart, c_.cmdPreview, c_.cmdPage}) control->setEnabled(on);
  for (QAction* tool : {c_.menu.miFilePageSetup, c_.menu.miFilePrintPreview, c_.menu.miFilePrint}) {
    tool->setEnabled(on);
  }
}

void PrintWindow::startClicked() {
  // Whatever this run comes to, the file of an earlier one is no longer the news.
  CurrentPrintWindowHost().showPrintedFile(QString());
  printing_ = true;
  const PrinterShown shown = PrinterShownOf(doc_);
  PrintJobRun(runRequest(), grid_->data(), *printer_, *this).start();
  printing_ = false;
  // The run may have checked the printer and paper the document's read left for the print server.
  showPrinterInfoIfMoved(shown);
}

void PrintWindow::stopClicked() { stopRun(); }

bool PrintWindow::stopRun() { return StopRunUnderWay(run_); }

void PrintWindow::cancelClicked() {
  grid_->StorePrintData();
  grid_->SaveDispMode();
  WriteSettingText(kSettingPStartT, c_.cmbStartY->currentText());
  WriteSettingText(kSettingPStartL, c_.cmbStartX->currentText());
  if (grid_->CheckPrintData(0) != 0) return;
  RefreshPartsText(doc_);
  // The linked parts take back the texts the window shows; what they hold in the file is as it
  // was, so the changed mark stays.
  EditPartsForPrint(doc_, [](PartsCopy parts) {
    UpdateLinkedParts(parts, LinkMode::kAfterPrinting);
    MarkLinkedPicturesStale(parts);
    return false;
  });
  PageSetupHost& host = CurrentPageSetupHost();
  host.clearCanvas();
  host.redrawLayout();
  accept();
}

void PrintWindow::pageClicked() {
  showPageSetup(doc_);
  ShowPrinterInfo();
  CurrentDocumentFileHost().setPrinterStatusOf(doc_);
}

void PrintWindow::previewClicked() {
  if (grid_->CheckPrintData(1) != 0) return;
  grid_->StorePrintData();
  if (PreviewOpen_ == 0) {
    PreviewOpen_ = -1;
    const PrinterShown shown = PrinterShownOf(doc_);
    CheckDuePrinterAndTell(doc_);
    showPrinterInfoIfMoved(shown);
    showPreview(c_.optPage[1]->isChecked() ? countText().toInt() : 0);
  }
  PreviewOpen_ = 0;
}

void PrintWindow::jobClicked() { OpenPrinterPage(DocumentPrinterName(doc_)); }

QString PrintWindow::countText() const { return c_.txtCount->text(); }

bool PrintWindow::countsPages() const { return c_.optPage[0]->isChecked(); }

PrintRunRequest PrintWindow::runRequest() const {
  return {countText(), countsPages(), c_.cmbStartX->currentText(), c_.cmbStartY->currentText()};
}

void PrintWindow::runStarted(int32_t pageCount) {
  c_.prgBar->show();
  c_.cmdStop->show();
  c_.prgBar->setMaximum(pageCount);
  c_.prgBar->setValue(0);
  c_.lblSendCnt->setText(QStringLiteral("0"));
  c_.cmdStop->setFocus();
  EnablePrintWindow(0);
}

void PrintWindow::pageBegun(int32_t page) {
  c_.prgBar->setValue(page);
  c_.lblSendCnt->setText(QString::number(page));
}

void PrintWindow::runEnded() {
  c_.prgBar->hide();
  c_.cmdStop->hide();
  EnablePrintWindow(-1);
  c_.cmdStart->setFocus();
  grid_->cmbCtrlIn()->setEnabled(false);
  grid_->cmdMulti()->setEnabled(false);
}

void PrintWindow::runFailed(const QString&) { c_.lblSendCnt->setText(QStringLiteral("0")); }

void PrintWindow::runPrinted(const QString& destination) {
  if (!destination.isEmpty()) CurrentPrintWindowHost().showPrintedFile(destination);
}

bool PrintWindow::numbersAboutToMove(const Document& doc) { return CurrentPrintWindowHost().keepMovedNumbers(doc); }

void PrintWindow::numbersNotMoved(const Document& doc) { CurrentPrintWindowHost().takeBackMovedNumbers(doc); }

void PrintWindow::done(int result) {
  // A run draws its pages through the window to the end: closing waits for it.
  if (printing_) return;
  closed_ = true;
  QDialog::done(result);
}

bool PrintWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched != c_.txtCount) return QDialog::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::FocusIn:
      SelectAllText(c_.txtCount);
      break;
    case QEvent::FocusOut: {
      // Leaving the box for another control, not the window losing the focus to a box.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) countLeft();
      break;
    }
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        EnterToTab(13);
        return true;
      }
      const QString typed = key->text();
      // Keys without a character (arrows, Delete, Tab) are not typing.
      if (typed.size() != 1 || (typed[0].unicode() < 32 && typed[0].unicode() != 8)) break;
      int16_t code = typed[0].unicode() < 128 ? static_cast<int16_t>(typed[0].unicode()) : int16_t{0};
      KeyNumeric(code, 0);
      if (code == 0) return true;
      break;
    }
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

void PrintWindow::countLeft() {
  if (Val(c_.txtCount->text()) < 1) c_.txtCount->setText(QStringLiteral("1"));
}

}  // namespace qlt
