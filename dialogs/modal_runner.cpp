#include "dialogs/modal_runner.h"

#include <QDialog>
#include <QScreen>

#include "platform/service_slot.h"

namespace qlt {

namespace {

class ExecutingRunner : public ModalRunner {
 public:
  int run(QDialog& dialog) override {
    dialog.adjustSize();
    if (const QScreen* screen = dialog.screen()) {
      dialog.move(screen->availableGeometry().center() - dialog.rect().center());
    }
    return dialog.exec();
  }
};

ExecutingRunner executing;
ServiceSlot<ModalRunner> installed;

}  // namespace

int RunModal(QDialog& dialog) { return installed.orFallback(executing).run(dialog); }

ModalRunner* SetModalRunner(ModalRunner* runner) { return installed.replace(runner); }

}  // namespace qlt
