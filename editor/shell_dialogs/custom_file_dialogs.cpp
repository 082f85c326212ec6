/*
 * Routes the open and save requests of the programs. When CustomDlgFlag is 1 and the filter is the
 * document filter, the custom boxes run with the request's file name as their start folder. Every
 * other request goes to the standard dialogs in standard_.
 */
#include "editor/shell_dialogs/custom_file_dialogs.h"

#include "core/document.h"
#include "core/document_file_writer.h"
#include "core/globals.h"
#include "editor/shell_dialogs/document_file_dialog.h"

namespace qlt {

namespace {

bool UsesCustomBoxes(const FileDialogRequest& request) {
  return CustomDlgFlag == 1 && request.filter == kDocumentFileFilter;
}

std::optional<QString> Chosen(const QString& path) {
  // The custom boxes leave an empty path on cancel, and that becomes "nothing chosen".
  if (path.isEmpty()) return std::nullopt;
  return path;
}

}  // namespace

std::optional<QString> CustomFileDialogs::showOpen(const FileDialogRequest& request) {
  if (!UsesCustomBoxes(request)) return standard_.showOpen(request);
  QString path = request.fileName;
  FileReadDialog::StartCustum(path);
  return Chosen(path);
}

std::optional<QString> CustomFileDialogs::showSaveOf(const FileDialogRequest& request, Document& saved) {
  if (!UsesCustomBoxes(request)) return standard_.showSave(request);
  QString path = request.fileName;
  FileWriteDialog::StartCustum(path, saved);
  return Chosen(path);
}

}  // namespace qlt
