#include "editor/bar_commands.h"

#include <QCoreApplication>
#include <QHash>
#include <functional>

#include "core/document_open.h"
#include "core/document_save.h"
#include "core/document_slots.h"
#include "core/globals.h"
#include "core/undo_redo.h"
#include "editor/main_bar.h"
#include "editor/main_window.h"
#include "editor/menu_enabling.h"
#include "platform/help_viewer.h"
#include "platform/resources.h"

namespace qlt {

namespace {

using Command = std::function<void(MainWindow&)>;

void FileOpen(MainWindow& main) {
  const int16_t result = OpenDocument(QString());
  if (result != 0) {
    ReportOpenResult(result);
    return;
  }
  ClearUndo();
  SetMenuEnabled(main.bar(), -1);
  main.bar().setComboText(QStringLiteral("miZoom"), QString::number(ZoomRate.at(static_cast<std::size_t>(DocNo))));
  QCoreApplication::processEvents();
}

void FileSaveAs(MainWindow&) { ReportSaveResult(SaveDocument(DocNo, kSaveModeSaveAs)); }

void FileExit(MainWindow& main) { main.close(); }

void HelpContents(MainWindow&) { CallHtmlHelp(HelpFilePath(LangFlag)); }

const QHash<QString, Command>& Commands() {
  static const QHash<QString, Command> commands = {
      {QStringLiteral("miFileOpen"), FileOpen},
      {QStringLiteral("miFileSaveAs"), FileSaveAs},
      {QStringLiteral("miFileExit"), FileExit},
      {QStringLiteral("miHContents"), HelpContents},
  };
  return commands;
}

}  // namespace

void BarToolClick(MainWindow& main, const QString& name) {
  const auto found = Commands().constFind(name);
  if (found != Commands().constEnd()) (*found)(main);
}

QString HelpFilePath(int16_t langFlag) {
  return ResourcesFolder() + (langFlag == 0 ? QStringLiteral("/help/qltdoc.html") : QStringLiteral("/help/qltdoc_E.html"));
}

}  // namespace qlt
