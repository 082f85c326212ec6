#include <gtest/gtest.h>

#include "content/text_drawing.h"
#include "content/text_layout.h"
#include "content/text_lines.h"
#include "core/document.h"
#include "core/globals.h"
#include "symbology/check_characters.h"
#include "tests/content/text_part_lines.h"
#include "tests/content/recording_text_engine.h"
#include "tests/support/document_parts.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGlobals();
    doc_.grow(2);
    test::EditPart(doc_, 0, [&](PartsRec& p) { p.iKind = PartKind::kText; });
  }
  void TearDown() override { ResetGlobals(); }

  const PartsRec& part() const { return doc_.part(0); }

  Document doc_;
  // A 300-dpi printer (4.8 twips per pixel) and a 96-dpi screen picture.
  const DeviceContext printer_ = PrinterContext(nullptr, 300, 300);
  const DeviceContext screen_{nullptr, 15.0f, 15.0f};
  test::RecordingTextEngine engine_;
};

TEST_F(TextLayoutTest, StyleCodesAndEscapements) {
  const std::pair<int16_t, int16_t> styles[] = {{0, 0}, {1, 1}, {2, 8}, {3, 9}, {4, 0}, {-1, 0}};
  for (const auto& [style, code] : styles) EXPECT_EQ(TextStyleCode(style), code) << style;
  const std::pair<int16_t, int32_t> turns[] = {{0, 0}, {90, 2700}, {180, 1800}, {270, 900}, {45, 0}};
  for (const auto& [rotation, escapement] : turns) EXPECT_EQ(TextEscapement(rotation), escapement) << rotation;
}

TEST_F(TextLayoutTest, HorizontalOffsetByAlignmentAndSlant) {
  struct Case {
    int16_t align;
    uint8_t slantMode;
    int16_t style;
    int32_t chars;
    double textWidth;
    double offset;  // in a frame of 100 along the text
  };
  const Case cases[] = {
      {0, 0, 0, 3, 40, 0},     {1, 0, 0, 3, 40, 60},    {2, 0, 0, 3, 40, 30},
      {3, 0, 0, 3, 40, 0},     {3, 0, 0, 1, 40, 30},    // a justified single character is centred
      {1, 1, 0, 3, 40, 55},    {1, 2, 0, 3, 40, 56},    // regular: 5 %, reduced 4 %
      {1, 2, 1, 3, 40, 54},    {2, 1, 3, 3, 40, 25},    // bold 6 %, bold italic 10 %
      {1, 1, 7, 3, 40, 55},    {1, 0, 0, 3, 130, -30},  // an unknown style slants as regular; too wide
      {2, 0, 0, 3, 130, -15},  {5, 0, 0, 3, 40, 0},
  };
  for (const Case& c : cases) {
    test::EditPart(doc_, 0, [&](PartsRec& p) {
      p.iAlign_LR = c.align;
      p.bSlantMode = c.slantMode;
      p.iFontStyle = c.style;
    });
    EXPECT_DOUBLE_EQ(GetAlignOffsetLR(part(), 100, c.chars, c.textWidth), c.offset)
        << c.align << " " << int(c.slantMode) << " " << c.style << " " << c.chars;
  }
}

TEST_F(TextLayoutTest, VerticalOffsetCountsTheLinesThatFit) {
  struct Case {
    int16_t align;
    int lines;
    double extent;
    double lineHeight;
    double offset;
  };
  // Character height 10, line spacing 2.
  const Case cases[] = {
      {0, 3, 100, 12, 0},
      {1, 3, 100, 12, 66},    // 100 - (2 * 2 + 3 * 10)
      {2, 3, 100, 12, 33},
      {1, 3, 30, 12, 8},      // two lines fit: 30 - (2 + 20)
      {1, 3, 10, 12, 12},     // none fits: the block is -2 high, placed at the frame's height + 2
      {1, 49, 10000, 1, 9414},  // 49 lines: 10000 - (48 * 2 + 49 * 10)
      {1, 50, 10000, 1, 9414},  // 50 lines that fit are sized as 49
      {3, 3, 100, 12, 0},
  };
  for (const Case& c : cases) {
    test::EditPart(doc_, 0, [&](PartsRec& p) {
      test::SetFixedLines(p, QStringList(c.lines, u"x"_s));
      p.iAlign_UD = c.align;
    });
    EXPECT_DOUBLE_EQ(GetAlignOffsetUD(doc_.partList(), 0, 10, 2, c.extent, c.lineHeight), c.offset)
        << c.align << " " << c.lines << " " << c.extent;
  }
}

