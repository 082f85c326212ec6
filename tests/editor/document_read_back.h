#pragma once
// A document file as the core's reader reads it back, for comparing what was written.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>
#include <vector>

#include "core/document_file_reader.h"
#include "core/embedded_files.h"
#include "core/page_info.h"

namespace qlt::test {

// What a document file holds: its records and the data of its embedded blocks, which the parts
// that own them carry too, as the reader gives them.
struct ReadBack {
  DocumentHeader header;
  PageInfo page;
  std::vector<PartsRec> parts;
  std::vector<QByteArray> blocks;
};

inline std::optional<ReadBack> ReadDocument(const QString& path) {
  QFile file(path);
  DocumentContents contents;
  if (!file.open(QIODevice::ReadOnly) || ReadDocumentContents(file, contents) != 0) return std::nullopt;
  ReadBack document{contents.header, contents.page, {contents.parts.begin(), contents.parts.end()}, {}};
  qint64 offset = contents.embeddedOffset;
  for (int n = 0; n < CountEmbeddedBlocks(contents.parts); ++n) {
    const std::optional<EmbeddedBlock> block = ReadEmbeddedBlock(file, offset);
    if (!block) return std::nullopt;
    document.blocks.push_back(block->data);
    offset += block->size;
  }
  std::size_t next = 0;
  for (PartsRec& part : document.parts) {
    if (part.iKind != PartKind::kImage && part.iKind != PartKind::kOle) continue;
    if (next < document.blocks.size()) part.embedded = document.blocks[next++];
  }
  return document;
}

}  // namespace qlt::test
