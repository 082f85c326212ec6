/*
 * Runs the open and save file boxes for page-setting files with one shared filter and flags, and
 * passes the read or write result back to the caller.
 */
#include "print/widgets/page_file_boxes.h"

#include <optional>

#include "core/document.h"
#include "core/globals.h"
#include "core/page_file.h"
#include "core/unwritable_name_notice.h"
#include "platform/file_dialogs.h"
#include "platform/message_box.h"
#include "platform/replacing_file.h"

namespace qlt {

namespace {

FileDialogRequest PageFileRequest() {
  FileDialogRequest request;
  request.filter = kPageFileFilter.toString();
  request.flags = kFileDialogHideReadOnly;
  return request;
}

}  // namespace

int16_t LoadPageFile(Document& doc) {
  const std::optional<QString> path = CurrentFileDialogs().showOpen(PageFileRequest());
  if (!path) return -1;
  QString refusal;
  const int16_t result = ReadPageFile(*path, doc, &refusal);
  if (!refusal.isEmpty()) ShowTextBox(refusal, MessageIcon::Stop, kButtonsOk);
  return result;
}

int16_t SavePageFile(const Document& doc) {
  for (;;) {
    const std::optional<QString> path = CurrentFileDialogs().showSave(PageFileRequest());
    if (!path) return -1;
    const int16_t result = WritePageFile(*path, doc, NameStateOf(*path));
    // Only a name refused as changed since it was chosen loops back to the box; success, failure
    // and every other code return at once.
    if (result != kNameNotWritten) return result;
    ShowWarningBox(NameNotWrittenText(*path, LangFlag));
  }
}

}  // namespace qlt
