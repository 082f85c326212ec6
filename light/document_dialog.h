#pragma once
// The file dialogs of the print-only edition: the desktop's boxes, with the file name of the
// last document box kept as the tools form's common dialog keeps it (the chosen file, or the
// folder and pattern it started with when cancelled). The folder of that name is the one the
// edition remembers at its end.

#include <QString>

#include "platform/file_dialogs.h"

namespace qlt::light {

class DocumentDialogs : public FileDialogs {
 public:
  // The boxes are shown by `boxes`, which stays the caller's.
  explicit DocumentDialogs(FileDialogs& boxes) : boxes_(boxes) {}

  std::optional<QString> showOpen(const FileDialogRequest& request) override;
  std::optional<QString> showSave(const FileDialogRequest& request) override { return boxes_.showSave(request); }

  // Empty until a document box was shown.
  QString fileName() const { return fileName_; }

 private:
  FileDialogs& boxes_;
  QString fileName_;
};

}  // namespace qlt::light
