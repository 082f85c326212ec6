#pragma once
// Answers the open and save boxes from a script and records what was asked. Installs itself
// for its lifetime; once the script runs out every box is cancelled.

#include <deque>
#include <optional>
#include <vector>

#include "platform/file_dialogs.h"

namespace qlt::test {

class ScriptedFileDialogs : public FileDialogs {
 public:
  ScriptedFileDialogs() : previous_(SetFileDialogs(this)) {}
  ~ScriptedFileDialogs() override { SetFileDialogs(previous_); }
  ScriptedFileDialogs(const ScriptedFileDialogs&) = delete;
  ScriptedFileDialogs& operator=(const ScriptedFileDialogs&) = delete;

  // A path chooses that file; nothing cancels the box.
  void scriptAnswer(std::optional<QString> answer) { answers_.push_back(std::move(answer)); }

  std::optional<QString> showOpen(const FileDialogRequest& request) override { return answer(request, false); }
  std::optional<QString> showSave(const FileDialogRequest& request) override { return answer(request, true); }

  struct Asked {
    FileDialogRequest request;
    bool save = false;
  };
  std::vector<Asked> asked;

 private:
  std::optional<QString> answer(const FileDialogRequest& request, bool save) {
    asked.push_back(Asked{request, save});
    if (answers_.empty()) return std::nullopt;
    std::optional<QString> next = answers_.front();
    answers_.pop_front();
    return next;
  }

  FileDialogs* previous_;
  std::deque<std::optional<QString>> answers_;
};

}  // namespace qlt::test
