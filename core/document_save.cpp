#include "core/document_save.h"

#include <QString>

#include "core/document.h"
#include "core/document_changes.h"
#include "core/document_file_info.h"
#include "core/document_file_writer.h"
#include "core/document_folders.h"
#include "core/document_version.h"
#include "core/embedded_files.h"
#include "core/globals.h"
#include "core/path_parts.h"
#include "platform/file_error_texts.h"
#include "platform/language_text.h"

namespace qlt {

namespace {

// Why the file at `path` could not be written, in the user's language, and where the whole
// document was kept when the file was left part written.
QString WriteFailure(const QString& path, int errorNumber, const QString& keptCopy = QString()) {
  const QString cause = errorNumber != 0 ? FileErrorCause(errorNumber, LangFlag)
                                         : ByLanguage(LangFlag, u"書き込めませんでした", u"it could not be written");
  if (keptCopy.isEmpty()) return path + QStringLiteral(": ") + cause;
  return path + QStringLiteral(": ") + cause + u'\n' +
         ByLanguage(LangFlag, u"文書は次のファイルに保存されています: ", u"The document was kept as ") + keptCopy;
}

}  // namespace

DocumentWrite WriteDocumentFile(Document& doc, const QString& path, const NameState& expected) {
  if (!NameTakesAFile(expected)) return {};
  QString title;
  SplitPath(path, title, 6);
  doc.setPath(path);
  doc.setTitle(title);
  ReplacingFile file(path, expected);
  if (!file.open()) return {int16_t{-1}, WriteFailure(path, file.errorNumber()), true};
  const QByteArray records = EncodeDocumentRecords(doc);
  if (file.device()->write(records) != records.size() || !WriteEmbeddedFiles(*file.device(), doc)) {
    const int errorNumber = file.errorNumber();
    file.discard();
    return {int16_t{-2}, WriteFailure(path, errorNumber), true};
  }
  switch (file.commit()) {
    case ReplacingFile::Result::kNameChanged: return {std::nullopt, QString(), true};
    case ReplacingFile::Result::kFailed: return {int16_t{-2}, WriteFailure(path, file.errorNumber(), file.keptCopy()), true};
    case ReplacingFile::Result::kWritten: break;
  }
  doc.setFile(DocFileRec{path, *file.identity()});
  doc.setFileInfo(MakeDocFileInfo(DocumentVersionText(), path));
  RememberDocumentFolder(path);
  MarkDocumentUnchanged(doc);
  return {int16_t{0}, QString(), true};
}

NameState ExpectedOwnName(const Document& doc, const QString& path) {
  const std::optional<DocFileRec>& known = doc.file();
  if (known && known->path == path) return {NameState::Kind::kRegularFile, known->file};
  return NameStateOf(path);
}

QString ProposedDocumentName(const Document& doc) {
  // A document with a file proposes that file's name as it stands (mylabel.qlt, never a
  // mylabel.QLT beside it); a new one its title.
  QString name;
  SplitPath(doc.path(), name, 6);
  return name.isEmpty() ? doc.title() : name;
}

}  // namespace qlt
