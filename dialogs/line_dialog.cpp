/*
 * The line part dialog, built on GraphicPartDialog. The constructor lays out four coordinate boxes
 * with unit labels in Frame1, then places the base's frame, line colour row, lock and no-print
 * boxes and the hidden colour caption before finishing the layout. The class adds its captions,
 * the axis each coordinate box is clamped against, and an Escape key that does nothing.
 */
#include "dialogs/line_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "core/part_kind_names.h"
#include "core/parts_rec.h"
#include "dialogs/colour_label.h"
#include "dialogs/colour_picker.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/modal_runner.h"

namespace qlt {

namespace {

// The width of each coordinate box, in characters.
constexpr int kPointChars = 7;

constexpr CaptionRow kCaptions[] = {
    {"Frame1", "印字位置", u"Position"},
    {"Label8", "開始座標\u3000Ｘ", u"Start Position X"},
    {"Label9", "開始座標\u3000Ｙ", u"Start Position Y"},
    {"Label7", "終了座標\u3000Ｘ", u"End Position X"},
    {"Label10", "終了座標\u3000Ｙ", u"End Position Y"},
};

}  // namespace

LinePartDialog::LinePartDialog(QWidget* parent) : GraphicPartDialog("dlgLine", 4, 2, parent) {
  auto* content = new QWidget(this);
  Frame1 = Named<QGroupBox>(content, "Frame1");
  auto* points = new QGridLayout(Frame1);
  // Each row pairs a caption name with its box name; the end point's boxes are named txtDrawSize
  // but are captioned as end coordinates.
  const std::array<std::pair<const char*, const char*>, 4> rows = {
      {{"Label8", "txtDrawStartX"}, {"Label9", "txtDrawStartY"}, {"Label7", "txtDrawSizeX"}, {"Label10", "txtDrawSizeY"}}};
  std::array<QLineEdit*, 4> boxes{};
  for (int row = 0; row < 4; ++row) {
    const auto r = static_cast<std::size_t>(row);
    points->addWidget(Named<QLabel>(Frame1, rows[r].first), row, 0);
    boxes[r] = Named<QLineEdit>(Frame1, rows[r].second);
    SizeForCharacters(boxes[r], kPointChars);
    points->addWidget(boxes[r], row, 1);
    // Column 2 holds the unit label for each row, and column 3 takes the spare width.
    points->addWidget(UnitLabel(Frame1, row), row, 2);
  }
  points->setColumnStretch(3, 1);
  txtDrawStartX = boxes[0];
  txtDrawStartY = boxes[1];
  txtDrawSizeX = boxes[2];
  txtDrawSizeY = boxes[3];
  lineColourCaption->hide();

  auto* grid = new QGridLayout(content);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(Frame1, 0, 0, 1, 2);
  grid->addWidget(Frame2, 1, 0, 1, 2);
  auto* lineColour = new QHBoxLayout;
  lineColour->addWidget(lblLineColor, 1);
  lineColour->addWidget(Picture1);
  grid->addLayout(lineColour, 2, 0, 1, 2);
  grid->addWidget(chkRock, 3, 0);
  grid->addWidget(chkPrint, 3, 1);
  grid->addWidget(lineColourCaption, 4, 0);
  finishLayout(content);
}

// The base's shared captions are applied first, then the title and this dialog's own captions.
void LinePartDialog::SetCaptions(int16_t lang) {
  SetSharedCaptions(lang);
  setWindowTitle(PartKindName(PartKind::kLine, lang));
  ApplyCaptions(this, kCaptions, lang);
}

// Both the start and the end points are clamped: the X boxes against the X axis and the Y boxes
// against the Y axis.
std::vector<std::pair<QLineEdit*, Axis>> LinePartDialog::clampedFields() const {
  return {{txtDrawStartX, Axis::kX}, {txtDrawStartY, Axis::kY}, {txtDrawSizeX, Axis::kX}, {txtDrawSizeY, Axis::kY}};
}

void LinePartDialog::keyPressEvent(QKeyEvent* event) {
  // Escape leaves the dialog open; only the Cancel button closes it.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  GraphicPartDialog::keyPressEvent(event);
}

void StartLinePartsDisp(Document& doc, int16_t iPartsNum) {
  LinePartDialog dialog;
  dialog.Load(doc, iPartsNum);
  RunModal(dialog);
}

}  // namespace qlt
