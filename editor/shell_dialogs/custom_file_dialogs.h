#pragma once
// The open and save boxes of the programs: for label documents the custom boxes when the user
// chose them (CustomDlgFlag = 1), otherwise, and for every other kind of file, the standard
// boxes it is given.

#include "platform/file_dialogs.h"

namespace qlt {

class CustomFileDialogs : public FileDialogs {
 public:
  explicit CustomFileDialogs(FileDialogs& standard) : standard_(standard) {}
  std::optional<QString> showOpen(const FileDialogRequest& request) override;
  std::optional<QString> showSave(const FileDialogRequest& request) override;

 private:
  FileDialogs& standard_;
};

}  // namespace qlt
