#include "editor/main_window.h"
#include "editor/recovered_documents.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTimer>
#include <QToolBar>

#include "core/document_changes.h"
#include "services/document_opening.h"
#include "core/document.h"
#include "core/document_version.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/path_parts.h"
#include "core/printer_query.h"
#include "core/empty_document.h"
#include "core/startup_defaults.h"
#include "core/widgets/font_lists.h"
#include "core/widgets/interface_language.h"
#include "core/widgets/window_placement.h"
#include "editor/bar_commands.h"
#include "editor/bar_language.h"
#include "editor/document_form.h"
#include "editor/editor_hosts.h"
#include "editor/layout_canvas.h"
#include "editor/main_bar.h"
#include "editor/menu_enabling.h"
#include "platform/mouse_pointer.h"
#include "editor/shut_down.h"
#include "editor/status_panels.h"
#include "editor/status_texts.h"
#include "editor/window_arrangement.h"
#include "print/widgets/page_setup_dialog.h"
#include "platform/message_box.h"

namespace qlt {

namespace {

constexpr const char16_t* kZoomSteps[] = {u"600%", u"500%", u"450%", u"400%", u"350%", u"300%", u"250%", u"200%",
                                          u"175%", u"150%", u"125%", u"100%", u"75%",  u"50%",  u"25%"};
constexpr int kZoomStepShownFirst = 11;  // "100%"

bool IsOpen(const DocumentForm* window) { return window != nullptr && window->showsOpenDocument(); }

// The defaults by language are kept for Japanese (0) and English (any other flag).
std::size_t LanguageIndex() { return LangFlag == 0 ? 0 : 1; }

// A document named on the command line, split into folder, name and extension and joined again:
// a name without a point ends in one.
QString NamedDocumentPath(const QString& commandLine) {
  QString folder;
  QString name;
  QString extension;
  SplitPath(commandLine, folder, 1);
  SplitPath(commandLine, name, 2);
  SplitPath(commandLine, extension, 4);
  return folder + name + QLatin1Char('.') + extension;
}

}  // namespace

QString MainWindowCaption() {
  return kMessageBoxCaption.toString() + QStringLiteral(" Version ") + ProgramVersionText();
}

MainWindow::MainWindow() : bar_(new MainBar(this)), status_(new StatusPanels(this)), workspace_(new QMdiArea(this)) {
  setObjectName(QStringLiteral("frmMain"));
  workspace_->setObjectName(QStringLiteral("frmMainWorkspace"));
  workspace_->setBackground(QColor(128, 128, 128));
  workspace_->viewport()->setMouseTracking(true);
  workspace_->viewport()->installEventFilter(this);
  setCentralWidget(workspace_);
  setStatusBar(status_);
  connect(bar_, &MainBar::toolClick, this, [this](const QString& name) { BarToolClick(*this, name); });
  connect(bar_, &MainBar::comboChange, this,
          [this](const QString& name, const QString& text) { BarComboChange(*this, name, text); });
  connect(workspace_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* frame) {
    showDocumentInCaption();
    if (frame == nullptr) return;
    auto* window = dynamic_cast<DocumentForm*>(frame->widget());
    if (window == nullptr || window == active_) return;
    if (active_ != nullptr) active_->Deactivate();
    active_ = window;
    window->Activate();
  });
}

MainWindow::~MainWindow() {
  // The workspace reports its windows' going while the main window is no longer whole.
  disconnect(workspace_, nullptr, this, nullptr);
}

void MainWindow::Load(const QString& commandLine) {
  PlaceMainWindow(this);
  setWindowTitle(MainWindowCaption());
  InitBarCombos();
  SetMenuEnabled(*bar_, 0, nullptr);
  if (!commandLine.isEmpty()) {
    const int16_t result = OpenDocument(NamedDocumentPath(commandLine), openCurrentDocument(), PictureDecoding::kWhenFirstDrawn);
    ReportOpenResult(result);
    if (result == 0) ShowOpenedDocument(*this);
  }
  SetBarLanguage(*bar_, LangFlag);
}

void MainWindow::OpenDesktopDocument(const QString& path) {
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
  // The documents open stay: the new one gets a window of its own, which goes again when the
  // document cannot be read.
  const bool newWindow = !openDocuments().empty();
  if (newWindow) {
    if (openDocuments().size() >= static_cast<std::size_t>(kDocumentSlots)) {
      ShowMessage(0, kButtonsOk);
      return;
    }
  }
  DocumentForm* made = newWindow ? NewDocument(false) : nullptr;
  const int16_t result = OpenDocument(NamedDocumentPath(path), openCurrentDocument(), PictureDecoding::kWhenFirstDrawn);
  ReportOpenResult(result);
  if (result == 0) {
    ShowOpenedDocument(*this);
    OfferCopiesOfOpenedDocument(*this);
  } else if (IsOpen(made)) {
    frameOf(made)->close();
  }
}

