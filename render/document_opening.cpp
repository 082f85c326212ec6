#include "render/document_opening.h"

#include <utility>

#include "content/linked_data.h"
#include "content/parts_text.h"
#include "core/cp932.h"
#include "core/document.h"
#include "core/parts_list.h"
#include "render/image_part_pictures.h"
#include "symbology/escapes/escape_notation.h"

namespace qlt {

namespace {

// Every image part's picture, decoded from the bytes its document stored, and the part sized
// by it when it has no size.
void DecodeImagePictures(Document& doc) {
  const int16_t count = CountParts(std::as_const(doc).partList());
  for (int16_t n = 0; n < count; ++n) {
    if (std::as_const(doc).part(n).iKind != PartKind::kImage) continue;
    LoadImageParts(doc, n, 0);
    RebuildImageBitmap(doc, n);
  }
}

}  // namespace

ReadContext ProgramReadContext() {
  return {.resolvedDataLength = [](const QString& data) {
    return static_cast<int16_t>(AnsiLength(ResolveEscapes(data)));
  }};
}

LoadFindings PrepareReadDocument(Document& doc, float version, const LoadOptions& options) {
  LoadFindings found = CheckReadDocument(doc, version, options);
  // The linked parts show their sources' data as read.
  doc.settleRead([](PartsCopy parts) { UpdateLinkedParts(parts, LinkMode::kEditing); });
  RefreshPartsText(doc);
  if (options.pictures == PictureDecoding::kWithTheRead) DecodeImagePictures(doc);
  return found;
}

OpenedDocument OpenDocumentFile(const QString& path, const LoadOptions& options) {
  DocumentRead read = ReadDocument(path, ProgramReadContext());
  OpenedDocument opened{std::move(read.document), read.error, {}, read.refusal};
  if (opened.document) opened.findings = PrepareReadDocument(*opened.document, read.version, options);
  return opened;
}

}  // namespace qlt
