// The GS1 DataBar fields of the barcode dialog: the clamp of module width, separator and
// composite heights, segments and bar height, and what the composite choice changes.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "content/linked_data.h"
#include "dialogs/link_frame.h"
#include "dialogs/field_filter.h"
#include "dialogs/numbering_frame.h"
#include "dialogs/part_form.h"
#include "symbology/barcode_settings.h"
#include "tests/dialogs/barcode_fixture.h"

namespace qlt::test {
namespace {

using namespace Qt::StringLiterals;

using BarcodeDataBarTest = BarcodeFixture;

// Checks the GS1 DataBar controls of BarcodePartDialog. Leaving a field clamps module width,
// separator height, composite height and segment count against one another. Bar height is held
// between a floor derived from the module width and 999, for DataBar types only. The composite
// choice changes the height fields, the numbering frame, the link rows and the data length. Types
// are chosen by number: 27 takes segments, while 22 and 24 show the composite and separator
// fields.
TEST_F(BarcodeDataBarTest, FieldsStayWithinTheBoundsOfTheType) {
  struct Case {
    const char* name;
    int composite;
    const char* width;
    const char* separator;
    const char* compositeHeight;
    const char* segments;
    const char* expected[4];  // width, separator, composite height, segments
  };
  // The separator is held between one and two module widths and the composite between two and
  // three: with width 5, that is 5 to 10 and 10 to 15. A width of 60 lowered to 50 raises the
  // separator to 50 and the composite to 100. Segments are even, from 2 to 22, and at least 4 with
  // a composite.
  const Case cases[] = {
      {"wide modules are lowered to 50", 0, "60", "5", "10", "22", {"50", "50", "100", "22"}},
      {"a separator below the module is raised", 0, "5", "3", "10", "22", {"5", "5", "10", "22"}},
      {"a separator above two modules is lowered", 0, "5", "12", "10", "22", {"5", "10", "10", "22"}},
      {"a composite below two modules is raised", 0, "5", "5", "8", "22", {"5", "5", "10", "22"}},
      {"a composite above three modules is lowered", 0, "5", "5", "20", "22", {"5", "5", "15", "22"}},
      {"odd segments go down", 0, "5", "5", "10", "5", {"5", "5", "10", "4"}},
      {"too few segments", 0, "5", "5", "10", "1", {"5", "5", "10", "2"}},
      {"too many segments", 0, "5", "5", "10", "23", {"5", "5", "10", "22"}},
      {"a composite needs four segments", 1, "5", "5", "10", "3", {"5", "5", "10", "4"}},
  };
  BarcodePartDialog dialog;
  dialog.Load(doc, -1);
  ChooseType(dialog, 27);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialog.cmbRSSCom->setCurrentIndex(c.composite);
    dialog.txtRSS_Sep_H->setText(QString::fromLatin1(c.separator));
    dialog.txtRSS_Com_H->setText(QString::fromLatin1(c.compositeHeight));
    dialog.txtRSS_Seg->setText(QString::fromLatin1(c.segments));
    // The width is written last, and one leave of the segment box corrects all four fields at
    // once.
    dialog.txtRSS_W->setText(QString::fromLatin1(c.width));
    Leave(dialog.txtRSS_Seg);
    EXPECT_EQ(dialog.txtRSS_W->text(), QString::fromLatin1(c.expected[0]));
    EXPECT_EQ(dialog.txtRSS_Sep_H->text(), QString::fromLatin1(c.expected[1]));
    EXPECT_EQ(dialog.txtRSS_Com_H->text(), QString::fromLatin1(c.expected[2]));
    EXPECT_EQ(dialog.txtRSS_Seg->text(), QString::fromLatin1(c.expected[3]));
  }
  dialog.txtRSS_W->clear();
  // Clearing the width sets 1 at once, with no leave needed; one dot at 300 dpi is 25.4 / 300 =
  // 0.0847, shown as 0.085.
  EXPECT_EQ(dialog.txtRSS_W->text(), u"1"_s) << "an empty module width is one dot at once";
  EXPECT_EQ(dialog.lblRssDot[0]->text(), u"dot"_s);
  EXPECT_EQ(dialog.lblRSS_W->text(), u"0.085"_s);
}

TEST_F(BarcodeDataBarTest, BarHeightBetweenTheStandardHeightAnd999) {
  BarcodePartDialog dialog;
  dialog.Load(doc, -1);
  ChooseType(dialog, 22);
  dialog.txtRSS_W->setText(u"2"_s);
  dialog.txtBarHeight->setText(u"0.1"_s);
  Leave(dialog.txtBarHeight);
  // With a module width of 2, the floor is 33 modules = 66 dots, and 66 × 25.4 / 300 = 5.588.
  EXPECT_EQ(dialog.txtBarHeight->text(), u"5.588"_s) << "66 dots at 300 dpi";
  dialog.txtBarHeight->setText(u"1200"_s);
  Leave(dialog.txtBarHeight);
  EXPECT_EQ(dialog.txtBarHeight->text(), u"999"_s);
  // Type 8 is not DataBar, so 1200 stays unclamped.
  ChooseType(dialog, 8);
  dialog.txtBarHeight->setText(u"1200"_s);
  Leave(dialog.txtBarHeight);
  EXPECT_EQ(dialog.txtBarHeight->text(), u"1200"_s) << "other types keep it";
}

TEST_F(BarcodeDataBarTest, CompositeChoice) {
  PartsRec source = MakePart(PartKind::kText, u"SRC"_s);
  SetFixedLines(source, {u"12"_s});
  source.iLinkSource = 1;
  // A text part named SRC, marked as a link source, gives cmbLinkName an entry at index 1.
  AppendPart(doc, source);
  BarcodePartDialog dialog;
  dialog.Load(doc, -1);
  ChooseType(dialog, 22);
  dialog.numbering->chkNubering->setChecked(true);
  dialog.link->TabLink->select(0);
  dialog.link->cmbLinkName->setCurrentIndex(1);
  ASSERT_EQ(dialog.linkTable()[0].sSrcName, u"SRC"_s);
  // Turning the composite on shows both height fields, unchecks and disables numbering, empties
  // the link rows and raises the data length to 50.
  dialog.cmbRSSCom->setCurrentIndex(1);
  EXPECT_TRUE(IsShownFlag(dialog.txtRSS_Com_H));
  EXPECT_TRUE(IsShownFlag(dialog.txtRSS_Sep_H));
  EXPECT_FALSE(dialog.numbering->chkNubering->isChecked());
  EXPECT_FALSE(IsEnabledFlag(dialog.numbering));
  EXPECT_EQ(dialog.linkTable()[0].sSrcName, QString()) << "the link rows are emptied";
  EXPECT_EQ(Filter(dialog.txtData).maxLength(), 50) << "56 characters, held to the stored field";
  dialog.cmbRSSCom->setCurrentIndex(0);
  EXPECT_FALSE(IsShownFlag(dialog.txtRSS_Com_H));
  EXPECT_FALSE(IsShownFlag(dialog.txtRSS_Sep_H));
  EXPECT_TRUE(IsEnabledFlag(dialog.numbering));
  // With the composite off, the data box goes back to 13 characters.
  EXPECT_EQ(Filter(dialog.txtData).maxLength(), 13);
  ChooseType(dialog, 24);
  EXPECT_TRUE(IsShownFlag(dialog.txtRSS_Sep_H)) << "stacked symbols keep their separator";
}

}  // namespace
}  // namespace qlt::test
