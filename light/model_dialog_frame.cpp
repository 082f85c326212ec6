/*
 * Shared button row and frame for the printer-model dialogs; callers connect OK themselves, while
 * Cancel already rejects.
 */
#include "light/model_dialog_frame.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>
#include <QScreen>

#include "core/globals.h"

namespace qlt::light {

void AddOkCancel(QDialog& dialog, QBoxLayout* layout, QPushButton*& ok, QPushButton*& cancel) {
  ok = new QPushButton(QStringLiteral("OK"), &dialog);
  ok->setObjectName(QStringLiteral("OKButton"));
  // As the default button, OK is pressed by Enter.
  ok->setDefault(true);
  // The design's one "Cancel" would leave English in the Japanese window.
  cancel = new QPushButton(LangFlag == 0 ? QStringLiteral("キャンセル") : QStringLiteral("Cancel"), &dialog);
  cancel->setObjectName(QStringLiteral("CancelButton"));
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
}

void FixAndCentre(QDialog& dialog) {
  dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  // With SetFixedSize the layout pins the dialog to its size hint, so adjustSize gives the final
  // size before centring.
  dialog.layout()->setSizeConstraint(QLayout::SetFixedSize);
  dialog.adjustSize();
  if (const QScreen* screen = dialog.screen()) {
    // Moving by the rect's centre offset puts the dialog's middle on the middle of the screen's
    // available area.
    dialog.move(screen->availableGeometry().center() - dialog.rect().center());
  }
}

}  // namespace qlt::light
