#include "core/document_preview.h"

#include <QFile>
#include <utility>

#include "core/document.h"
#include "core/document_file_host.h"
#include "core/document_file_reader.h"
#include "core/document_printer.h"
#include "core/embedded_files.h"
#include "core/part_control_arrays.h"
#include "core/part_controls.h"
#include "core/parts_list.h"
#include "platform/regular_file.h"

namespace qlt {

int16_t LoadPreviewDocument(Document& preview, const QString& path, QString& comment) {
  QFile file(path);
  if (!OpenRegularFile(file)) return -1;

  ClearAllParts(preview);

  DocumentContents contents;
  // Read into room for a whole document, which the preview then takes as an opened document
  // does, rather than growing it and copying each record into it.
  contents.parts.reserve(static_cast<std::size_t>(kMaxParts) + 1);
  if (ReadDocumentContents(file, contents) != 0) return -2;
  preview.zoomRate = contents.header.zoom;
  comment = contents.header.comment;
  preview.pageInfo = contents.page;
  ConvertOldBarcodeUnits(contents.parts, contents.header.version, DocumentPrinterDpi(preview));
  if (!AdoptPartsTable(preview, std::move(contents.parts))) return -2;

  // The OLE parts show the pictures the hidden tools form holds of them.
  if (PartControlArrays* controls = CurrentDocumentFileHost().toolsFormControls()) {
    LoadImageControls(*controls, preview);
    LoadOleControls(*controls, preview);
  }
  ReadEmbeddedFiles(file, contents.embeddedOffset, preview);
  return 0;
}

}  // namespace qlt
