#pragma once
// Documents opened from the desktop while the editor runs (a double click in the file manager,
// xdg-open): the second start hands the document to the running editor and ends; the running
// editor raises its window and opens the document in a window of its own once no dialog is
// open. A second start with no document is refused as ever.

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

namespace qlt {

class DocumentHandoffServer;
class MainWindow;

// In a second start: hands the document named on the command line (taken as the running
// editor's Load takes it, relative to this process's folder) to the running editor. True when
// that editor took it and this start must end.
bool HandToRunningEditor(const QString& commandLine);

// The running editor's side, for as long as it lives.
class DesktopDocuments : public QObject {
 public:
  explicit DesktopDocuments(MainWindow& main);
  ~DesktopDocuments() override;
  DesktopDocuments(const DesktopDocuments&) = delete;
  DesktopDocuments& operator=(const DesktopDocuments&) = delete;

 private:
  void take(const QString& path);
  void openWaiting();

  MainWindow& main_;
  std::unique_ptr<DocumentHandoffServer> server_;
  QStringList waiting_;
};

}  // namespace qlt
