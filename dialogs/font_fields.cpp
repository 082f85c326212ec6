#include "dialogs/font_fields.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "dialogs/part_lengths.h"

namespace qlt {

namespace {

// A click in the list copies the entry into the box.
void CopyChoice(QListWidget* list, QLineEdit* box) {
  QObject::connect(list, &QListWidget::currentRowChanged, box, [list, box] {
    if (QListWidgetItem* item = list->currentItem()) box->setText(item->text());
  });
}

}  // namespace

void ConnectFontFields(const FontFields& f) {
  CopyChoice(f.lstFontName, f.txtFontName);
  CopyChoice(f.lstFontSizeY, f.txtFontSizeY);
  CopyChoice(f.lstFontSizeX, f.txtFontSizeX);
  QObject::connect(f.lstFontSizeY, &QListWidget::currentRowChanged, f.lstFontSizeX, [f](int row) {
    if (row >= 0) f.lstFontSizeX->setCurrentRow(row);
  });
  QObject::connect(f.txtFontSizeY, &QLineEdit::textChanged, f.lblFontHeight, [f] {
    f.lblFontHeight->setText(PointsShownText(f.txtFontSizeY->text()));
    f.txtFontSizeX->setText(f.txtFontSizeY->text());
  });
  QObject::connect(f.txtFontSizeX, &QLineEdit::textChanged, f.lblFontWidth,
                   [f] { f.lblFontWidth->setText(PointsShownText(f.txtFontSizeX->text())); });
  QObject::connect(f.chkFont_W, &QCheckBox::toggled, f.framText_W, [f](bool set) {
    f.framText_W->setVisible(set);
    f.txtFontSizeX->setText(set ? f.txtFontSizeY->text() : QStringLiteral("0"));
  });
}

}  // namespace qlt
