#include "core/document_save.h"

#include <QCoreApplication>
#include <QString>
#include <vector>

#include "core/document_file_host.h"
#include "core/document_file_info.h"
#include "core/document_file_writer.h"
#include "core/document_changes.h"
#include "core/document_folders.h"
#include "core/document.h"
#include "core/document_version.h"
#include "core/embedded_files.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/path_parts.h"
#include "core/unwritable_name_notice.h"
#include "platform/file_dialogs.h"
#include "platform/file_error_texts.h"
#include "platform/file_name_extension.h"
#include "platform/language_text.h"
#include "platform/message_box.h"
#include "platform/replacing_file.h"

namespace qlt {

namespace {

struct SaveOutcome {
  std::optional<int16_t> result;
  QString error;             // what went wrong, for a failed save
  bool nameChanged = false;  // the name was not what was expected: nothing was written
};

constexpr QStringView kDocumentExtension = u"qlt";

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

class BusyPointer {
 public:
  BusyPointer() { CurrentDocumentFileHost().setBusy(true); }
  ~BusyPointer() { CurrentDocumentFileHost().setBusy(false); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
};

// Why the file at `path` could not be written, in the user's language, and where the whole
// document was kept when the file was left part written.
QString WriteFailure(const QString& path, int errorNumber, const QString& keptCopy = QString()) {
  const QString cause = errorNumber != 0 ? FileErrorCause(errorNumber, LangFlag)
                                         : ByLanguage(LangFlag, u"書き込めませんでした", u"it could not be written");
  if (keptCopy.isEmpty()) return path + QStringLiteral(": ") + cause;
  return path + QStringLiteral(": ") + cause + u'\n' +
         ByLanguage(LangFlag, u"文書は次のファイルに保存されています: ", u"The document was kept as ") + keptCopy;
}

// Writes the document under `path` while the name is still what `expected` says.
SaveOutcome WriteDocument(Document& doc, const QString& path, const NameState& expected) {
  const BusyPointer busy;
  ReplacingFile file(path, expected);
  if (!file.open()) return {int16_t{-1}, WriteFailure(path, file.errorNumber())};
  const QByteArray records = EncodeDocumentRecords(doc);
  if (file.device()->write(records) != records.size() || !WriteEmbeddedFiles(*file.device(), doc)) {
    const int errorNumber = file.errorNumber();
    file.discard();
    return {int16_t{-2}, WriteFailure(path, errorNumber)};
  }
  switch (file.commit()) {
    case ReplacingFile::Result::kNameChanged: return {std::nullopt, QString(), true};
    case ReplacingFile::Result::kFailed: return {int16_t{-2}, WriteFailure(path, file.errorNumber(), file.keptCopy())};
    case ReplacingFile::Result::kWritten: break;
  }
  doc.file = DocFileRec{path, *file.identity()};
  doc.fileInfo = MakeDocFileInfo(DocumentVersionText(), path);
  RememberDocumentFolder(path);
  MarkDocumentUnchanged(doc);
  return {int16_t{0}, QString()};
}

// What the document's own name must still be for a Save by it: the file the document was read
// from or last written to, when it is known by that name; else what the name is now.
NameState ExpectedOwnName(const Document& doc, const QString& path) {
  const std::optional<DocFileRec>& known = doc.file;
  if (known && known->path == path) return {NameState::Kind::kRegularFile, known->file};
  return NameStateOf(path);
}

SaveOutcome Save(Document& doc, int16_t mode, bool mayAsk = true) {
  QString path = doc.path;
  bool ask = mode != kSaveModeSave || path.isEmpty();
  for (;;) {
    if (ask && !mayAsk) return {std::nullopt, QString(), true};
    if (ask) {
      const std::optional<QString> chosen = AskSavePath(doc);
      if (!chosen) return {};
      path = *chosen;
    }
    path = CompletedFileName(path, kDocumentExtension);
    // A name chosen in the box is taken as it stands when chosen; the document's own name only
    // while it is still the document's file.
    const NameState expected = ask ? NameStateOf(path) : ExpectedOwnName(doc, path);
    if (NameTakesAFile(expected)) {
      QString title;
      SplitPath(path, title, 6);
      doc.path = path;
      doc.title = title;
      CurrentDocumentFileHost().setCaptionOf(doc, title);
      SaveOutcome outcome = WriteDocument(doc, path, expected);
      if (!outcome.nameChanged) return outcome;
    }
    // Nothing is written under a name that is no longer what was opened or chosen.
    if (!mayAsk) return {std::nullopt, QString(), true};
    TellNameNotWritten(path);
    ask = true;
  }
}

}  // namespace

QString ProposedDocumentName(const Document& doc) {
  // A document with a file proposes that file's name as it stands (mylabel.qlt, never a
  // mylabel.QLT beside it); a new one its title.
  QString name;
  SplitPath(doc.path, name, 6);
  return name.isEmpty() ? doc.title : name;
}


std::optional<int16_t> SaveDocument(Document& doc, int16_t mode) { return Save(doc, mode).result; }


std::optional<int16_t> SaveDocumentUnasked(Document& doc) { return Save(doc, kSaveModeSave, false).result; }


void SaveAllDocuments(std::span<Document* const> documents) {
  for (Document* doc : documents) {
    const SaveOutcome outcome = Save(*doc, kSaveModeSave);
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
