#include "platform/file_dialogs.h"

namespace qlt {

namespace {

class CancellingFileDialogs : public FileDialogs {
 public:
  std::optional<QString> showOpen(const FileDialogRequest&) override { return std::nullopt; }
  std::optional<QString> showSave(const FileDialogRequest&) override { return std::nullopt; }
};

FileDialogs* installed = nullptr;

}  // namespace

FileDialogs& CurrentFileDialogs() {
  static CancellingFileDialogs cancelling;
  return installed != nullptr ? *installed : cancelling;
}

FileDialogs* SetFileDialogs(FileDialogs* dialogs) {
  FileDialogs* previous = installed;
  installed = dialogs;
  return previous;
}

}  // namespace qlt
