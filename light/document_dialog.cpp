/*
 * Notes the name each document-filter open box ends with.
 */
#include "light/document_dialog.h"

#include "core/document_file_writer.h"

namespace qlt::light {

std::optional<QString> DocumentDialogs::RememberingBoxes::showOpen(const FileDialogRequest& request) {
  std::optional<QString> answer = boxes.showOpen(request);
  // A cancelled or empty answer keeps the request's starting name; other filters change nothing.
  if (request.filter == kDocumentFileFilter) fileName = answer && !answer->isEmpty() ? *answer : request.fileName;
  return answer;
}

}  // namespace qlt::light
