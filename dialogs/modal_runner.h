#pragma once
// Every modal dialog of the part dialogs, nested ones included, runs through one replaceable
// runner: centred on the screen and executed in the programs, scripted in tests.

class QDialog;

namespace qlt {

class ModalRunner {
 public:
  virtual ~ModalRunner() = default;
  // Runs the loaded dialog until it closes; returns its result code.
  virtual int run(QDialog& dialog) = 0;
};

// Centres the dialog on its screen, gives its first control the keyboard and executes it: the
// runner of the programs.
class ExecutingModalRunner : public ModalRunner {
 public:
  int run(QDialog& dialog) override;
};

// Through the installed runner; without one the dialog is centred on its screen and executed.
int RunModal(QDialog& dialog);

// Installs a runner (nullptr restores the executing one) and returns the one it replaces. The
// caller keeps ownership.
ModalRunner* SetModalRunner(ModalRunner* runner);

}  // namespace qlt
