#include "platform/file_dialogs.h"
#include "platform/service_slot.h"

namespace qlt {

namespace {

class CancellingFileDialogs : public FileDialogs {
 public:
  std::optional<QString> showOpen(const FileDialogRequest&) override { return std::nullopt; }
  std::optional<QString> showSave(const FileDialogRequest&) override { return std::nullopt; }
};

ServiceSlot<FileDialogs> installed;

}  // namespace

FileDialogs& CurrentFileDialogs() {
  static CancellingFileDialogs cancelling;
  return installed.orFallback(cancelling);
}

FileDialogs* SetFileDialogs(FileDialogs* dialogs) {
  return installed.replace(dialogs);
}

}  // namespace qlt