// Line 2 of a right- and bottom-aligned part, 300 x 400 pixels at (100, 200): measured 50 wide
// and 12 high, characters 10 high, lines 3 apart. Each rotation starts the line at its corner.
TEST_F(TextLayoutTest, LineOriginForEachRotation) {
  struct Case {
    int16_t rotation;
    int32_t x;
    int32_t y;
  };
  // Along 300 (0, 180) or 400 (90, 270): h = along - 50. Across 400: 26 lines fit, v = 400 -
  // (3 + 20) = 377; across 300: 20 fit, v = 277. t = 3 + 24 - 12 = 15.
  const Case cases[] = {
      {0, 100 + 250, 200 + 15 + 377},         // left edge + h, top + t + v
      {90, 100 + 300 - 15 - 277, 200 + 350},  // right edge - t - v, top + h
      {180, 100 + 300 - 250, 200 + 400 - 15 - 377},
      {270, 100 + 15 + 277, 200 + 400 - 350},
  };
  test::EditPart(doc_, 0, [&](PartsRec& p) {
    test::SetFixedLines(p, {u"x"_s, u"y"_s});
    p.iAlign_LR = 1;
    p.iAlign_UD = 1;
  });
  for (const Case& c : cases) {
    test::EditPart(doc_, 0, [&](PartsRec& p) { p.iRotation = c.rotation; });
    TextLineSetup setup;
    setup.x = 100;
    setup.y = 200;
    setup.width = 300;
    setup.height = 400;
    setup.fontHeight = 10;
    setup.lineSpace = 3;
    setup.escapement = TextEscapement(c.rotation);
    setup.form = kTextFormPrinter;
    engine_.drawn.clear();
    DrawTextLine(printer_, printer_, doc_.partList(), 0, setup, 2, u"ABCDE", 50, 12);
    ASSERT_EQ(engine_.drawn.size(), 1u);
    EXPECT_EQ(engine_.drawn[0].x, c.x) << c.rotation;
    EXPECT_EQ(engine_.drawn[0].y, c.y) << c.rotation;
    EXPECT_EQ(engine_.drawn[0].escapement, setup.escapement);
  }
}

TEST_F(TextLayoutTest, JustifySpacingOnPrinterAndScreen) {
  test::EditPart(doc_, 0, [&](PartsRec& p) {
    test::SetFixedLines(p, {u"x"_s});
    p.iAlign_LR = 3;
    p.dCharSpace = 48;  // 10 printer pixels
    p.dFontSize_X = 12;
    p.dFontSize_Y = 12;
  });
  TextLineSetup setup;
  setup.width = 300;
  setup.height = 100;
  setup.charSpace = 2;
  setup.zoom = 200;

  struct Case {
    int16_t form;
    uint8_t slantMode;
    bool bytes;
    QString text;
    double textWidth;
    double spacing;
  };
  const Case cases[] = {
      // Printer: the room shared by the gaps, plus the character spacing; never a slant.
      {kTextFormPrinter, 0, false, u"ABCDEF"_s, 50, 52},
      {kTextFormPrinter, 1, false, u"ABCDEF"_s, 50, 52},
      {kTextFormPrinter, 0, false, u"A"_s, 50, 2},
      // Screen at 200 %: the frame is 937.5 printer pixels and the text 200 at the zoom; the gap
      // goes back to 100 % before the 10 pixels of spacing are added: (737.5 / 5 + 20) / 2.
      {kTextFormScreen, 0, false, u"ABCDEF"_s, 64, 84},
      {kTextFormScreen, 1, false, u"ABCDEF"_s, 64, 79},  // less 5.5 % of the frame
      {kTextFormScreen, 1, true, u"ABCDEF"_s, 64, 84},   // raw bytes take no slant
      {kTextFormScreen, 0, false, u"A"_s, 64, 10},
  };
  for (const Case& c : cases) {
    test::EditPart(doc_, 0, [&](PartsRec& p) { p.bSlantMode = c.slantMode; });
    setup.form = c.form;
    engine_.drawn.clear();
    if (c.bytes) {
      DrawTextLineBytes(printer_, screen_, doc_.partList(), 0, setup, 1, c.text.toLatin1() + '\0', c.textWidth, 12);
    } else {
      DrawTextLine(printer_, screen_, doc_.partList(), 0, setup, 1, c.text, c.textWidth, 12);
    }
    ASSERT_EQ(engine_.drawn.size(), 1u);
    const test::DrawnLine& line = engine_.drawn[0];
    EXPECT_EQ(line.onPrinter, c.form == kTextFormPrinter);
    EXPECT_EQ(line.text, c.text);
    EXPECT_DOUBLE_EQ(line.spacing, c.spacing) << c.form << " " << int(c.slantMode) << " " << c.text.toStdString();
    if (c.form == kTextFormScreen) {
      EXPECT_EQ(line.printerHeight, -50);
      EXPECT_EQ(line.printerWidth, -25);
      EXPECT_EQ(line.zoom, 200);
    }
  }
}

