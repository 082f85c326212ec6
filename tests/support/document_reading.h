#pragma once
// Reads a document file into a document the test owns, as the document model opens it (the
// read, then its checks and steps, core/document_load_checks.h: barcode data lengths are counted
// as written and the linked data is not recomputed), or as every program opens it
// (render/document_opening.h).

#include <QString>
#include <cstdint>

#include "core/document.h"
#include "core/document_load_checks.h"
#include "core/document_read.h"
#include "render/document_opening.h"

namespace qlt::test {

// The file at `path` read into `into`, titled with the file's name without its extension (a
// printer not installed gives way to the default printer); the reader's result.
inline int16_t ReadDocument(Document& into, const QString& path) {
  DocumentRead read = qlt::ReadDocument(path, {});
  if (!read.document) return read.error;
  CheckReadDocument(*read.document, read.version, {});
  AdoptReadDocument(into, *read.document);
  return 0;
}

// The file at `path` read into `into` as every program opens one (OpenDocumentFile): the
// reader's result.
inline int16_t OpenAsTheProgramsDo(Document& into, const QString& path) {
  const OpenedDocument opened = OpenDocumentFile(path);
  if (!opened.document) return opened.error;
  AdoptReadDocument(into, *opened.document);
  return 0;
}

}  // namespace qlt::test
