#pragma once
// The file dialogs of the print-only edition: the custom open box when the user chose it
// (CustomDlgFlag = 1), otherwise the desktop's boxes, with the file name of the last standard
// document box kept as the tools form's common dialog keeps it (the chosen file, or the folder
// and pattern it started with when cancelled). The folder of that name is the one the edition
// remembers at its end; the custom box leaves it as it was.

#include <QString>

#include "editor/shell_dialogs/custom_file_dialogs.h"
#include "platform/file_dialogs.h"

namespace qlt::light {

class DocumentDialogs : public FileDialogs, public DocumentSaveDialogs {
 public:
  // The standard boxes are shown by `boxes`, which stays the caller's.
  explicit DocumentDialogs(FileDialogs& boxes) : standard_(boxes), boxes_(standard_) {}

  std::optional<QString> showOpen(const FileDialogRequest& request) override { return boxes_.showOpen(request); }
  std::optional<QString> showSave(const FileDialogRequest& request) override { return boxes_.showSave(request); }
  std::optional<QString> showSaveOf(const FileDialogRequest& request, Document& saved) override {
    return boxes_.showSaveOf(request, saved);
  }

  // Empty until a standard document box was shown.
  QString fileName() const { return standard_.fileName; }

 private:
  // The desktop's boxes, noting the file name of each document box.
  struct RememberingBoxes : FileDialogs {
    explicit RememberingBoxes(FileDialogs& shown) : boxes(shown) {}
    std::optional<QString> showOpen(const FileDialogRequest& request) override;
    std::optional<QString> showSave(const FileDialogRequest& request) override { return boxes.showSave(request); }
    FileDialogs& boxes;
    QString fileName;
  };

  RememberingBoxes standard_;
  CustomFileDialogs boxes_;
};

}  // namespace qlt::light
