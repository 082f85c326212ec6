#include "server/document_loading.h"

#include <utility>

#include "core/document.h"
#include "core/document_printer.h"
#include "core/document_open.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "core/parts_list.h"
#include "core/printer_query.h"
#include "render/image_part_pictures.h"

namespace qlt::server {

namespace {

// A document designed for a paper the printer does not have by that name prints on the paper the
// load chose in its place: the page record names that paper, so that PaperName2() tells it.
void NameChosenPaper(Document& doc) {
  PageInfo& page = doc.pageInfo;
  const PaperTable papers = FillPaperTable(DocumentPrinterName(doc));
  if (FindNameTable(papers, page.sPaperName.text()) != -1) return;
  for (const PaperEntry& entry : papers) {
    if (entry.number == 0) return;
    if (entry.number == page.iPaperNo) {
      page.sPaperName = entry.name;
      return;
    }
  }
}

}  // namespace

int16_t LoadDocument(Document& doc, const QString& path) {
  // The editor asks for a file when it has no path; a client that gives none gets -3.
  if (path.isEmpty()) return -3;
  // The object's one document is the one every file is read into.
  doc.inUse = 1;
  const int16_t result = OpenDocument(path, &doc);
  if (result != 0) return result;
  NameChosenPaper(doc);
  const int16_t count = CountParts(doc.partList());
  for (int16_t n = 0; n < count; ++n) {
    if (std::as_const(doc).part(n).iKind != PartKind::kImage) continue;
    LoadImageParts(doc, n, 0);
    RebuildImageBitmap(doc, n);
  }
  return 0;
}

}  // namespace qlt::server
