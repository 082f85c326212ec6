#include "core/empty_document.h"

#include "core/document.h"
#include "core/document_changes.h"
#include "core/page_info.h"
#include "core/parts_list.h"

namespace qlt {

void EmptyDocument(Document& doc) {
  ClearAllParts(doc);
  ClearPageInfo(doc);
  doc.setPath({});
  doc.setFile(std::nullopt);
  doc.setComment(QString());
  doc.setFileInfo(DocFileInfoRec{});
  doc.setZoomRate(kDefaultZoom);
  MarkDocumentUnchanged(doc);
}

}  // namespace qlt
