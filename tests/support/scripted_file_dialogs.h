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
  void scriptAnswer(const std::optional<QString>& answer) {
    answers_.push_back(Answer{answer.has_value(), answer.value_or(QString())});
  }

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
    const Answer next = std::move(answers_.front());
    answers_.pop_front();
    if (!next.chosen) return std::nullopt;
    return next.path;
  }

  // Kept apart from std::optional: GCC's -O2 flow analysis takes a copied optional QString for
  // one that may be uninitialised.
  struct Answer {
    bool chosen = false;
    QString path;
  };

  FileDialogs* previous_;
  std::deque<Answer> answers_;
};

}  // namespace qlt::test
