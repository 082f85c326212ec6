/*
 * A ServiceSlot holds the hook. CurrentFileDialogs gives that slot one static
 * CancellingFileDialogs, made on the first call, as its fallback.
 */
#include "platform/file_dialogs.h"
#include "platform/service_slot.h"

namespace qlt {

namespace {

ServiceSlot<FileDialogs> installed("fileDialogs");

}  // namespace

FileDialogs& CurrentFileDialogs() {
  static CancellingFileDialogs cancelling;
  return installed.orFallback(cancelling);
}

FileDialogs* SetFileDialogs(FileDialogs* dialogs) {
  return installed.replace(dialogs);
}

}  // namespace qlt
