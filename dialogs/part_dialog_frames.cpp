/*
 * Builds the controls the part dialogs share as named widgets and arranges them in grid and box
 * layouts. Each builder returns a struct of pointers for the dialog to keep; the widgets are
 * parented to the given frame, page or dialog. BuildDataPageControls starts from
 * BuildLocationFrame and returns a column layout, which LayOutDataPage later places in the data
 * frame. BuildDialogButtons stacks the content, the buttons and the status bar.
 */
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

// The start and size boxes are each sized to hold seven characters.
constexpr int kLengthChars = 7;

}  // namespace

LocationControls BuildLocationFrame(QWidget* parent, int firstUnit, bool withRotation) {
  // Value-initialising the struct leaves its pointers null, so the rotation members stay null when
  // withRotation is false.
  LocationControls c{};
  c.framLocation = Named<QGroupBox>(parent, "framLocation");
  QGroupBox* frame = c.framLocation;
  c.lblLocation = Named<QLabel>(frame, "lblLocation");
  c.txtStartX = Named<QLineEdit>(frame, "txtStartX");
  c.lblLocation2 = Named<QLabel>(frame, "lblLocation2");
  c.txtStartY = Named<QLineEdit>(frame, "txtStartY");
  c.Label15 = Named<QLabel>(frame, "Label15");
  c.txtSizeX = Named<QLineEdit>(frame, "txtSizeX");
  c.lblLocation4 = Named<QLabel>(frame, "lblLocation4");
  c.txtSizeY = Named<QLineEdit>(frame, "txtSizeY");
  // The data page passes 4 here, which gives the unit labels 4 and 5.
  c.units = {UnitLabel(frame, firstUnit), UnitLabel(frame, firstUnit + 1)};
  for (QLabel* times : {c.lblLocation2, c.lblLocation4}) times->setText(QStringLiteral("x"));
  for (QLineEdit* box : {c.txtStartX, c.txtStartY, c.txtSizeX, c.txtSizeY}) SizeForCharacters(box, kLengthChars);
  auto* location = new QGridLayout(frame);
  // The grid reads: a caption spanning row 0, then X "x" Y with its unit in row 1, the size
  // caption in row 2, and width "x" height with its unit in row 3. The stretch on column 4 keeps
  // everything packed to the left.
  location->addWidget(c.lblLocation, 0, 0, 1, 5);
  location->addWidget(c.txtStartX, 1, 0);
  location->addWidget(c.lblLocation2, 1, 1);
  location->addWidget(c.txtStartY, 1, 2);
  location->addWidget(c.units[0], 1, 3);
  location->addWidget(c.Label15, 2, 0, 1, 5);
  location->addWidget(c.txtSizeX, 3, 0);
  location->addWidget(c.lblLocation4, 3, 1);
  location->addWidget(c.txtSizeY, 3, 2);
  location->addWidget(c.units[1], 3, 3);
  location->setColumnStretch(4, 1);
  if (withRotation) {
    c.lblRotation = Named<QLabel>(frame, "lblRotation");
    c.cmbRotation = Named<QComboBox>(frame, "cmbRotation");
    c.lblRotationUnit = Named<QLabel>(frame, "lblRotationUnit");
    location->addWidget(c.lblRotation, 4, 0);
    // The rotation list sits in column 2, under the Y and height boxes.
    location->addWidget(c.cmbRotation, 4, 2);
    location->addWidget(c.lblRotationUnit, 4, 3);
  }
  return c;
}

DataPageControls BuildDataPageControls(QWidget* page, QGroupBox* inputMethod) {
  DataPageControls c{};
  // This copies the location fields into the base part of c.
  static_cast<LocationControls&>(c) = BuildLocationFrame(page, 4, true);
  QGroupBox* frame = c.framLocation;
  // The height box is disabled on the data page, so it cannot be typed into there.
  c.txtSizeY->setEnabled(false);

  c.lblComment = Named<QLabel>(page, "lblComment");
  c.txtComment = Named<QLineEdit>(page, "txtComment");
  c.lblComm = Named<QLabel>(page, "lblComm");
  c.txtCom = Named<QLineEdit>(page, "txtCom");
  c.chkLinkSrc = Named<QCheckBox>(page, "chkLinkSrc");
  // The column is made without a parent. It gets one only when LayOutDataPage adds it to the
  // frame's layout, so that call has to follow.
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

void LayOutDataPage(QWidget* page, QFrame* frame, const DataPageControls& controls,
                    std::initializer_list<QWidget*> right) {
  auto* rightColumn = new QVBoxLayout;
  for (QWidget* control : right) rightColumn->addWidget(control);
  rightColumn->addStretch(1);
  auto* columns = new QHBoxLayout(frame);
  columns->addLayout(controls.column);
  // Stretch 1 gives any extra width to the right column, and the shared left column keeps its
  // natural width.
  columns->addLayout(rightColumn, 1);
  auto* pageLayout = new QVBoxLayout(page);
  pageLayout->addWidget(frame);
}

std::pair<QLabel*, QLineEdit*> BuildLinkSourceBox(QWidget* dataFrame) {
  auto* caption = Named<QLabel>(dataFrame, "lblLinkSrc");
  auto* box = Named<QLineEdit>(dataFrame, "txtLinkSrc");
  // The box only shows the name and cannot be edited.
  box->setEnabled(false);
  caption->hide();
  box->hide();
  return {caption, box};
}

DialogButtons BuildDialogButtons(QDialog* dialog, QWidget* content, bool withStatusBar) {
  DialogButtons b{};
  b.btnOK = Named<QPushButton>(dialog, "btnOK");
  b.btnOK->setText(QStringLiteral("OK"));
  // Enter triggers OK. Cancel has auto-default off, so giving it focus does not make it the
  // default button.
  b.btnOK->setDefault(true);
  b.btnCancel = Named<QPushButton>(dialog, "btnCancel");
  b.btnCancel->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(b.btnOK);
  buttons->addWidget(b.btnCancel);
  auto* layout = new QVBoxLayout(dialog);
  layout->addWidget(content);
  layout->addLayout(buttons);
  if (withStatusBar) {
    b.StatusBar1 = Named<QStatusBar>(dialog, "StatusBar1");
    b.StatusBar1->setSizeGripEnabled(false);
    layout->addWidget(b.StatusBar1);
  }
  return b;
}

}  // namespace qlt
