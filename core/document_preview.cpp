#include "core/document_preview.h"

#include <QFile>
#include <algorithm>
#include <utility>

#include "core/document_file_host.h"
#include "core/document_file_reader.h"
#include "core/document_slots.h"
#include "core/embedded_files.h"
#include "core/page_info.h"
#include "core/part_control_arrays.h"
#include "core/part_controls.h"
#include "core/parts_list.h"
#include "core/printer_query.h"
#include "platform/regular_file.h"

namespace qlt {

namespace {

// The scratch slot is current while the preview loads, as while the custom boxes are open,
// and FileLoading is -1; both are put back at every end.
class PreviewScope {
 public:
  PreviewScope() : savedDocNo_(DocNo) {
    DocNo = kScratchSlot;
    FileLoading = -1;
  }
  ~PreviewScope() {
    FileLoading = 0;
    DocNo = savedDocNo_;
  }
  PreviewScope(const PreviewScope&) = delete;
  PreviewScope& operator=(const PreviewScope&) = delete;

 private:
  int16_t savedDocNo_;
};

void EmptyPreviewParts() {
  for (PartsRec& part : PreviewParts) {
    if (part.iKind == PartKind::kEmpty) break;
    part = BlankPartsRec;
  }
}

}  // namespace

int16_t LoadPreviewDocument(const QString& path, QString& comment) {
  const PreviewScope scope;
  DocumentFileHost& host = CurrentDocumentFileHost();

  QFile file(path);
  if (!OpenRegularFile(file)) return -1;

  EmptyPreviewParts();
  ClearAllParts();

  DocumentContents contents;
  // Read into room for a whole document, which the scratch slot then takes as the opener's slot
  // does, rather than growing the slot and copying each record into it.
  contents.parts.reserve(static_cast<std::size_t>(kMaxParts) + 1);
  if (ReadDocumentContents(file, contents) != 0) return -2;
  ZoomRate.at(kScratchSlot) = contents.header.zoom;
  comment = contents.header.comment;
  PageInfos.at(kScratchSlot) = contents.page;
  ConvertOldBarcodeUnits(contents.parts, contents.header.version, PrinterDpi());

  const std::size_t count = contents.parts.size();
  if (PreviewParts.size() < count) PreviewParts.resize(count);
  std::copy(contents.parts.begin(), contents.parts.end(), PreviewParts.begin());
  if (!AdoptPartsTable(kScratchSlot, std::move(contents.parts))) return -2;

  if (PartControlArrays* controls = host.toolsFormControls()) {
    LoadImageControls(*controls);
    LoadOleControls(*controls);
  }
  ReadEmbeddedFiles(file, contents.embeddedOffset);
  const int16_t parts = CountParts(kScratchSlot);
  for (int16_t n = 0; n < parts; ++n) {
    PartsRec& part = Parts(kScratchSlot, n);
    if (part.iKind != PartKind::kImage) continue;
    host.loadImagePart(n);
    host.rebuildImageBitmap(n);
  }
  return 0;
}

}  // namespace qlt