void MainWindow::InitBarCombos() {
  QComboBox* zoom = bar_->combo(QStringLiteral("miZoom"));
  for (const char16_t* step : kZoomSteps) zoom->addItem(QString::fromUtf16(step));
  zoom->setCurrentIndex(kZoomStepShownFirst);
  QComboBox* size = bar_->combo(QStringLiteral("miFontSize"));
  FillFontSizeList(size);
  size->setEditText(QString::number(DefaultFontSize.at(LanguageIndex())));
  QComboBox* font = bar_->combo(QStringLiteral("miFont"));
  SetFontList(font);
  font->setEditText(DefaultFontName.at(LanguageIndex()));
  bar_->setBarFont(InterfaceFont(LangFlag));
}

int16_t MainWindow::freeDocumentNumber() const {
  for (int16_t number = 0; number < static_cast<int16_t>(docForms_.size()); ++number) {
    if (!IsOpen(docForms_.at(static_cast<std::size_t>(number)))) return number;
  }
  return -1;
}

PrinterSetup MainWindow::newDocumentPrinter() const {
  return newDocumentPrinter_.deviceName.isEmpty() ? DefaultPrinter() : newDocumentPrinter_;
}

DocumentForm* MainWindow::NewDocument(bool bNewData) {
  const int16_t slot = freeDocumentNumber();
  if (slot < 0) {
    ShowMessage(0, kButtonsOk);
    return nullptr;
  }
  DocumentForm* window = documentWindow(slot);
  Document& doc = window->document();
  window->setShowsOpenDocument(true);
  // A window's document may still hold what was read into it since its last document was
  // closed: the new document takes none of it.
  EmptyDocument(doc);
  doc.setTitle(QStringLiteral("form") + QString::number(slot));
  if (bNewData && StartPageDisp(doc)) {
    window->setShowsOpenDocument(false);
    doc.setTitle({});
    return nullptr;
  }
  // The page set-up a new document starts with is part of its making: untouched, it holds no
  // change to ask about.
  MarkDocumentUnchanged(doc);
  if (slot == 0) SetMenuEnabled(*bar_, -1, &doc);
  shown_ = window;
  window->setTag(QString());
  window->Load();
  bringToFront(*window);
  window->setTag(QString::number(slot));
  window->setWindowTitle(DocumentCaption(doc.title(), DocumentChanged(doc)));
  doc.setFileInfo(DocFileInfoRec{DocumentVersionText(), 0, QString()});
  return window;
}

DocumentForm* MainWindow::documentWindow(int16_t slot) {
  DocumentForm*& window = docForms_.at(static_cast<std::size_t>(slot));
  if (window == nullptr) {
    window = new DocumentForm(*this, slot);
    window->installEventFilter(this);
    QMdiSubWindow* frame = workspace_->addSubWindow(window);
    // The window of a slot is kept and shown again for its next document.
    frame->setAttribute(Qt::WA_DeleteOnClose, false);
    // Shown maximised, it still has a size of its own, which Cascade and a restore give it; the
    // workspace gives a window it adds the size it asks for only while the workspace is shown.
    frame->resize(OwnWindowSize(*workspace_));
    // File > Close has the desktop's close keys: the frame's own menu giving them too would make
    // every press ambiguous, and none would close anything.
    if (QMenu* menu = frame->systemMenu()) {
      for (QAction* item : menu->actions()) item->setShortcuts({});
    }
    frame->installEventFilter(this);
    // Its edits are the user's, which Undo takes back.
    undoHistory_.follow(window->document());
  }
  return window;
}

void MainWindow::activateNextDocument() {
  if (IsOpen(activeDocument())) return;
  // The window used most lately first: the list ends with it.
  const QList<QMdiSubWindow*> frames = workspace_->subWindowList(QMdiArea::ActivationHistoryOrder);
  for (auto frame = frames.crbegin(); frame != frames.crend(); ++frame) {
    auto* window = dynamic_cast<DocumentForm*>((*frame)->widget());
    if (IsOpen(window)) {
      bringToFront(*window);
      return;
    }
  }
}

std::vector<DocumentForm*> MainWindow::openDocuments() const {
  std::vector<DocumentForm*> open;
  for (DocumentForm* window : docForms_) {
    if (IsOpen(window)) open.push_back(window);
  }
  return open;
}

std::vector<Document*> MainWindow::openDocumentList() const {
  std::vector<Document*> documents;
  for (DocumentForm* window : openDocuments()) documents.push_back(&window->document());
  return documents;
}