TEST_F(TextLayoutTest, NoPrintTextIsGreyOnScreenOnly) {
  test::EditPart(doc_, 0, [&](PartsRec& p) {
    test::SetFixedLines(p, {u"x"_s});
    p.lFontColor = 255;
    p.iNoPrint = 1;
  });
  TextLineSetup setup;
  setup.form = kTextFormScreen;
  DrawTextLine(printer_, screen_, doc_.partList(), 0, setup, 1, u"A", 10, 12);
  setup.form = kTextFormPrinter;
  DrawTextLine(printer_, screen_, doc_.partList(), 0, setup, 1, u"A", 10, 12);
  setup.form = 2;  // any other form draws nothing
  DrawTextLine(printer_, screen_, doc_.partList(), 0, setup, 1, u"A", 10, 12);
  ASSERT_EQ(engine_.drawn.size(), 2u);
  EXPECT_EQ(engine_.drawn[0].color, kNoPrintTextColor);
  EXPECT_EQ(engine_.drawn[1].color, 255);
}

// A part at (480, 960) twips, printed in a cell at (480, 0): 12-point characters (50 printer
// pixels high, 25 wide), 10 pixels of character spacing, 5 pixels between lines.
class TextPartsTest : public TextLayoutTest {
 protected:
  void SetUp() override {
    TextLayoutTest::SetUp();
    test::EditPart(doc_, 0, [](PartsRec& p) {
      p.sFontName = u"Arial"_s;
      p.iFontStyle = 1;
      p.dFontSize_X = 12;
      p.dFontSize_Y = 12;
      p.dCharSpace = 48;
      p.dLineSpace = 24;
      p.dPosi_X = 480;
      p.dPosi_Y = 960;
      p.dSize_W = 4800;
      p.dSize_H = 4800;
      SetGeometryFromSize(p);
    });
  }
};

TEST_F(TextPartsTest, PrintedLinesAreMeasuredOnThePrinterAndStacked) {
  test::EditPart(doc_, 0, [&](PartsRec& p) { test::SetFixedLines(p, {u"AB"_s, u""_s, u"CDE"_s}); });
  DrawTextParts(doc_.partList(), 0, printer_, screen_, 480, 0, kTextFormPrinter, 100);

  ASSERT_EQ(engine_.measured.size(), 3u);
  for (const test::MeasuredLine& m : engine_.measured) {
    EXPECT_EQ(m.height, -50);
    EXPECT_EQ(m.width, -25);
    EXPECT_EQ(m.style, 1);
    EXPECT_EQ(m.spacing, 10);
  }
  ASSERT_EQ(engine_.drawn.size(), 3u);
  const QString texts[] = {u"AB"_s, u" "_s, u"CDE"_s};  // an empty line is one blank
  for (int i = 0; i < 3; ++i) {
    const test::DrawnLine& line = engine_.drawn[static_cast<std::size_t>(i)];
    EXPECT_TRUE(line.onPrinter);
    EXPECT_EQ(line.text, texts[i]);
    EXPECT_EQ(line.x, 200);
    EXPECT_EQ(line.y, 200 + i * (52 + 5));  // measured height 52, line spacing 5
    EXPECT_EQ(line.height, -50);
    EXPECT_EQ(line.width, -25);
    EXPECT_NEAR(line.spacing, 10, 1e-5);  // not rounded: 48 twips over a single-precision 4.8
    EXPECT_EQ(line.fontName, u"Arial"_s);
  }
}

