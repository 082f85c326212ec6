/*
 * Makes the edition's main window from the core print window, owning the document it prints. The
 * constructor installs a print host on a status panel and routes menu actions through
 * PrintBarToolClick by object name. Load grows the window for the menu band and status line, then
 * reads the command-line document or starts a page record. Opens from the menu or from a recovery
 * copy replace the document in place. done and endUnasked share ended_, so the end runs once.
 */
#include "light/light_window.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>

#include "services/document_opening.h"
#include "core/document_version.h"
#include "core/globals.h"
#include "core/help_pages.h"
#include "services/manual_pages.h"
#include "core/messages.h"
#include "core/page_info.h"
#include "core/printer_query.h"
#include "core/settings_values.h"
#include "core/widgets/help_key.h"
#include "core/widgets/interface_language.h"
#include "dialogs/modal_runner.h"
#include "editor/shell_dialogs/about_dialog.h"
#include "editor/shell_dialogs/option_dialog.h"
#include "light/document_dialog.h"
#include "light/light_document.h"
#include "light/light_hosts.h"
#include "light/query_unload.h"
#include "light/recovered_documents.h"
#include "platform/message_box.h"
#include "print/widgets/dialog_geometry.h"
#include "print/widgets/print_data_grid.h"

namespace qlt::light {

namespace {

// The menu band above the window's controls and the status line below them.
constexpr int kMenuBandTwips = 300;
constexpr int kStatusLineTwips = 330;

const QString kEditionTitle = QStringLiteral("ORVANE KASTEL  Quillet Light");

}  // namespace

QString VersionCaption() { return kEditionTitle + QStringLiteral(" Version ") + ProgramVersionText(); }

// LightDocumentHolder is the first base, so ownDocument exists before PrintWindow receives it and
// outlives it.
LightWindow::LightWindow(const DocumentDialogs& dialogs, PrintWindowSeams seams)
    : PrintWindow(ownDocument, nullptr, seams),
      dialogs_(dialogs),
      status_(new QStatusBar(this)) {
  status_->setObjectName(QStringLiteral("stsLight"));
  status_->setSizeGripEnabled(false);
  // One panel across the line, as the editor's status bar has them.
  auto* panel = new QLabel(status_);
  panel->setObjectName(QStringLiteral("stsLight(1)"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  status_->addWidget(panel, 1);
  status_->hide();
  // The host installs itself as the print-window host and writes to this panel until the window is
  // destroyed.
  printedFiles_ = std::make_unique<LightPrintWindowHost>(*panel);
  const PrintMenuBar& menu = controls().menu;
  for (QAction* tool : {menu.miFileOpen, menu.miFilePageSetup, menu.miFilePrintPreview, menu.miFilePrint,
                        menu.miFileExit, menu.miToolOption, menu.miHTopics, menu.miHContents, menu.miHAbout}) {
    // The tool's object name picks the command, so a renamed action silently does nothing.
    connect(tool, &QAction::triggered, this, [this, tool] { PrintBarToolClick(tool->objectName()); });
  }
  // The desktop's keys for Open and Print; no key of the window's own is taken by them.
  menu.miFileOpen->setShortcuts(QKeySequence::Open);
  menu.miFilePrint->setShortcuts(QKeySequence::Print);
  SetHelpTopic(this, u"frmPrint.light");
}

LightWindow::~LightWindow() = default;

void LightWindow::Load(const QString& commandLine) {
  useInterfaceFont();
  showMenuBand();
  showStatusLine();
  // An empty command line would make OpenDocument ask for a file, so it takes the new-record
  // branch instead.
  if (!commandLine.isEmpty()) {
    const int16_t result = OpenDocument(document(), commandLine);
    if (result == 0) {
      EnablePrintCommands(-1);
      setDocumentCaption(document().title());
    } else {
      ReportOpenResult(result);
    }
  } else {
    // No document: the page record takes the new-document printer and the caption names only the
    // edition.
    const PrinterSetup printer = newDocumentPrinter();
    InitPageInfo(document(), printer.deviceName, printer.paperSize);
    setWindowTitle(VersionCaption());
  }
  FillWindow();
  // The user starts at the per-print data, as after opening a document from the menu.
  focusGrid();
}

PrinterSetup LightWindow::newDocumentPrinter() const {
  // The print system's default when the start-up chose none.
  return newDocumentPrinter_.deviceName.isEmpty() ? DefaultPrinter() : newDocumentPrinter_;
}

void LightWindow::showMenuBand() {
  const int band = TwipsToPixels(kMenuBandTwips);
  const PrintMenuBar& menu = controls().menu;
  // Only direct, non-window children move; their own children move with them, and the bar stays at
  // the top.
  for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (child != menu.barPrint && !child->isWindow()) child->move(child->x(), child->y() + band);
  }
  // For example, if TwipsToPixels gives 20, a child at y 10 moves to 30 and a 400-pixel window
  // becomes 420.
  setFixedSize(width(), height() + band);
  menu.barPrint->setGeometry(0, 0, width(), band);
  menu.barPrint->show();
}

void LightWindow::showStatusLine() {
  const int line = TwipsToPixels(kStatusLineTwips);
  // Growing first means height() already includes the line, so the bar goes into the new bottom
  // strip.
  setFixedSize(width(), height() + line);
  status_->setGeometry(0, height() - line, width(), line);
  status_->show();
}

void LightWindow::setDocumentCaption(const QString& name) {
  setWindowTitle(VersionCaption() + QStringLiteral(" -[") + name + QLatin1Char(']'));
}

bool LightWindow::documentOpen() const { return controls().cmdPage->isEnabled(); }

void LightWindow::PrintBarToolClick(const QString& tool) {
  if (tool == u"miFileOpen") {
    openFromMenu();
  } else if (tool == u"miFilePageSetup") {
    pageClicked();
  } else if (tool == u"miFilePrintPreview") {
    previewClicked();
  } else if (tool == u"miFilePrint") {
    startClicked();
  } else if (tool == u"miFileExit") {
    close();
  } else if (tool == u"miToolOption") {
    showOptions();
  } else if (tool == u"miHTopics") {
    OpenManualPage(kHelpContentsPage);
  } else if (tool == u"miHContents") {
    OpenManualPage(kHelpSearchPage);
  } else if (tool == u"miHAbout") {
    AboutDialog about(this);
    RunModal(about);
  }
}

void LightWindow::showOptions() {
  // Both editions are expected in one folder, so the association names this program's.
  OptionDialog options(QCoreApplication::applicationDirPath(), this);
  if (RunModal(options) == QDialog::Accepted) useInterfaceFont();
  SetPrintTexts(LangFlag);
}

void LightWindow::useInterfaceFont() {
  // The window and its menus keep one font, the interface language's, from the start on.
  const QFont font = InterfaceFont(LangFlag);
  setFont(font);
  const PrintMenuBar& menu = controls().menu;
  menu.barPrint->setFont(font);
  // The bands are windows of their own, which take no font from the bar.
  for (QMenu* band : {menu.mnuFile, menu.mnuTools, menu.mnuHelp}) band->setFont(font);
}

void LightWindow::openFromMenu() {
  if (documentOpen()) {
    // The shown grid's data is stored and the current document written back before another
    // replaces it; a failed write shows message 53 but the open goes on.
    grid().StorePrintData();
    if (SaveDocument(document()) != 0) ShowMessage(53, kButtonsOk);
  }
  const int16_t result = OpenDocument(document(), QString());
  // -2 has emptied the document, so the window drops it; other failures leave the previous
  // document and window as they were.
  if (result == -2) showNoDocument();
  if (result != 0) {
    ReportOpenResult(result);
    return;
  }
  showOpenedDocument();
  OfferCopiesOfOpenedDocument(*this);
}

int16_t LightWindow::openRecovered(const RecoveryCopy& copy) {
  const int16_t result = OpenDocument(document(), copy.copyPath);
  if (result == -2) showNoDocument();
  if (result != 0) {
    ReportOpenResult(result);
    return result;
  }
  // The copy's file is only the source: path and title go back to the original document so later
  // writes go there.
  document().setPath(copy.documentPath);
  document().setTitle(copy.title);
  showOpenedDocument();
  return 0;
}

void LightWindow::showOpenedDocument() {
  grid().ClearPrintDataGrid();
  grid().FillPrintDataGrid(0);
  setDocumentCaption(document().title());
  ShowPrinterInfo();
  focusGrid();
  EnablePrintCommands(-1);
}

void LightWindow::focusGrid() {
  if (grid().vaSpread()->isEnabled()) grid().vaSpread()->setFocus();
}

void LightWindow::showNoDocument() {
  EnablePrintCommands(0);
  grid().ClearPrintDataGrid();
  setWindowTitle(VersionCaption());
}

void LightWindow::cancelClicked() {
  // Storing happens before close, so it sticks even when QueryUnload refuses the close.
  grid().StorePrintData();
  grid().SaveDispMode();
  WriteSettingText(kSettingPStartT, controls().cmbStartY->currentText());
  WriteSettingText(kSettingPStartL, controls().cmbStartX->currentText());
  close();
}

// The name of the last document box goes along as the folder to remember.
void LightWindow::commitUnasked() { WriteBack(document(), dialogs_.fileName(), false); }

void LightWindow::endUnasked() {
  // ended_ is also set by done, so after the window's own end this does nothing, and a second call
  // is ignored too.
  if (ended_) return;
  ended_ = true;
  EndProgram(document(), dialogs_.fileName(), false);
  published_.withdraw();
}

void LightWindow::done(int result) {
  // While printing, or when QueryUnload declines, the window stays open and nothing ends.
  if (printing() || !QueryUnload(document(), dialogs_.fileName())) return;
  // Set before the base done so the program end's later endUnasked is skipped; quit then stops the
  // event loop.
  ended_ = true;
  PrintWindow::done(result);
  published_.withdraw();
  QCoreApplication::quit();
}

void LightWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    // F1 is consumed here and never reaches the base window.
    OpenManualPage(HelpPageOfWidget(this));
    return;
  }
  PrintWindow::keyPressEvent(event);
}

void LightWindow::showEvent(QShowEvent* event) {
  PrintWindow::showEvent(event);
  // Other programs find the window once it is on the screen.
  if (!shown_) {
    shown_ = true;
    // Deferred to the event loop so publishing follows the completed show; shown_ keeps it to the
    // first show.
    QTimer::singleShot(0, this, [this] { published_.publish(windowTitle()); });
  }
}

void LightWindow::changeEvent(QEvent* event) {
  PrintWindow::changeEvent(event);
  // Title changes before the first show are not published; the deferred publish reads the title
  // then.
  if (event->type() == QEvent::WindowTitleChange && shown_) published_.publish(windowTitle());
}

}  // namespace qlt::light