DocumentForm* MainWindow::currentDocument() const {
  if (DocumentForm* active = activeDocument()) return active;
  return IsOpen(shown_) ? shown_.data() : nullptr;
}

Document* MainWindow::openCurrentDocument() const {
  DocumentForm* window = currentDocument();
  return window != nullptr ? &window->document() : nullptr;
}

DocumentForm* MainWindow::windowOf(const Document& doc) const {
  for (DocumentForm* window : docForms_) {
    if (window != nullptr && &window->document() == &doc) return window;
  }
  return nullptr;
}

void MainWindow::bringForward(const Document& doc) {
  if (DocumentForm* window = windowOf(doc)) bringForward(*window);
}

UndoHistory::Windows MainWindow::undoWindows() {
  const auto enable = [this](const char* name, bool enabled) {
    bar_->tool(QStringLiteral("mnuEdit"), QLatin1String(name))->setEnabled(enabled);
  };
  return {.bringToFront =
              [this](Document& doc) {
                // The step's window comes forward as the user left it, maximised or at its own size.
                if (DocumentForm* current = currentDocument()) current->ClearSelection(-1);
                bringForward(doc);
              },
          .toolsChanged =
              [enable](bool undo, bool redo) {
                enable("miEditUndo", undo);
                enable("miEditRedo", redo);
              }};
}

DocumentForm* MainWindow::activeDocument() const {
  const QMdiSubWindow* frame = workspace_->activeSubWindow();
  return frame != nullptr ? dynamic_cast<DocumentForm*>(frame->widget()) : nullptr;
}

void MainWindow::bringToFront(DocumentForm& window) {
  QMdiSubWindow* frame = frameOf(&window);
  window.show();
  frame->showMaximized();
  workspace_->setActiveSubWindow(frame);
}

void MainWindow::bringForward(DocumentForm& window) {
  QMdiSubWindow* frame = frameOf(&window);
  window.show();
  if (frame->isMinimized()) {
    frame->showNormal();
  } else if (!frame->isVisible()) {
    frame->show();
  }
  workspace_->setActiveSubWindow(frame);
}

QMdiSubWindow* MainWindow::frameOf(DocumentForm* window) const {
  return qobject_cast<QMdiSubWindow*>(window->parentWidget());
}

void MainWindow::Activate() {
  if (const DocumentForm* current = currentDocument()) SetPrinterStatus(*status_, current->document());
  SetBarLanguage(*bar_, LangFlag);
  // The document's keys work as soon as the window is active, not only after a click into the
  // canvas; a box of the tool bars being typed into keeps the keyboard.
  bool inToolBar = false;
  for (const QWidget* at = focusWidget(); at != nullptr && at != this; at = at->parentWidget()) {
    inToolBar = inToolBar || qobject_cast<const QToolBar*>(at) != nullptr;
  }
  if (DocumentForm* window = currentDocument(); window != nullptr && !inToolBar) {
    window->canvas().setFocus(Qt::ActiveWindowFocusReason);
  }
}

bool MainWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) Activate();
  return QMainWindow::event(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!QueryUnload(openDocumentList(), openCurrentDocument(), [this](const Document& doc) { bringForward(doc); })) {
    event->ignore();
    return;
  }
  event->accept();
  published_.withdraw();
  QCoreApplication::quit();
}

void MainWindow::showDocumentInCaption() {
  // A maximised document window has no title bar of its own: its name stands in the caption.
  const DocumentForm* active = currentDocument();
  const QString caption = MainWindowCaption();
  setWindowTitle(active != nullptr && !active->windowTitle().isEmpty()
                     ? caption + QStringLiteral(" - [") + active->windowTitle() + QLatin1Char(']')
                     : caption);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // A document window closed: the next open one becomes the active document, so that what the
  // tools act on is always a window the user sees.
  if (event->type() == QEvent::Hide) {
    const auto* frame = qobject_cast<QMdiSubWindow*>(watched);
    const auto* window = frame != nullptr ? dynamic_cast<DocumentForm*>(frame->widget()) : nullptr;
    if (window != nullptr && !IsOpen(window)) {
      // The window is kept for the next document of its number: shown again, it is activated
      // anew for whatever document it then holds.
      if (active_ == window) active_ = nullptr;
      activateNextDocument();
    }
  }
  if (event->type() == QEvent::WindowTitleChange && watched != this && dynamic_cast<DocumentForm*>(watched) != nullptr) {
    showDocumentInCaption();
  }
  if (watched == workspace_->viewport()) {
    if (event->type() == QEvent::MouseMove) SetDefaultPointer();
    // Other programs find the window once it is on the screen: after its first paint.
    if (event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      QTimer::singleShot(0, this, [this] { published_.publish(windowTitle()); });
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace qlt
