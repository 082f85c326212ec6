// Style, font and size of the selected parts from the text-format tool bar.

#include "editor/commands/text_format.h"
#include "tests/editor/commands/command_fixture.h"

namespace qlt::test {
namespace {

using TextFormatTest = CommandTest;

// Each click passes both tool states at once, so the style follows the pair: bold with italic
// gives kBoldItalic, and turning italic off again gives kBold.
TEST_F(TextFormatTest, TheToolsGiveTheStyleSequence) {
  struct Click {
    const char* name;
    bool bold;
    bool italic;
    int16_t style;
  };
  const Click clicks[] = {
      {"bold on", true, false, TextStyle::kBold},
      {"italic on", true, true, TextStyle::kBoldItalic},
      {"italic off", true, false, TextStyle::kBold},
      {"bold off", false, false, TextStyle::kRegular},
      {"italic alone", false, true, TextStyle::kItalic},
  };
  AppendPart(doc, MakePart(PartKind::kText, QStringLiteral("T")));
  Select({0});
  for (const Click& click : clicks) {
    SCOPED_TRACE(click.name);
    ChangeStyle(window, StyleOfTools(click.bold, click.italic));
    EXPECT_EQ(doc.part(0).iFontStyle, click.style);
  }
}

// Part 0 is a barcode and part 1 is locked, yet both take the font; part 2 stays unselected.
TEST_F(TextFormatTest, EverySelectedPartTakesTheFontLockedOrNotWithAnUndoStepEach) {
  AppendPart(doc, MakePart(PartKind::kBarcode, QStringLiteral("B")));
  AppendPart(doc, MakePart(PartKind::kText, QStringLiteral("T"), 1));
  AppendPart(doc, MakePart(PartKind::kText, QStringLiteral("U"), 2));
  // Locking with kNoStep adds no undo step, so the two steps counted later come from the font
  // alone.
  doc.editPart(1, UndoChoice::kNoStep, [](PartsRec& part) { part.iLock = 1; });
  Select({0, 1});
  SetActBarFont(window, QStringLiteral("ＭＳ 明朝"));
  EXPECT_EQ(doc.part(0).sFontName, QStringLiteral("ＭＳ 明朝"));
  EXPECT_EQ(doc.part(1).sFontName, QStringLiteral("ＭＳ 明朝"));
  EXPECT_TRUE(doc.part(2).sFontName.isEmpty());
  EXPECT_EQ(UndoStepCount(), 2);
  // The parts changed, and part 2, which lies where they do: their erasing takes it off too.
  EXPECT_EQ(FakeCommandWindow::Flagged(window.redrawn), (std::vector<int16_t>{0, 1, 2}));
  // Nothing is sized again.
  EXPECT_DOUBLE_EQ(doc.part(1).dSize_W, 100);
}

// Setting a size puts 12 into the height, zeroes the stored width of 8 and clears the flag that
// held it.
TEST_F(TextFormatTest, TheSizeClearsASetWidth) {
  PartsRec text = MakePart(PartKind::kText, QStringLiteral("T"));
  text.iFontWidthSet = 1;
  text.dFontSize_X = 8;
  text.dFontSize_Y = 9;
  AppendPart(doc, text);
  Select({0});
  SetActBarFontSize(window, 12);
  EXPECT_EQ(doc.part(0).iFontWidthSet, 0);
  EXPECT_DOUBLE_EQ(doc.part(0).dFontSize_X, 0);
  EXPECT_DOUBLE_EQ(doc.part(0).dFontSize_Y, 12);
}

// Three selected parts give three steps; each undo restores one part, starting from part 2.
TEST_F(TextFormatTest, UndoRestoresOnePartAStepTheHighestNumberFirst) {
  AddParts(3, PartKind::kText);
  Select({0, 1, 2});
  ChangeStyle(window, TextStyle::kItalic);
  history.undo();
  EXPECT_EQ(doc.part(2).iFontStyle, TextStyle::kRegular);
  EXPECT_EQ(doc.part(1).iFontStyle, TextStyle::kItalic);
  history.undo();
  EXPECT_EQ(doc.part(1).iFontStyle, TextStyle::kRegular);
  EXPECT_EQ(doc.part(0).iFontStyle, TextStyle::kItalic);
  history.undo();
  EXPECT_EQ(doc.part(0).iFontStyle, TextStyle::kRegular);
}

}  // namespace
}  // namespace qlt::test