TEST_F(TextPartsTest, CheckCharacterFollowsTheLineOrStandsAlone) {
  test::EditPart(doc_, 0, [&](PartsRec& p) {
    test::SetFixedLines(p, {u"123"_s, u""_s});
    p.iCheckDigit = 1;
  });
  DrawTextParts(doc_.partList(), 0, printer_, screen_, 0, 0, kTextFormPrinter, 100);
  test::EditPart(doc_, 0, [&](PartsRec& p) { p.iLinkCheckDigit = 1; });
  DrawTextParts(doc_.partList(), 0, printer_, screen_, 0, 0, kTextFormPrinter, 100);
  test::EditPart(doc_, 0, [&](PartsRec& p) { p.iCheckDigit = 0; });
  DrawTextParts(doc_.partList(), 0, printer_, screen_, 0, 0, kTextFormPrinter, 100);

  const QString check123 = CheckCharacterText(u"123", 1);
  const QString checkBlank = CheckCharacterText(u" ", 1);
  ASSERT_FALSE(check123.isEmpty());
  ASSERT_EQ(engine_.drawn.size(), 6u);
  EXPECT_EQ(engine_.drawn[0].text, u"123"_s + check123);
  EXPECT_EQ(engine_.drawn[1].text, u" "_s + checkBlank);
  EXPECT_EQ(engine_.drawn[2].text, check123);
  EXPECT_EQ(engine_.drawn[3].text, checkBlank);
  EXPECT_EQ(engine_.drawn[4].text, u"123"_s);
  EXPECT_EQ(engine_.drawn[5].text, u" "_s);
}

TEST_F(TextPartsTest, EmptyRawLineIsSkippedButKeepsItsPlace) {
  test::EditPart(doc_, 0, [&](PartsRec& p) {
    test::SetFixedLines(p, {u"a"_s, u"b"_s, u"c"_s});
    p.iRawText = 1;
    p.abRawText = QByteArray("AB\r\r\nCD");
    p.iLineLen[0] = 7;
  });
  DrawTextParts(doc_.partList(), 0, printer_, screen_, 480, 0, kTextFormPrinter, 100);
  ASSERT_EQ(engine_.drawn.size(), 2u);
  EXPECT_EQ(engine_.drawn[0].text, u"AB"_s);
  EXPECT_EQ(engine_.drawn[1].text, u"CD"_s);
  EXPECT_EQ(engine_.drawn[1].y, 200 + 2 * (52 + 5));
}

// The preview form: positions in screen pixels, sizes scaled by the zoom, lines measured on the
// printer and brought to the screen at the zoom.
TEST_F(TextPartsTest, PreviewDrawsAtTheZoomWithPrinterMeasures) {
  test::EditPart(doc_, 0, [&](PartsRec& p) {
    test::SetFixedLines(p, {u"A"_s, u"B"_s});
    p.iNoPrint = 1;
  });
  DrawTextParts(doc_.partList(), 0, printer_, screen_, 480, 0, kTextFormScreen, 200);
  ASSERT_EQ(engine_.drawn.size(), 2u);
  const test::DrawnLine& second = engine_.drawn[1];
  EXPECT_FALSE(second.onPrinter);
  EXPECT_EQ(second.x, 64);                    // 960 twips / 15
  EXPECT_EQ(second.y, 64 + 33 + 3);           // 52 printer pixels -> 33.28, lines 3.2 apart: 100.48
  EXPECT_EQ(second.height, -32);              // 2 x 240 twips / 15
  EXPECT_EQ(second.width, -16);
  EXPECT_EQ(second.printerHeight, -50);
  EXPECT_EQ(second.printerWidth, -25);
  EXPECT_EQ(second.spacing, 10);
  EXPECT_EQ(second.color, kNoPrintTextColor);
  EXPECT_EQ(second.zoom, 200);
}

TEST(TextLines, CarriageReturnsEndLinesAndLineFeedsAreSkipped) {
  const QByteArray bytes("AB\r\n\x82\xA0" "C\r\rD\nE", 12);
  struct Case {
    int32_t count;
    int16_t lineNo;
    int16_t size;
    QByteArray line;
  };
  const Case cases[] = {
      {12, 0, 2, QByteArray("AB")},
      {12, 1, 3, QByteArray("\x82\xA0" "C")},  // a double-byte character counts 2
      {12, 2, 0, QByteArray()},
      {12, 3, 2, QByteArray("DE")},            // a line feed inside a line is skipped
      {12, 4, 0, QByteArray()},                // past the last line
      {4, 1, 0, QByteArray()},                 // only the first count bytes
      {200, 3, 2, QByteArray("DE")},           // no further than the array
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetLineCharCount(bytes, c.count, c.lineNo), c.size) << c.lineNo << " of " << c.count;
    const QByteArray line = GetLineBytes(bytes, c.count, c.lineNo, c.size);
    EXPECT_EQ(line, c.line + QByteArray(1, '\0')) << c.lineNo << " of " << c.count;
  }
}

}  // namespace
}  // namespace qlt
