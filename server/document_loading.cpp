#include "server/document_loading.h"

#include "core/document.h"
#include "core/document_read.h"
#include "core/path_parts.h"
#include "render/document_opening.h"

namespace qlt::server {

int16_t LoadDocument(Document& doc, const QString& path, QString* refusal) {
  // The editor asks for a file when it has no path; a client that gives none gets -3.
  if (path.isEmpty()) return -3;
  // The object's one document is the one every file is read into.
  // The library shows nothing, as no box may appear in a client's process: a printer or paper
  // the checks took in place of the file's is kept as the document's swap, which AdjustedSettings
  // lists and which a print refuses until the client chooses (server/chosen_paper.h). PaperName2
  // answers the paper the document prints on by the printer's name for it. A document whose
  // printer is not installed takes the print system's default printer: the library keeps no
  // printer for new documents. A print server that does not answer keeps the document's printer
  // and paper, and a print then fails naming the server.
  const OpenedDocument opened = OpenDocumentFile(path, {.paper = PaperNaming::kAsThePrinter});
  if (!opened.document) {
    if (refusal != nullptr) *refusal = opened.refusal;
    if (opened.error == -2) {
      QString title;
      SplitPath(path, title, 2);
      EmptyForUnreadFile(doc, title);
    }
    return opened.error;
  }
  AdoptReadDocument(doc, *opened.document);
  return 0;
}

}  // namespace qlt::server
