#include "render/document_preview.h"

#include "core/document.h"
#include "core/part_control_arrays.h"
#include "core/part_controls.h"
#include "core/parts_list.h"
#include "render/document_file_host.h"
#include "render/document_opening.h"

namespace qlt {

int16_t LoadPreviewDocument(Document& preview, const QString& path, QString& comment) {
  const OpenedDocument opened =
      OpenDocumentFile(path, {.printerInPlace = CurrentDocumentFileHost().newDocumentPrinter().deviceName});
  if (!opened.document) {
    if (opened.error == -2) ClearAllParts(preview);
    return opened.error;
  }
  AdoptReadDocument(preview, *opened.document);
  comment = preview.comment();
  // The OLE parts show the pictures the hidden tools form holds of them.
  if (PartControlArrays* controls = CurrentDocumentFileHost().toolsFormControls()) {
    LoadImageControls(*controls, preview);
    LoadOleControls(*controls, preview);
  }
  return 0;
}

}  // namespace qlt
