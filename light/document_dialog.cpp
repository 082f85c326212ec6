#include "light/document_dialog.h"

#include "core/document_file_writer.h"

namespace qlt::light {

std::optional<QString> DocumentDialogs::showOpen(const FileDialogRequest& request) {
  std::optional<QString> answer = boxes_.showOpen(request);
  if (request.filter == kDocumentFileFilter) fileName_ = answer && !answer->isEmpty() ? *answer : request.fileName;
  return answer;
}

}  // namespace qlt::light
