/*
 * Keeps the shared font fields in step and builds the size controls. A row change in a list copies
 * its entry into its box. A height row change picks the same row in the width list, which then
 * fills the width box through its own connection. Each change of the height text updates the
 * height label and rewrites the width box, whose own textChanged then refreshes the width label.
 */
#include "dialogs/font_fields.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "dialogs/dialog_controls.h"
#include "dialogs/part_lengths.h"

namespace qlt {

namespace {

// A click in the list copies the entry into the box.
void CopyChoice(QListWidget* list, QLineEdit* box) {
  // A row of -1 (no current entry) leaves the box's text as it is.
  QObject::connect(list, &QListWidget::currentRowChanged, box, [list, box] {
    if (QListWidgetItem* item = list->currentItem()) box->setText(item->text());
  });
}

}  // namespace

void ConnectFontFields(const FontFields& f) {
  CopyChoice(f.lstFontName, f.txtFontName);
  CopyChoice(f.lstFontSizeY, f.txtFontSizeY);
  CopyChoice(f.lstFontSizeX, f.txtFontSizeX);
  // Row -1 is skipped, so clearing the height list never clears the width list's choice.
  QObject::connect(f.lstFontSizeY, &QListWidget::currentRowChanged, f.lstFontSizeX, [f](int row) {
    if (row >= 0) f.lstFontSizeX->setCurrentRow(row);
  });
  QObject::connect(f.txtFontSizeY, &QLineEdit::textChanged, f.lblFontHeight, [f] {
    f.lblFontHeight->setText(PointsShownText(f.txtFontSizeY->text()));
    f.txtFontSizeX->setText(f.txtFontSizeY->text());
  });
  QObject::connect(f.txtFontSizeX, &QLineEdit::textChanged, f.lblFontWidth,
                   [f] { f.lblFontWidth->setText(PointsShownText(f.txtFontSizeX->text())); });
  // Checking copies the height into the width; unchecking writes "0" and hides the frame together
  // with every control parented to it.
  QObject::connect(f.chkFont_W, &QCheckBox::toggled, f.framText_W, [f](bool set) {
    f.framText_W->setVisible(set);
    f.txtFontSizeX->setText(set ? f.txtFontSizeY->text() : QStringLiteral("0"));
  });
}

FontSizeControls BuildFontSizeControls(QWidget* parent, int sizeListPixels) {
  FontSizeControls c{};
  c.lblFontSizeY = Named<QLabel>(parent, "lblFontSizeY");
  c.txtFontSizeY = Named<QLineEdit>(parent, "txtFontSizeY");
  c.lstFontSizeY = ListBox(parent, "lstFontSizeY", sizeListPixels);
  c.Label18 = Named<QLabel>(parent, "Label18");
  c.Label18->setText(QStringLiteral("Point"));
  c.lblFontHeight = ValueLabel(parent, QStringLiteral("lblFontHeight"));
  c.chkFont_W = Named<QCheckBox>(parent, "chkFont_W");
  c.framText_W = Named<QFrame>(parent, "framText_W");
  // The width box, list, caption and label are children of framText_W, so hiding the frame hides
  // them all.
  c.txtFontSizeX = Named<QLineEdit>(c.framText_W, "txtFontSizeX");
  c.lstFontSizeX = ListBox(c.framText_W, "lstFontSizeX", sizeListPixels);
  c.Label19 = Named<QLabel>(c.framText_W, "Label19");
  c.Label19->setText(QStringLiteral("Point"));
  c.lblFontWidth = ValueLabel(c.framText_W, QStringLiteral("lblFontWidth"));
  c.heightUnit = UnitLabel(parent, 0);
  c.widthUnit = UnitLabel(c.framText_W, 1);
  return c;
}

}  // namespace qlt
