/*
 * Lets the user pick one scanner from the devices passed in. Load stores the device vector and
 * adds one list row per device in the same order, so a list row index is an index into devices_.
 * ChooseScannerSource builds the dialog, loads it, runs it modally, and reads the choice only
 * after the dialog is accepted.
 */
#include "dialogs/scanner_source_dialog.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/globals.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/modal_runner.h"

namespace qlt {

ScannerSourceDialog::ScannerSourceDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("dlgScanSource"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  lstSource = Named<QListWidget>(this, "lstSource");
  cmdOK = Named<QPushButton>(this, "cmdOK");
  cmdOK->setDefault(true);
  cmdCancel = Named<QPushButton>(this, "cmdCancel");
  cmdCancel->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lstSource);
  layout->addLayout(buttons);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  // Double-clicking an entry accepts the dialog the same way OK does.
  connect(lstSource, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

void ScannerSourceDialog::Load(const std::vector<ScannerDevice>& devices, const QString& current) {
  devices_ = devices;
  setWindowTitle(CaptionText(LangFlag, "スキャナの選択", u"Select Scanner"));
  cmdOK->setText(QStringLiteral("OK"));
  cmdCancel->setText(CaptionText(LangFlag, "キャンセル", u"Cancel"));
  lstSource->clear();
  // Falls back to row 0 when no name matches; when several devices share the current name, the
  // last of them is chosen because the loop keeps overwriting chosen.
  int chosen = 0;
  for (std::size_t i = 0; i < devices.size(); ++i) {
    const ScannerDevice& device = devices[i];
    lstSource->addItem(QStringLiteral("%1 %2 (%3)").arg(device.vendor, device.model, device.name));
    if (device.name == current) chosen = static_cast<int>(i);
  }
  // An empty list sets row -1, so chosenDevice returns nothing even after OK.
  lstSource->setCurrentRow(devices.empty() ? -1 : chosen);
}

std::optional<QString> ScannerSourceDialog::chosenDevice() const {
  const int row = lstSource->currentRow();
  // The range check covers both "no row selected" and any row without a matching entry in
  // devices_.
  if (row < 0 || row >= static_cast<int>(devices_.size())) return std::nullopt;
  return devices_[static_cast<std::size_t>(row)].name;
}

std::optional<QString> ChooseScannerSource(const std::vector<ScannerDevice>& devices, const QString& current) {
  ScannerSourceDialog dialog;
  dialog.Load(devices, current);
  // Cancel, the close button and Escape all reject the dialog and return nothing.
  if (RunModal(dialog) != QDialog::Accepted) return std::nullopt;
  return dialog.chosenDevice();
}

}  // namespace qlt
