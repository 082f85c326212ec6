#include "editor/desktop_documents.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include "editor/main_window.h"
#include "platform/document_handoff.h"

namespace qlt {

namespace {

const QString kProgram = QStringLiteral("Quillet");

// How soon a document handed over is looked at again while a dialog of the editor is open.
constexpr int kDialogPollMs = 250;

}  // namespace

bool HandToRunningEditor(const QString& commandLine) {
  if (commandLine.isEmpty()) return false;
  const QString socket = HandoffSocketPath(kProgram);
  return !socket.isEmpty() && HandDocumentOver(socket, QFileInfo(commandLine).absoluteFilePath());
}

DesktopDocuments::DesktopDocuments(MainWindow& main) : main_(main) {
  const QString socket = HandoffSocketPath(kProgram);
  if (!socket.isEmpty()) server_ = std::make_unique<DocumentHandoffServer>(socket, [this](const QString& path) { take(path); });
}

DesktopDocuments::~DesktopDocuments() = default;

void DesktopDocuments::take(const QString& path) {
  waiting_ << path;
  // Opened from the event loop, after the socket's answer has gone.
  QTimer::singleShot(0, this, [this] { openWaiting(); });
}

void DesktopDocuments::openWaiting() {
  if (waiting_.isEmpty()) return;
  // A dialog of the editor works on the current document: the new one waits until it is closed.
  if (QApplication::activeModalWidget() != nullptr) {
    QTimer::singleShot(kDialogPollMs, this, [this] { openWaiting(); });
    return;
  }
  while (!waiting_.isEmpty()) main_.OpenDesktopDocument(waiting_.takeFirst());
}

}  // namespace qlt
