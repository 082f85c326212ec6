#include "core/document_save.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QString>

#include "core/document_file_host.h"
#include "core/document_file_info.h"
#include "core/document_file_writer.h"
#include "core/document_changes.h"
#include "core/document_slots.h"
#include "core/document_version.h"
#include "core/embedded_files.h"
#include "core/messages.h"
#include "core/path_parts.h"
#include "platform/file_dialogs.h"
#include "platform/message_box.h"

namespace qlt {

namespace {

struct SaveOutcome {
  std::optional<int16_t> result;
  QString error;  // what went wrong, for a failed save
};

bool EndsWithDocumentExtension(const QString& name) { return name.right(4).toUpper() == u".QLT"; }

// The path the user chose, or nothing when the box was cancelled.
std::optional<QString> AskSavePath(int16_t slot) {
  FileDialogRequest request;
  request.filter = kDocumentFileFilter.toString();
  request.flags = kFileDialogHideReadOnly;
  if (CustomDlgFlag == 1) {
    SplitPath(DocPath.at(slot), request.fileName, 1);
  } else {
    request.fileName = DocTitle.at(slot);
    if (!EndsWithDocumentExtension(request.fileName)) request.fileName += QStringLiteral(".QLT");
  }
  std::optional<QString> answer = CurrentFileDialogs().showSave(request);
  if (answer && answer->isEmpty()) answer.reset();
  return answer;
}

class BusyPointer {
 public:
  BusyPointer() { CurrentDocumentFileHost().setBusy(true); }
  ~BusyPointer() { CurrentDocumentFileHost().setBusy(false); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
};

SaveOutcome SaveSlot(int16_t slot, int16_t mode) {
  QString path = DocPath.at(slot);
  if (mode != kSaveModeSave || path.isEmpty()) {
    const std::optional<QString> chosen = AskSavePath(slot);
    if (!chosen) return {};
    path = *chosen;
  }
  if (!EndsWithDocumentExtension(path)) path += QStringLiteral(".QLT");
  QString title;
  SplitPath(path, title, 6);
  DocPath.at(slot) = path;
  DocTitle.at(slot) = title;
  CurrentDocumentFileHost().setDocumentCaption(slot, title);

  const BusyPointer busy;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {int16_t{-1}, path + QStringLiteral(": ") + file.errorString()};
  const QByteArray records = EncodeDocumentRecords(slot);
  if (file.write(records) != records.size() || !WriteEmbeddedFiles(file, slot)) {
    const QString error = file.errorString();
    file.cancelWriting();
    return {int16_t{-2}, path + QStringLiteral(": ") + error};
  }
  if (!file.commit()) return {int16_t{-2}, path + QStringLiteral(": ") + file.errorString()};
  DocFileInfo.at(slot) = MakeDocFileInfo(DocumentVersionText(), path);
  MarkDocumentUnchanged(slot);
  return {int16_t{0}, QString()};
}

}  // namespace

std::optional<int16_t> SaveDocument(int16_t slot, int16_t mode) { return SaveSlot(slot, mode).result; }

void SaveAllDocuments() {
  for (int16_t slot = 0; slot < kDocumentSlots; ++slot) {
    if (DocInUse.at(slot) != 1) continue;
    const SaveOutcome outcome = SaveSlot(slot, kSaveModeSave);
    if (!outcome.result || *outcome.result == 0) continue;
    MessageRequest request;
    request.text = outcome.error;
    request.caption = QCoreApplication::applicationName();
    request.buttons = kButtonsOk;
    CurrentMessageSink().show(request);
  }
}

void ReportSaveResult(std::optional<int16_t> result) {
  if (result && *result != 0) ShowMessage(53, kButtonsOk);
}

}  // namespace qlt
