#pragma once
// Reads a document file into a document the test owns, as opening it does.

#include <QFile>
#include <QString>
#include <cstdint>

#include "core/document.h"
#include "core/document_file_host.h"
#include "core/document_open.h"
#include "core/path_parts.h"

namespace qlt::test {

// The file at `path` read into `into`, titled with the file's name as opening it titles it; the
// reader's result, or -1 when the file cannot be opened.
inline int16_t ReadDocument(Document& into, const QString& path, DocumentFileHost& host = CurrentDocumentFileHost()) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  QString title;
  SplitPath(path, title, 2);
  return ReadDocumentFile(into, file, path, title, host);
}

}  // namespace qlt::test
