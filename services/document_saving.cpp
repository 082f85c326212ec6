#include "services/document_saving.h"

#include <QCoreApplication>

#include "core/document.h"
#include "core/document_file_writer.h"
#include "core/document_folders.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/unwritable_name_notice.h"
#include "platform/file_name_extension.h"
#include "platform/message_box.h"
#include "render/document_file_host.h"

namespace qlt {

namespace {

// The path the user chose, or nothing when the box was cancelled.
std::optional<QString> AskSavePath(Document& doc) {
  FileDialogRequest request;
  request.filter = kDocumentFileFilter.toString();
  request.flags = kFileDialogHideReadOnly;
  // The box starts where the document is, never in the program's working folder.
  request.fileName = DocumentSaveFolder(doc);
  // The box completes a name typed without the extension as the save does, and asks before it
  // replaces the file that name then gives.
  request.extension = kDocumentExtension.toString();
  if (CustomDlgFlag != 1) {
    QString name = ProposedDocumentName(doc);
    if (!HasExtension(name, kDocumentExtension)) name += u'.' + kDocumentExtension.toString();
    request.fileName += name;
  }
  FileDialogs& dialogs = CurrentFileDialogs();
  auto* showingDocument = dynamic_cast<DocumentSaveDialogs*>(&dialogs);
  std::optional<QString> answer =
      showingDocument != nullptr ? showingDocument->showSaveOf(request, doc) : dialogs.showSave(request);
  if (answer && answer->isEmpty()) answer.reset();
  return answer;
}

// The document written under `path` while the name is what `expected` says, with the busy
// pointer meanwhile; the window showing it takes the name it took.
DocumentWrite Write(Document& doc, const QString& path, const NameState& expected) {
  DocumentFileHost& host = CurrentDocumentFileHost();
  host.setBusy(true);
  const DocumentWrite written = WriteDocumentFile(doc, path, expected);
  host.setBusy(false);
  if (written.named) host.setCaptionOf(doc, doc.title());
  return written;
}

DocumentWrite Save(Document& doc, int16_t mode, bool mayAsk = true) {
  QString path = doc.path();
  bool ask = mode != kSaveModeSave || path.isEmpty();
  for (;;) {
    if (ask && !mayAsk) return {};
    if (ask) {
      const std::optional<QString> chosen = AskSavePath(doc);
      if (!chosen) return {};
      path = *chosen;
    }
    path = CompletedFileName(path, kDocumentExtension);
    // A name chosen in the box is taken as it stands when chosen; the document's own name only
    // while it is still the document's file.
    const NameState expected = ask ? NameStateOf(path) : ExpectedOwnName(doc, path);
    const DocumentWrite written = Write(doc, path, expected);
    if (written.result) return written;
    // Nothing is written under a name that is no longer what was opened or chosen.
    if (!mayAsk) return {};
    ShowWarningBox(NameNotWrittenText(path, LangFlag));
    ask = true;
  }
}

}  // namespace

std::optional<int16_t> SaveDocument(Document& doc, int16_t mode) { return Save(doc, mode).result; }

std::optional<int16_t> SaveDocumentUnasked(Document& doc) { return Save(doc, kSaveModeSave, false).result; }

void SaveAllDocuments(std::span<Document* const> documents) {
  for (Document* doc : documents) {
    const DocumentWrite written = Save(*doc, kSaveModeSave);
    if (!written.result || *written.result == 0) continue;
    MessageRequest request;
    request.text = written.error;
    request.caption = QCoreApplication::applicationName();
    request.buttons = kButtonsOk;
    CurrentMessageSink().show(request);
  }
}

void ReportSaveResult(std::optional<int16_t> result) {
  if (result && *result != 0) ShowMessage(53, kButtonsOk);
}

}  // namespace qlt
