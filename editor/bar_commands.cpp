#include "editor/bar_commands.h"

#include <QCoreApplication>
#include <QFont>
#include <QHash>
#include <functional>

#include "core/document_open.h"
#include "core/document_save.h"
#include "core/document_slots.h"
#include "core/globals.h"
#include "core/undo_redo.h"
#include "core/vb_number.h"
#include "core/zoom.h"
#include "dialogs/modal_runner.h"
#include "editor/document_form.h"
#include "editor/editor_hosts.h"
#include "editor/main_bar.h"
#include "editor/main_window.h"
#include "editor/menu_enabling.h"
#include "editor/shell_dialogs/about_dialog.h"
#include "editor/shell_dialogs/file_info_dialog.h"
#include "editor/shell_dialogs/option_dialog.h"
#include "platform/help_viewer.h"

namespace qlt {

namespace {

using Command = std::function<void(MainWindow&)>;

void FileOpen(MainWindow& main) {
  const int16_t result = OpenDocument(QString());
  if (result != 0) {
    ReportOpenResult(result);
    return;
  }
  ShowOpenedDocument(main);
}

QString ZoomText(int16_t zoom) { return QString::number(zoom) + QLatin1Char('%'); }

void ZoomChange(MainWindow& main, const QString& text) {
  const double v = Val(text);
  const int16_t c = ZoomRate.at(static_cast<std::size_t>(DocNo));
  MainBar& bar = main.bar();
  if (v == c) {
    bar.setComboText(QStringLiteral("miZoom"), ZoomText(c));
    return;
  }
  // A zoom out of range leaves the parts untouched (a round trip through 100 % need not give
  // the same numbers back).
  if (v > 600 || v < 25) {
    bar.setComboText(QStringLiteral("miZoom"), ZoomText(c));
    return;
  }
  ZoomAllParts(DocNo, kZoomToFull, c);
  const int16_t zoom = ToInt16(v);
  ZoomRate.at(static_cast<std::size_t>(DocNo)) = zoom;
  DocumentForm* window = CurrentDocumentForm(main);
  if (window != nullptr) window->drawRulers();
  ZoomAllParts(DocNo, kZoomFromFull, zoom);
  if (FileLoading != 0 || window == nullptr) return;
  window->SetPicSize(DocNo, c);
  window->Cls();
  window->RedrawLayout();
}

void FileSaveAs(MainWindow&) { ReportSaveResult(SaveDocument(DocNo, kSaveModeSaveAs)); }

void FileExit(MainWindow& main) { main.close(); }

void FileInfo(MainWindow& main) {
  FileInfoDialog info(DocFileInfo.at(static_cast<std::size_t>(DocNo)), &main);
  RunModal(info);
}

void ToolOption(MainWindow& main) {
  OptionDialog options(QCoreApplication::applicationDirPath(), &main);
  if (RunModal(options) == QDialog::Accepted) {
    QFont barFont(QStringLiteral("ＭＳ Ｐゴシック"));
    barFont.setPointSize(9);
    main.bar().setBarFont(barFont);
  }
  // The unit may have changed.
  if (DocumentForm* form = main.activeDocument()) {
    form->DrawMemX(form->virtualLeft());
    form->DrawMemY(form->virtualTop());
  }
}

void HelpAbout(MainWindow& main) {
  AboutDialog about(&main);
  RunModal(about);
}

void HelpContents(MainWindow&) { CallHtmlHelp(HelpFilePath(LangFlag)); }

const QHash<QString, Command>& Commands() {
  static const QHash<QString, Command> commands = {
      {QStringLiteral("miFileOpen"), FileOpen},
      {QStringLiteral("miFileSaveAs"), FileSaveAs},
      {QStringLiteral("miFileExit"), FileExit},
      {QStringLiteral("miFileInfo"), FileInfo},
      {QStringLiteral("miToolOption"), ToolOption},
      {QStringLiteral("miHAbout"), HelpAbout},
      {QStringLiteral("miHContents"), HelpContents},
  };
  return commands;
}

}  // namespace

void ShowOpenedDocument(MainWindow& main) {
  DocumentForm* window = CurrentDocumentForm(main);
  if (window != nullptr) window->Cls();
  ClearUndo();
  SetMenuEnabled(main.bar(), -1);
  main.bar().setComboText(QStringLiteral("miZoom"), QString::number(ZoomRate.at(static_cast<std::size_t>(DocNo))));
  QCoreApplication::processEvents();
  if (window == nullptr) return;
  window->drawRulers();
  window->RedrawLayout();
}

void BarComboChange(MainWindow& main, const QString& name, const QString& text) {
  if (name == QLatin1String("miZoom")) ZoomChange(main, text);
}

void BarToolClick(MainWindow& main, const QString& name) {
  const auto found = Commands().constFind(name);
  if (found != Commands().constEnd()) (*found)(main);
}

}  // namespace qlt
