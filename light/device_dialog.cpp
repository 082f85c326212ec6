/*
 * A modal dialog of five check boxes edits on/off flags in a document's page record. The
 * constructor builds the boxes in the language chosen by LangFlag and checks each one whose flag
 * is 1. okClicked copies the record and sets each flag to 1 or 0 from its box. It then stores the
 * record back through setPageInfo and accepts the dialog.
 */
#include "light/device_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/document.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "light/model_dialog_frame.h"

namespace qlt::light {

namespace {

QCheckBox* Check(QWidget* parent, const char* name, const char* japanese, const char* english) {
  // A nonzero LangFlag picks the English caption; zero picks the Japanese one.
  auto* box = new QCheckBox(LangFlag != 0 ? QString::fromUtf8(english) : QString::fromUtf8(japanese), parent);
  box->setObjectName(QLatin1String(name));
  return box;
}

uint8_t Flag(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }

}  // namespace

DeviceDialog::DeviceDialog(Document& doc, QWidget* parent) : QDialog(parent), doc_(doc) {
  setObjectName(QStringLiteral("dlgDevice"));
  setWindowTitle(LangFlag != 0 ? QStringLiteral("Device setting") : QStringLiteral("デバイス設定"));
  chkQ450 = Check(this, "chkQ450", "Q450用カスタム設定", "Custom setting for Q450 ");
  auto* frame = new QGroupBox(this);
  chkLabelPitch_L = Check(frame, "chkLabelPitch_L", "ラベルピッチ", "Label pitch");
  chkPrintSpeed_L = Check(frame, "chkPrintSpeed_L", "印字速度", "Print speed");
  chkPrintDensity_L = Check(frame, "chkPrintDensity_L", "印字濃度", "Print density");
  chkPeelPosi_L = Check(frame, "chkPeelPosi_L", "剥離位置", "Flaking off position");
  auto* checks = new QVBoxLayout(frame);
  // Only these four boxes sit inside the group; the first box stands above it.
  for (QCheckBox* box : {chkLabelPitch_L, chkPrintSpeed_L, chkPrintDensity_L, chkPeelPosi_L}) checks->addWidget(box);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(chkQ450);
  layout->addWidget(frame);
  AddOkCancel(*this, layout, OKButton, CancelButton);
  // Only OK is connected here, to the method that writes the record.
  connect(OKButton, &QPushButton::clicked, this, [this] { okClicked(); });

  const PageInfo& page = doc_.pageInfo();
  // Only the value 1 checks a box. Any other stored value leaves the box unchecked, and OK then
  // writes 0 back.
  chkQ450->setChecked(page.bFunction == 1);
  chkLabelPitch_L->setChecked(page.bLabelPitch == 1);
  chkPrintSpeed_L->setChecked(page.bPrintSpeed == 1);
  chkPrintDensity_L->setChecked(page.bPrintDensity == 1);
  chkPeelPosi_L->setChecked(page.bPeelPosi == 1);
  FixAndCentre(*this);
}

void DeviceDialog::okClicked() {
  // The whole record is copied, so fields this dialog does not show keep their values.
  PageInfo page = doc_.pageInfo();
  page.bFunction = Flag(chkQ450);
  page.bLabelPitch = Flag(chkLabelPitch_L);
  page.bPrintSpeed = Flag(chkPrintSpeed_L);
  page.bPrintDensity = Flag(chkPrintDensity_L);
  page.bPeelPosi = Flag(chkPeelPosi_L);
  doc_.setPageInfo(page);
  accept();
}

}  // namespace qlt::light
