#pragma once
// A modal runner that records each dialog run while it lives (its object name; for the text
// dialog its face, and its part number when asked) and closes it: a script may act on the
// dialog first, which then closes with the result it holds; without one it is cancelled.

#include <QDialog>
#include <QStringList>
#include <functional>

#include "dialogs/modal_runner.h"
#include "dialogs/text_dialog.h"

namespace qlt::test {

class RecordingRunner : public ModalRunner {
 public:
  RecordingRunner() : previous_(SetModalRunner(this)) {}
  ~RecordingRunner() override { SetModalRunner(previous_); }
  RecordingRunner(const RecordingRunner&) = delete;
  RecordingRunner& operator=(const RecordingRunner&) = delete;

  int run(QDialog& dialog) override {
    QString seen = dialog.objectName();
    if (auto* text = dynamic_cast<TextPartDialog*>(&dialog)) {
      if (namesTextPart) seen += QStringLiteral(" %1").arg(text->iPartsNum());
      seen += QStringLiteral(" face %1").arg(text->iGaiji());
    }
    shown.push_back(seen);
    if (!script) return QDialog::Rejected;
    script(dialog);
    return dialog.result();
  }

  QStringList shown;
  // "dlgText 5 face 0" in place of "dlgText face 0".
  bool namesTextPart = false;
  std::function<void(QDialog&)> script;

 private:
  ModalRunner* previous_;
};

}  // namespace qlt::test
