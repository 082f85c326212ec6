#pragma once
// The open and save boxes of the programs go through one replaceable hook, like the message
// boxes: file dialogs in the programs, scripted answers in tests. Without an installed hook
// every box counts as cancelled.

#include <QString>
#include <optional>

namespace qlt {

// Flag of a request: the box shows no read-only check box.
inline constexpr int kFileDialogHideReadOnly = 4;

struct FileDialogRequest {
  // "description|pattern" pairs joined by "|", as the programs write them
  // ("Quillet File(*.qlt)|*.qlt").
  QString filter;
  QString fileName;  // the name or folder to start with
  int flags = 0;
  QString title;  // the box's title; empty: the platform's own
  // A save box's extension ("qlt"): a name typed without it is completed as
  // CompletedFileName does (platform/file_name_extension.h) before the box asks whether to
  // replace the file; empty: the name is taken as typed.
  QString extension;
};

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // The chosen full path, or nothing when the user cancelled.
  virtual std::optional<QString> showOpen(const FileDialogRequest& request) = 0;
  virtual std::optional<QString> showSave(const FileDialogRequest& request) = 0;
};

// Cancels every box: the hook in force until a program installs its own.
class CancellingFileDialogs : public FileDialogs {
 public:
  std::optional<QString> showOpen(const FileDialogRequest&) override { return std::nullopt; }
  std::optional<QString> showSave(const FileDialogRequest&) override { return std::nullopt; }
};

FileDialogs& CurrentFileDialogs();

// Installs a hook (nullptr restores the one that cancels) and returns the one it replaces.
// The caller keeps ownership.
FileDialogs* SetFileDialogs(FileDialogs* dialogs);

}  // namespace qlt
