/*
 * Builds a new document from a label file: it checks the name, opens the file, reads the records,
 * checks the user paper and attaches the embedded files before a document takes any of it. A
 * failure at any step therefore returns only an error code, plus a refusal text for a paper that
 * is too large. AdoptReadDocument then moves a read document's parts, page and file facts into a
 * window's document, dropping its undo steps and selection. EmptyForUnreadFile strips a document
 * that was to take an unreadable file.
 */
#include "core/document_read.h"

#include <QFile>
#include <utility>

#include "core/document.h"
#include "core/document_changes.h"
#include "core/document_file_info.h"
#include "core/embedded_files.h"
#include "core/globals.h"
#include "core/parts_list.h"
#include "core/path_parts.h"
#include "core/user_paper_bounds.h"
#include "platform/regular_file.h"

namespace qlt {

DocumentRead ReadDocument(const QString& path, const ReadContext& context) {
  DocumentRead read;
  if (path.right(3).toUpper() != u"QLT") {
    read.error = -3;
    return read;
  }
  QFile file(path);
  if (!OpenRegularFile(file)) {
    read.error = -1;
    return read;
  }
  const std::optional<FileVersion> opened = OpenedFileVersion(file);

  DocumentContents contents;
  // The records are read into room for a whole document, which the document then takes as it
  // is: they are made once, and never move while parts are added.
  contents.parts.reserve(static_cast<std::size_t>(kMaxParts) + 1);
  auto doc = std::make_unique<Document>();
  if (ReadDocumentContents(file, contents, context) != 0) {
    read.error = -2;
    return read;
  }
  // A file read whole can still be refused for its user paper size, which is checked before any
  // embedded bytes are read.
  if (!UserPaperWithinBounds(contents.page)) {
    read.error = -2;
    read.refusal = UserPaperRefusalText(contents.page, LangFlag);
    return read;
  }
  // The embedded bytes go onto the records while they are still the read table, before the
  // document adopts them.
  ReadEmbeddedFiles(file, contents.embeddedOffset, contents.parts);
  if (!AdoptPartsTable(*doc, std::move(contents.parts))) {
    read.error = -2;
    return read;
  }

  const DocumentHeader& header = contents.header;
  // The name, identity and header facts are set only after adoption succeeds, so a document that
  // fails is never returned.
  doc->setPath(path);
  doc->setTitle(DocumentTitle(path));
  doc->setFileInfo(MakeDocFileInfo(header.versionText, path));
  doc->setFile(opened ? std::optional(DocFileRec{path, opened->identity()}) : std::nullopt);
  doc->setZoomRate(header.zoom);
  doc->setComment(header.comment);
  doc->setPageInfo(contents.page);
  read.version = header.version;
  read.document = std::move(doc);
  return read;
}

QString DocumentTitle(const QString& path) {
  QString title;
  // Mode 6 gives the file's name with its extension, as a save names it.
  SplitPath(path, title, 6);
  return title;
}

void EmptyForUnreadFile(Document& doc, const QString& title) {
  ClearAllParts(doc);
  doc.setPath({});
  doc.setFile(std::nullopt);
  doc.setTitle(title);
}

void AdoptReadDocument(Document& into, Document& read) {
  // The steps of the document it held name parts it no longer has.
  into.voidSteps();
  into.takePartsOf(read);
  into.setPageInfo(read.pageInfo());
  into.setPaperSwap(read.paperSwap());
  into.setPrinterCheckDue(read.printerCheckDue());
  into.setZoomRate(read.zoomRate());
  into.setTitle(read.title());
  into.setPath(read.path());
  into.setComment(read.comment());
  into.setFile(read.file());
  into.setFileInfo(read.fileInfo());
  into.setSelectFlag({});
  into.pictures = std::move(read.pictures);
  MarkDocumentUnchanged(into);
}

}  // namespace qlt
