#include "services/document_opening.h"

#include <optional>

#include "core/document.h"
#include "core/document_changes.h"
#include "render/document_file_host.h"
#include "core/document_file_writer.h"
#include "core/document_folders.h"
#include "core/document_load_checks.h"
#include "core/document_read.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/page_info.h"
#include "core/part_control_arrays.h"
#include "core/part_controls.h"
#include "core/parts_list.h"
#include "services/unsaved_changes.h"
#include "platform/file_dialogs.h"
#include "platform/message_box.h"
#include "render/document_opening.h"
#include "print/load_findings_boxes.h"

namespace qlt {

namespace {

// FileLoading is -1 from the start of an open to each of its ends, and the pointer is normal
// again at every end.
class LoadingScope {
 public:
  LoadingScope() { FileLoading = -1; }
  ~LoadingScope() {
    if (busy_) CurrentDocumentFileHost().setBusy(false);
    FileLoading = 0;
  }
  LoadingScope(const LoadingScope&) = delete;
  LoadingScope& operator=(const LoadingScope&) = delete;

  void setBusy() {
    busy_ = true;
    CurrentDocumentFileHost().setBusy(true);
  }

 private:
  bool busy_ = false;
};

// The path the user chose, or nothing when the box was cancelled.
std::optional<QString> AskOpenPath() {
  FileDialogRequest request;
  request.filter = kDocumentFileFilter.toString();
  request.flags = kFileDialogHideReadOnly;
  request.fileName = DocumentOpenFolder();
  if (CustomDlgFlag != 1) request.fileName += QStringLiteral("*.qlt");
  std::optional<QString> answer = CurrentFileDialogs().showOpen(request);
  if (answer && answer->isEmpty()) answer.reset();
  return answer;
}

// The current document's changes are offered for saving first, or the loss of its parts
// confirmed (message 120). False when the user keeps it.
bool MayReplaceDocument(Document& doc) {
  if (DocumentChanged(doc)) return AskToSaveChanges(doc);
  return CountParts(doc.partList()) == 0 || ShowMessage(120, kButtonsOkCancel) == kAnswerOk;
}

// The window of a document just read shows it.
void ShowInWindow(DocumentFileHost& host, Document& doc) {
  host.setCaptionOf(doc, doc.title());
  host.enableFileInfo();
  if (PartControlArrays* controls = host.activeWindowControls()) {
    LoadImageControls(*controls, doc);
    LoadOleControls(*controls, doc);
  }
  host.setPrinterStatusOf(doc);
  host.setPicSizeOf(doc);
}

}  // namespace

int16_t OpenDocument(const QString& requestedPath, Document* current, PictureDecoding pictures) {
  LoadingScope loading;
  DocumentFileHost& host = CurrentDocumentFileHost();

  // The document read replaces the current one while that one is open in a window; else it
  // gets a window of its own.
  const bool intoCurrent = current != nullptr && host.isOpenInWindow(*current);
  QString path = requestedPath;
  const bool chosenInBox = path.isEmpty();
  if (chosenInBox) {
    const std::optional<QString> chosen = AskOpenPath();
    if (!chosen) return -10;
    path = *chosen;
    if (intoCurrent && !MayReplaceDocument(*current)) return -10;
  }

  loading.setBusy();
  const OpenedDocument opened =
      OpenDocumentFile(path, {.printerInPlace = host.newDocumentPrinter().deviceName, .pictures = pictures});
  if (!opened.document) {
    if (!opened.refusal.isEmpty()) {
      // The file is a document the user may still want: the one read into keeps what it held.
      ShowTextBox(opened.refusal, MessageIcon::Stop, kButtonsOk);
      return kOpenRefused;
    }
    if (opened.error == -2 && intoCurrent) {
      EmptyForUnreadFile(*current, DocumentTitle(path));
      host.setCaptionOf(*current, current->title());
    }
    return opened.error;
  }
  host.clearSelection();
  Document* into = intoCurrent ? current : host.openNewDocument();
  // No window was free for it: the host has said so.
  if (into == nullptr || !host.isOpenInWindow(*into)) return -10;
  AdoptReadDocument(*into, *opened.document);
  ShowInWindow(host, *into);
  // The folder of a document chosen in the box is where the boxes start next.
  if (chosenInBox) RememberDocumentFolder(path);
  TellLoadFindings(opened.findings, *into);
  return 0;
}

void ReportOpenResult(int16_t result) {
  switch (result) {
    case -1: ShowMessage(50, kButtonsOk); break;
    case -2: ShowMessage(51, kButtonsOk); break;
    case -3: ShowMessage(52, kButtonsOk); break;
    default: break;
  }
}

}  // namespace qlt
