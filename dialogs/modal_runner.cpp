/*
 * RunModal sends each dialog to the runner installed in the slot, or to the executing runner when
 * none is.
 */
#include "dialogs/modal_runner.h"

#include <QDialog>
#include <QScreen>

#include "core/widgets/first_control.h"
#include "platform/service_slot.h"

namespace qlt {

namespace {

ExecutingModalRunner executing;
ServiceSlot<ModalRunner> installed("modalRunner");

}  // namespace

int ExecutingModalRunner::run(QDialog& dialog) {
  dialog.adjustSize();
  FocusFirstControl(dialog);
  if (const QScreen* screen = dialog.screen()) {
    // The centre of the available area minus the dialog's own centre gives the top-left corner
    // that centres it.
    dialog.move(screen->availableGeometry().center() - dialog.rect().center());
  }
  return dialog.exec();
}

int RunModal(QDialog& dialog) { return installed.orFallback(executing).run(dialog); }

ModalRunner* SetModalRunner(ModalRunner* runner) { return installed.replace(runner); }

}  // namespace qlt
