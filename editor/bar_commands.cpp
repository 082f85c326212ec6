#include "editor/bar_commands.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QHash>
#include <QMdiArea>
#include <QUrl>
#include <functional>
#include <vector>

#include "services/document_opening.h"
#include "services/document_saving.h"
#include "core/document.h"
#include "core/globals.h"
#include "core/help_pages.h"
#include "services/manual_pages.h"
#include "core/messages.h"
#include "core/parts_list.h"
#include "core/path_parts.h"
#include "core/registry.h"
#include "core/startup_defaults.h"
#include "core/vb_number.h"
#include "core/widgets/interface_language.h"
#include "core/widgets/refused_keys.h"
#include "core/zoom.h"
#include "dialogs/control_code_dialog.h"
#include "dialogs/modal_runner.h"
#include "dialogs/part_dialogs.h"
#include "dialogs/part_room.h"
#include "editor/recovered_documents.h"
#include "editor/document_form.h"
#include "editor/edit_command_hooks.h"
#include "editor/editor_hosts.h"
#include "editor/layout_canvas.h"
#include "editor/main_bar.h"
#include "editor/main_window.h"
#include "editor/menu_enabling.h"
#include "editor/shell_dialogs/about_dialog.h"
#include "editor/shell_dialogs/file_info_dialog.h"
#include "editor/shell_dialogs/option_dialog.h"
#include "editor/window_arrangement.h"
#include "platform/language_text.h"
#include "platform/message_box.h"
#include "print/load_findings_boxes.h"
#include "print/widgets/page_setup_dialog.h"
#include "print/widgets/preview_window.h"
#include "print/widgets/print_window.h"

