// The position and size boxes of the 2D-code, line, box and circle, and image dialogs: the clamp
// that keeps a position on the canvas, which boxes it holds in each dialog, and the keys they
// take.

#include <QLineEdit>
#include <QTabWidget>
#include <functional>
#include <memory>

#include "dialogs/bar2d_dialog.h"
#include "dialogs/common_fields.h"
#include "dialogs/draw_dialog.h"
#include "dialogs/image_dialog.h"
#include "dialogs/line_dialog.h"
#include "tests/dialogs/part_dialog_fixture.h"
#include "tests/support/document_parts.h"

namespace qlt::test {
namespace {

using namespace Qt::StringLiterals;

using PositionFieldsTest = PartDialogFixture;

TEST_F(PositionFieldsTest, PositionsPastTheCanvasComeBackOntoIt) {
  struct Case {
    const char* name;
    int16_t unit;
    int16_t zoom;
    QSizeF canvas;
    Axis axis;
    QString typed;
    QString shown;
  };
  // Malformed or empty text comes back as "0.00"; a whole or negative number keeps its form; the Y
  // cases show that the axis picks which canvas dimension bounds the value.
  const Case cases[] = {
      {"empty", 0, 100, {15680, 15680}, Axis::kX, u""_s, u"0.00"_s},
      {"two points", 0, 100, {15680, 15680}, Axis::kX, u"12.5.3"_s, u"0.00"_s},
      {"a lone point", 0, 100, {15680, 15680}, Axis::kX, u"."_s, u"0.00"_s},
      {"inside at 100 %", 0, 100, {15680, 15680}, Axis::kX, u"276.40"_s, u"276.40"_s},
      {"past the edge at 100 %", 0, 100, {15680, 15680}, Axis::kX, u"276.60"_s, u"273.812022"_s},
      {"inside at 200 %", 0, 200, {9280, 9280}, Axis::kX, u"163.00"_s, u"163.00"_s},
      {"past the edge at 200 %", 0, 200, {9280, 9280}, Axis::kX, u"163.80"_s, u"162.052011"_s},
      {"down the canvas", 0, 100, {99999, 15680}, Axis::kY, u"276.60"_s, u"273.812022"_s},
      {"across is not down", 0, 100, {15680, 99999}, Axis::kY, u"276.60"_s, u"276.60"_s},
      {"a whole number keeps its form", 0, 100, {15680, 15680}, Axis::kX, u"7"_s, u"7"_s},
      {"a negative number passes", 0, 100, {15680, 15680}, Axis::kX, u"-5"_s, u"-5"_s},
      {"inches", 1, 100, {15680, 15680}, Axis::kX, u"11"_s, u"10.7800011"_s},
  };
  // UnitFlag is a global and the zoom lives in the fixture's document, so each case sets unit,
  // zoom and canvas before clamping a fresh QLineEdit.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UnitFlag = c.unit;
    doc.setZoomRate(c.zoom);
    window.canvas = c.canvas;
    QLineEdit box;
    box.setText(c.typed);
    ClampPositionField(&box, c.axis);
    EXPECT_EQ(box.text(), c.shown);
  }
}

TEST_F(PositionFieldsTest, EachDialogClampsItsPositionsAndTakesDigitsAndPoints) {
  const int16_t line = AppendPart(doc, MakePart(PartKind::kLine, u"LINE"_s, 0, 100, 100, 500, 0));
  const int16_t box = AppendPart(doc, MakePart(PartKind::kBox, u"BOX"_s, 1, 100, 100, 500, 500));
  window.canvas = {14400, 14400};
  struct Field {
    const char* name;
    bool clamped;
  };
  struct Dialog {
    const char* name;
    std::function<std::unique_ptr<QDialog>()> open;
    std::vector<Field> fields;
  };
  // Each factory returns a unique_ptr<QDialog>, so dialogs of different types fit one table and
  // are destroyed after their fields are checked.
  const Dialog dialogs[] = {
      {"2D code",
       [this] {
         auto dialog = std::make_unique<Bar2DPartDialog>();
         dialog->Load(doc, -1);
         // The 2D-code dialog's position boxes are on page 1.
         dialog->tabParts->setCurrentIndex(1);
         return std::unique_ptr<QDialog>(std::move(dialog));
       },
       {{"txtStartX", true}, {"txtStartY", true}}},
      {"box",
       [this, box] {
         auto dialog = std::make_unique<DrawPartDialog>();
         dialog->Load(doc, box);
         return std::unique_ptr<QDialog>(std::move(dialog));
       },
       {{"txtStartX", true}, {"txtStartY", true}, {"txtSizeX", false}, {"txtSizeY", false}}},
      {"line",
       [this, line] {
         auto dialog = std::make_unique<LinePartDialog>();
         dialog->Load(doc, line);
         return std::unique_ptr<QDialog>(std::move(dialog));
       },
       {{"txtDrawStartX", true}, {"txtDrawStartY", true}, {"txtDrawSizeX", true}, {"txtDrawSizeY", true}}},
      {"image",
       [this] {
         auto dialog = std::make_unique<ImagePartDialog>();
         dialog->Load(doc, -1);
         return std::unique_ptr<QDialog>(std::move(dialog));
       },
       {{"txtStartX", true}, {"txtStartY", true}, {"txtSizeX", false}, {"txtSizeY", false}}},
  };
  for (const Dialog& d : dialogs) {
    const std::unique_ptr<QDialog> dialog = d.open();
    for (const Field& f : d.fields) {
      SCOPED_TRACE(std::string(d.name) + " " + f.name);
      // Fields are found by object name; the ASSERT stops this field if the name is absent.
      auto* field = dialog->findChild<QLineEdit*>(QString::fromLatin1(f.name));
      ASSERT_NE(field, nullptr);
      field->clear();
      // The box's key filter drops the letter, minus and comma, so "2a-,5.5" becomes "25.5".
      Type(field, u"2a-,5.5"_s);
      EXPECT_EQ(field->text(), u"25.5"_s) << "letters, minus and comma refused";
      // setText skips the key filter; leaving the box is what applies the clamp, and unclamped
      // size boxes keep 300.
      field->setText(u"300"_s);
      Leave(field);
      EXPECT_EQ(field->text(), f.clamped ? u"251.46"_s : u"300"_s);
    }
  }
  // The 2D code's size boxes are disabled, which is why its table row lists only the start boxes.
  Bar2DPartDialog symbol;
  symbol.Load(doc, -1);
  EXPECT_FALSE(symbol.txtSizeX->isEnabled());
  EXPECT_FALSE(symbol.txtSizeY->isEnabled());
}

}  // namespace
}  // namespace qlt::test
