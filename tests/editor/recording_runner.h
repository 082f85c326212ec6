#pragma once
// A modal runner that records each dialog the editor runs (its object name, and the face of the
// text dialog) and cancels it.

#include <QDialog>
#include <QStringList>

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
    QString name = dialog.objectName();
    if (auto* text = dynamic_cast<TextPartDialog*>(&dialog)) name += QStringLiteral(" face %1").arg(text->iGaiji());
    shown.push_back(name);
    return QDialog::Rejected;
  }
  QStringList shown;

 private:
  ModalRunner* previous_;
};

}  // namespace qlt::test