namespace qlt {

namespace {

// A command with the tool's checked state before the click.
using Command = std::function<void(MainWindow&, bool checked)>;

// The maker's web page, unless the settings name another.
const QString kDefaultWebPage = QStringLiteral("https://www.orvanekastel.example/");

void FileOpen(MainWindow& main) {
  const int16_t result = OpenDocument(QString(), main.openCurrentDocument(), PictureDecoding::kWhenFirstDrawn);
  if (result != 0) {
    ReportOpenResult(result);
    return;
  }
  ShowOpenedDocument(main);
  OfferCopiesOfOpenedDocument(main);
}

void FileClose(MainWindow& main) {
  DocumentForm* window = CurrentDocumentForm(main);
  if (window == nullptr) return;
  // The frame asks its window first, so the window's own close check runs.
  if (QWidget* frame = window->parentWidget()) frame->close();
}

// Whether the document's file is the one its window's title names (any document never saved
// is): Save by the name writes only a file the user sees named.
bool TitledByItsFile(const Document& doc) {
  QString name;
  QString bare;
  SplitPath(doc.path(), name, 6);
  SplitPath(doc.path(), bare, 2);
  return doc.path().isEmpty() || doc.title() == name || doc.title() == bare;
}

// Save and Save As write the document of the window shown, never a slot that no window shows;
// Save asks where whenever the window and the file it would write disagree.
void SaveShown(MainWindow& main, int16_t mode) {
  DocumentForm* window = CurrentDocumentForm(main);
  if (window == nullptr || !window->showsOpenDocument() || window->slot() < 0) return;
  Document& doc = window->document();
  ReportSaveResult(SaveDocument(doc, TitledByItsFile(doc) ? mode : kSaveModeSaveAs));
}

// In the order of their windows' numbers.
void SaveAll(MainWindow& main) { SaveAllDocuments(main.openDocumentList()); }

void FileInfo(MainWindow& main) {
  // Without a window the tool is disabled: there is nothing to tell.
  const DocumentForm* window = CurrentDocumentForm(main);
  if (window == nullptr) return;
  FileInfoDialog info(window->document().fileInfo(), &main);
  RunModal(info);
}

void PrintPreview(MainWindow& main) {
  // Without a window the tool is disabled: there is nothing to preview.
  DocumentForm* window = CurrentDocumentForm(main);
  if (window == nullptr) return;
  CheckDuePrinterAndTell(window->document());
  PreviewWindow preview(window->document(), &main);
  RunModal(preview);
}

void Print(MainWindow& main) {
  // Without a window the tool is disabled: there is nothing to print.
  DocumentForm* window = CurrentDocumentForm(main);
  if (window == nullptr) return;
  PrintWindow print(window->document(), &main, PrintWindowSeams{&CurrentControlCodePalette(), nullptr, nullptr});
  print.Load();
  RunModal(print);
}

// Message 116 when there is no document, or it holds no part with variable data to link.
void LinkData(MainWindow& main) {
  const DocumentForm* window = CurrentDocumentForm(main);
  if (window == nullptr || CountInputParts(window->document()) == 0) ShowMessage(116, kButtonsOk);
}

void ToolOption(MainWindow& main) {
  OptionDialog options(QCoreApplication::applicationDirPath(), &main);
  const QString defaultFontBefore = DefaultFontName.at(LangFlag == 0 ? 0 : 1);
  if (RunModal(options) == QDialog::Accepted) {
    // The bars keep the font they start with, in the language now chosen, and the font box
    // shows that language's default font where it showed the other's.
    main.bar().setBarFont(InterfaceFont(LangFlag));
    if (main.bar().comboText(QStringLiteral("miFont")) == defaultFontBefore) {
      main.bar().setComboText(QStringLiteral("miFont"), DefaultFontName.at(LangFlag == 0 ? 0 : 1));
    }
  }
  // The unit may have changed.
  if (DocumentForm* form = main.activeDocument()) form->drawRulers();
}

void HelpAbout(MainWindow& main) {
  AboutDialog about(&main);
  RunModal(about);
}

void HelpWeb(MainWindow&) {
  QString address;
  if (RegGetString(RegRoot::LocalMachine, kSettingsKey, QStringLiteral("WebPage"), address) != 0 || address.isEmpty()) {
    address = kDefaultWebPage;
  }
  QDesktopServices::openUrl(QUrl(address));
}

// The bold and italic toggles: the clicked one flips, and the style of both goes to the window.
void StyleToggle(MainWindow& main, const QString& clicked) {
  MainBar& bar = main.bar();
  bar.setToolChecked(clicked, !bar.toolChecked(clicked));
  const bool bold = bar.toolChecked(QStringLiteral("miBold"));
  const bool italic = bar.toolChecked(QStringLiteral("miItalic"));
  const int16_t style = static_cast<int16_t>((bold ? 1 : 0) + (italic ? 2 : 0));
  if (DocumentForm* window = CurrentDocumentForm(main); window != nullptr && EditCommandTable().ChangeStyle) {
    EditCommandTable().ChangeStyle(*window, style);
  }
}

// A tool of a choice group on the text-format band: it alone of its group is checked, then the
// window aligns the text.
Command Choice(const QStringList& group, int16_t index,
               std::function<void(DocumentForm&, int16_t)> EditCommands::*hook) {
  return [group, index, hook](MainWindow& main, bool) {
    for (qsizetype n = 0; n < group.size(); ++n) main.bar().setToolChecked(group[n], n == index);
    DocumentForm* window = CurrentDocumentForm(main);
    const auto& call = EditCommandTable().*hook;
    if (window != nullptr && call) call(*window, index);
  };
}

// Commands of the active document window; nothing while none is open or the command is not
// there.
Command OnWindow(std::function<void(DocumentForm&)> EditCommands::*hook) {
  return [hook](MainWindow& main, bool) {
    DocumentForm* window = CurrentDocumentForm(main);
    const auto& call = EditCommandTable().*hook;
    if (window != nullptr && call) call(*window);
  };
}
Command OnWindow(std::function<void(DocumentForm&, int16_t)> EditCommands::*hook, int16_t value) {
  return [hook, value](MainWindow& main, bool) {
    DocumentForm* window = CurrentDocumentForm(main);
    const auto& call = EditCommandTable().*hook;
    if (window != nullptr && call) call(*window, value);
  };
}
Command WithChecked(std::function<void(DocumentForm&, bool)> EditCommands::*hook) {
  return [hook](MainWindow& main, bool checked) {
    DocumentForm* window = CurrentDocumentForm(main);
    const auto& call = EditCommandTable().*hook;
    if (window != nullptr && call) call(*window, checked);
  };
}
// The canvas's own operations.
Command OnCanvas(void (DocumentForm::*operation)()) {
  return [operation](MainWindow& main, bool) {
    if (DocumentForm* window = CurrentDocumentForm(main)) (window->*operation)();
  };
}
Command Drawing(int16_t kind) {
  return [kind](MainWindow& main, bool) {
    if (DocumentForm* window = CurrentDocumentForm(main)) window->StartDrawParts(kind);
  };
}
Command NewPart(int16_t kind, int16_t face = 0) {
  return [kind, face](MainWindow& main, bool) {
    if (DocumentForm* window = CurrentDocumentForm(main)) StartNewPartsDisp(*window, kind, face);
  };
}
Command Plain(void (*command)(MainWindow&)) {
  return [command](MainWindow& main, bool) { command(main); };
}

const QStringList kAcross = {QStringLiteral("miLRLeft"), QStringLiteral("miLRRight"), QStringLiteral("miLRCenter"),
                             QStringLiteral("miLRJustify")};
const QStringList kDown = {QStringLiteral("miUDUpper"), QStringLiteral("miUDLower"), QStringLiteral("miUDCenter")};

const QHash<QString, Command>& Commands() {
  using E = EditCommands;
  static const QHash<QString, Command> commands = {
      // File.
      {QStringLiteral("miFileNew"), [](MainWindow& main, bool) { main.NewDocument(true); }},
      {QStringLiteral("miFileOpen"), Plain(FileOpen)},
      {QStringLiteral("miFileClose"), Plain(FileClose)},
      {QStringLiteral("miFileSave"), [](MainWindow& main, bool) { SaveShown(main, kSaveModeSave); }},
      {QStringLiteral("miFileSaveAs"), [](MainWindow& main, bool) { SaveShown(main, kSaveModeSaveAs); }},
      {QStringLiteral("miFileSaveAll"), [](MainWindow& main, bool) { SaveAll(main); }},
      {QStringLiteral("miFileInfo"), Plain(FileInfo)},
      {QStringLiteral("miFilePageSetup"),
       [](MainWindow& main, bool) {
         if (DocumentForm* window = CurrentDocumentForm(main)) StartPageDisp(window->document());
       }},
      {QStringLiteral("miFilePrintPreview"), Plain(PrintPreview)},
      {QStringLiteral("miFilePrint"), Plain(Print)},
      {QStringLiteral("miFileExit"), [](MainWindow& main, bool) { main.close(); }},
      {QStringLiteral("mnuLinkAccess"), Plain(LinkData)},
      {QStringLiteral("mnuLinkExcel"), Plain(LinkData)},
      // Edit.
      {QStringLiteral("miEditUndo"), [](MainWindow& main, bool) { TellPartRoom(main.undoHistory().undo()); }},
      {QStringLiteral("miEditRedo"), [](MainWindow& main, bool) { TellPartRoom(main.undoHistory().redo()); }},
      {QStringLiteral("miEditCut"), OnWindow(&E::CopyCutParts, 1)},
      {QStringLiteral("miEditCopy"), OnWindow(&E::CopyCutParts, 0)},
      {QStringLiteral("miEditPaste"), OnWindow(&E::PasteParts, 0)},
      {QStringLiteral("miEditPaste_R"), OnWindow(&E::PasteParts, 1)},
      {QStringLiteral("miEditClear"), OnWindow(&E::DeleteParts)},
      {QStringLiteral("miSelectAll"), OnCanvas(&DocumentForm::StartAllSelect)},
      // Insert.
      {QStringLiteral("miInsertText"), NewPart(PartKind::kText, 0)},
      {QStringLiteral("miInsertGaiji"), NewPart(PartKind::kText, 1)},
      {QStringLiteral("miInsertEanAssist"), NewPart(PartKind::kText, 2)},
      {QStringLiteral("miInsertBarcode"), NewPart(PartKind::kBarcode)},
      {QStringLiteral("miInsertPicture"), NewPart(PartKind::kImage)},
      {QStringLiteral("miInsertQRCode"), NewPart(PartKind::kBar2D)},
      {QStringLiteral("miInsertLine"), Drawing(PartKind::kLine)},
      {QStringLiteral("miInsertBox"), Drawing(PartKind::kBox)},
      {QStringLiteral("miInsertCircle"), Drawing(PartKind::kCircle)},
      // Format: the properties of the first selected part of a kind; dot-font and GS1-assist
      // texts are text parts, whose dialog opens on the face they were made with.
      {QStringLiteral("miFormatText"), OnWindow(&E::StartPropaty, PartKind::kText)},
      {QStringLiteral("miFormatGaiji"), OnWindow(&E::StartPropaty, PartKind::kText)},
      {QStringLiteral("miFormatEanAssist"), OnWindow(&E::StartPropaty, PartKind::kText)},
      {QStringLiteral("miFormatBarcode"), OnWindow(&E::StartPropaty, PartKind::kBarcode)},
      {QStringLiteral("miFormatPicture"), OnWindow(&E::StartPropaty, PartKind::kImage)},
      {QStringLiteral("miFormatQRCode"), OnWindow(&E::StartPropaty, PartKind::kBar2D)},
      {QStringLiteral("miFormatLine"), OnWindow(&E::StartPropaty, PartKind::kLine)},
      {QStringLiteral("miFormatBox"), OnWindow(&E::StartPropaty, PartKind::kBox)},
      {QStringLiteral("miFormatCircle"), OnWindow(&E::StartPropaty, PartKind::kCircle)},
      {QStringLiteral("miStatusFront"), OnWindow(&E::StatusMove, 0)},
      {QStringLiteral("miStatusBack"), OnWindow(&E::StatusMove, 1)},
      {QStringLiteral("miStatusRolLeft"), OnWindow(&E::RotateStart, 0)},
      {QStringLiteral("miStatusRolRight"), OnWindow(&E::RotateStart, 1)},
      {QStringLiteral("miStatAlignLeft"), OnWindow(&E::MoveLR, 0)},
      {QStringLiteral("miStatusAlignRight"), OnWindow(&E::MoveLR, 1)},
      {QStringLiteral("miStatAlignCenter"), OnWindow(&E::MoveLR, 2)},
      // Tools, window and help.
      {QStringLiteral("miToolOption"), Plain(ToolOption)},
      {QStringLiteral("miWCascade"), [](MainWindow& main, bool) { CascadeWindows(*main.workspace()); }},
      {QStringLiteral("miWTile"), [](MainWindow& main, bool) { TileHorizontally(*main.workspace()); }},
      {QStringLiteral("miHTopics"), [](MainWindow&, bool) { OpenManualPage(kHelpContentsPage); }},
      {QStringLiteral("miHContents"), [](MainWindow&, bool) { OpenManualPage(kHelpSearchPage); }},
      {QStringLiteral("miHAbout"), Plain(HelpAbout)},
      {QStringLiteral("miHWeb"), Plain(HelpWeb)},
      // Text format.
      {QStringLiteral("miBold"), [](MainWindow& main, bool) { StyleToggle(main, QStringLiteral("miBold")); }},
      {QStringLiteral("miItalic"), [](MainWindow& main, bool) { StyleToggle(main, QStringLiteral("miItalic")); }},
      {QStringLiteral("miLRLeft"), Choice(kAcross, 0, &E::StartSet_LR)},
      {QStringLiteral("miLRRight"), Choice(kAcross, 1, &E::StartSet_LR)},
      {QStringLiteral("miLRCenter"), Choice(kAcross, 2, &E::StartSet_LR)},
      {QStringLiteral("miLRJustify"), Choice(kAcross, 3, &E::StartSet_LR)},
      {QStringLiteral("miUDUpper"), Choice(kDown, 0, &E::StartSet_UD)},
      {QStringLiteral("miUDLower"), Choice(kDown, 1, &E::StartSet_UD)},
      {QStringLiteral("miUDCenter"), Choice(kDown, 2, &E::StartSet_UD)},
      // The pop-up menu.
      {QStringLiteral("miNoPrint"), WithChecked(&E::SetPrintFlg)},
      {QStringLiteral("miLock"), WithChecked(&E::SetProtectFlg)},
      {QStringLiteral("miProperties"), OnWindow(&E::StartPropaty, -1)},
      {QStringLiteral("miData"),
       [](MainWindow& main, bool) {
         DocumentForm* window = CurrentDocumentForm(main);
         if (window == nullptr) return;
         if (EditCommandTable().StartPrintDataChg) EditCommandTable().StartPrintDataChg(*window);
         window->Cls();
         window->RedrawLayout();
       }},
  };
  return commands;
}

QString ZoomText(int16_t zoom) { return QString::number(zoom) + QLatin1Char('%'); }

// A zoom or a font size the box took hands the keyboard back to the canvas, where PageDown, the
// arrow keys and Ctrl+A act on the label; a value refused leaves it in the box, to be typed again.
void KeysBackToCanvas(MainWindow& main, DocumentForm* window, const QString& boxName) {
  const QComboBox* box = main.bar().combo(boxName);
  // The window's own, also while another window has the keyboard for a moment.
  QWidget* focus = main.focusWidget();
  if (window == nullptr || box == nullptr || focus == nullptr) return;
  if (focus == box || box->isAncestorOf(focus)) window->canvas().setFocus();
}

void ZoomChange(MainWindow& main, const QString& text) {
  const double v = Val(text);
  DocumentForm* window = CurrentDocumentForm(main);
  // Without a document the box shows the zoom a new one gets.
  const int16_t c = window != nullptr ? window->document().zoomRate() : kDefaultZoom;
  MainBar& bar = main.bar();
  if (v == c) {
    bar.setComboText(QStringLiteral("miZoom"), ZoomText(c));
    KeysBackToCanvas(main, window, QStringLiteral("miZoom"));
    return;
  }
  // A zoom out of range is refused, and the box says what it takes.
  if (v > 600 || v < 25) {
    bar.setComboText(QStringLiteral("miZoom"), ZoomText(c));
    TellRefusedKey(bar.combo(QStringLiteral("miZoom")),
                   ByLanguage(LangFlag, u"倍率は 25 から 600 % までです", u"The zoom takes 25 to 600 %"));
    return;
  }
  if (window == nullptr) return;
  window->document().setZoomRate(ToInt16(v));
  bar.setComboText(QStringLiteral("miZoom"), ZoomText(window->document().zoomRate()));
  KeysBackToCanvas(main, window, QStringLiteral("miZoom"));
  window->drawRulers();
  if (FileLoading != 0) return;
  window->SetPicSize(c);
  window->Cls();
  window->RedrawLayout();
}

// The font boxes: the name, or the size taken as a whole number ("10.5" gives 10, halves to
// even); a text that is no number, or one out of range, changes nothing.
void FontChange(MainWindow& main, const QString& name, const QString& text) {
  DocumentForm* window = CurrentDocumentForm(main);
  if (window == nullptr) return;
  const EditCommands& table = EditCommandTable();
  if (name == QLatin1String("miFont")) {
    if (table.SetActBarFont) table.SetActBarFont(*window, text);
    return;
  }
  bool number = false;
  const double size = RoundHalfEven(text.trimmed().toDouble(&number));
  if (number && size >= INT16_MIN && size <= INT16_MAX && table.SetActBarFontSize) {
    table.SetActBarFontSize(*window, static_cast<int16_t>(size));
    KeysBackToCanvas(main, window, name);
  }
}

}  // namespace

void ShowOpenedDocument(MainWindow& main) {
  DocumentForm* window = CurrentDocumentForm(main);
  if (window != nullptr) window->Cls();
  main.undoHistory().clear();
  SetMenuEnabled(main.bar(), -1, window != nullptr ? &window->document() : nullptr);
  if (window != nullptr) main.bar().setComboText(QStringLiteral("miZoom"), ZoomText(window->document().zoomRate()));
  QCoreApplication::processEvents();
  if (window == nullptr) return;
  window->drawRulers();
  window->RedrawLayout();
}

void BarComboChange(MainWindow& main, const QString& name, const QString& text) {
  if (name == QLatin1String("miZoom")) ZoomChange(main, text);
  if (name == QLatin1String("miFont") || name == QLatin1String("miFontSize")) FontChange(main, name, text);
}

void BarToolClick(MainWindow& main, const QString& name) {
  const auto found = Commands().constFind(name);
  if (found != Commands().constEnd()) (*found)(main, main.bar().toolChecked(name));
}

}  // namespace qlt
