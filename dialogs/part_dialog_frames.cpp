#include "dialogs/part_dialog_frames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "dialogs/dialog_controls.h"

namespace qlt {

namespace {

constexpr int kLengthChars = 7;

}  // namespace

DataPageControls BuildDataPageControls(QWidget* page, QGroupBox* inputMethod) {
  DataPageControls c{};
  c.framLocation = Named<QGroupBox>(page, "framLocation");
  QGroupBox* frame = c.framLocation;
  c.lblLocation = Named<QLabel>(frame, "lblLocation");
  c.txtStartX = Named<QLineEdit>(frame, "txtStartX");
  c.txtStartY = Named<QLineEdit>(frame, "txtStartY");
  c.Label15 = Named<QLabel>(frame, "Label15");
  c.txtSizeX = Named<QLineEdit>(frame, "txtSizeX");
  c.txtSizeY = Named<QLineEdit>(frame, "txtSizeY");
  c.lblRotation = Named<QLabel>(frame, "lblRotation");
  c.cmbRotation = Named<QComboBox>(frame, "cmbRotation");
  c.lblRotationUnit = Named<QLabel>(frame, "lblRotationUnit");
  c.units = {UnitLabel(frame, 4), UnitLabel(frame, 5)};
  for (QLineEdit* box : {c.txtStartX, c.txtStartY, c.txtSizeX, c.txtSizeY}) SizeForCharacters(box, kLengthChars);
  c.txtSizeY->setEnabled(false);
  auto* location = new QGridLayout(frame);
  location->addWidget(c.lblLocation, 0, 0, 1, 4);
  location->addWidget(c.txtStartX, 1, 0);
  location->addWidget(c.txtStartY, 1, 1);
  location->addWidget(c.units[0], 1, 2);
  location->addWidget(c.Label15, 2, 0, 1, 4);
  location->addWidget(c.txtSizeX, 3, 0);
  location->addWidget(c.txtSizeY, 3, 1);
  location->addWidget(c.units[1], 3, 2);
  location->addWidget(c.lblRotation, 4, 0);
  location->addWidget(c.cmbRotation, 4, 1);
  location->addWidget(c.lblRotationUnit, 4, 2);

  c.lblComment = Named<QLabel>(page, "lblComment");
  c.txtComment = Named<QLineEdit>(page, "txtComment");
  c.lblComm = Named<QLabel>(page, "lblComm");
  c.txtCom = Named<QLineEdit>(page, "txtCom");
  c.chkLinkSrc = Named<QCheckBox>(page, "chkLinkSrc");
  c.column = new QVBoxLayout;
  c.column->addWidget(inputMethod);
  c.column->addWidget(frame);
  auto* names = new QGridLayout;
  names->addWidget(c.lblComment, 0, 0);
  names->addWidget(c.txtComment, 0, 1);
  names->addWidget(c.lblComm, 1, 0);
  names->addWidget(c.txtCom, 1, 1);
  c.column->addLayout(names);
  c.column->addWidget(c.chkLinkSrc);
  c.column->addStretch(1);
  return c;
}

DialogButtons BuildDialogButtons(QDialog* dialog, QTabWidget* tabs) {
  DialogButtons b{};
  b.btnOK = Named<QPushButton>(dialog, "btnOK");
  b.btnOK->setText(QStringLiteral("OK"));
  b.btnOK->setDefault(true);
  b.btnCancel = Named<QPushButton>(dialog, "btnCancel");
  b.btnCancel->setAutoDefault(false);
  b.StatusBar1 = Named<QStatusBar>(dialog, "StatusBar1");
  b.StatusBar1->setSizeGripEnabled(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(b.btnOK);
  buttons->addWidget(b.btnCancel);
  auto* layout = new QVBoxLayout(dialog);
  layout->addWidget(tabs);
  layout->addLayout(buttons);
  layout->addWidget(b.StatusBar1);
  return b;
}

}  // namespace qlt
