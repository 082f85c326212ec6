#pragma once
// The open and save boxes of the programs: for label documents the custom boxes when the user
// chose them (CustomDlgFlag = 1), otherwise, and for every other kind of file, the standard
// boxes it is given.

#include "services/document_saving.h"
#include "platform/file_dialogs.h"

namespace qlt {

class CustomFileDialogs : public FileDialogs, public DocumentSaveDialogs {
 public:
  explicit CustomFileDialogs(FileDialogs& standard) : standard_(standard) {}
  std::optional<QString> showOpen(const FileDialogRequest& request) override;
  // A save box without a document to show (a page file): the standard one.
  std::optional<QString> showSave(const FileDialogRequest& request) override { return standard_.showSave(request); }
  // The save box of `saved`, whose name and comment it shows.
  std::optional<QString> showSaveOf(const FileDialogRequest& request, Document& saved) override;

 private:
  FileDialogs& standard_;
};

}  // namespace qlt
