#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <utility>

#include "content/dot_font.h"
#include "content/dot_font_drawing.h"
#include "core/document.h"
#include "core/globals.h"
#include "core/settings_values.h"
#include "platform/screen_metrics.h"
#include "symbology/check_characters.h"
#include "tests/content/text_part_lines.h"
#include "tests/support/document_parts.h"
#include "tests/support/fifo_file.h"
#include "tests/support/private_folders.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

// The fixture font: 3 x 4 dots, "F" drawn, "G" with digits other than 1 (light), every other
// glyph blank.
const QStringList kF = {u"111"_s, u"100"_s, u"110"_s, u"100"_s};
const QStringList kG = {u"121"_s, u"191"_s, u"101"_s, u"111"_s};

QString FontText(const QString& sizeLine, int width, int height,
                 const std::map<char16_t, QStringList>& glyphs = {{u'F', kF}, {u'G', kG}}, int glyphCount = 95) {
  QStringList lines = {sizeLine};
  for (int code = 32; code < 32 + glyphCount; ++code) {
    lines << u"[%1]"_s.arg(code);
    const auto found = glyphs.find(static_cast<char16_t>(code));
    for (int row = 0; row < height; ++row) {
      lines << (found != glyphs.end() ? found->second[row] : QString(width, u'0'));
    }
  }
  return lines.join(u"\r\n"_s) + u"\r\n"_s;
}

QString FixtureFont() { return FontText(u"Fixture,3,4"_s, 3, 4); }

// The default font of the tests: 2 x 2, every glyph a full block.
QString BlockFont() {
  std::map<char16_t, QStringList> glyphs;
  for (char16_t code = 32; code <= 126; ++code) glyphs[code] = {u"11"_s, u"11"_s};
  return FontText(u"Default,2,2"_s, 2, 2, glyphs);
}

// Pixels of a printed area: '#' ink (black), '.' a light dot (white), ' ' untouched (grey).
QStringList Picture(const QImage& image, int width, int height) {
  QStringList rows;
  for (int y = 0; y < height; ++y) {
    QString row;
    for (int x = 0; x < width; ++x) {
      const QRgb pixel = image.pixel(x, y) & 0xFFFFFFu;
      row += pixel == 0 ? u'#' : pixel == 0xFFFFFFu ? u'.' : u' ';
    }
    rows << row;
  }
  return rows;
}

class DotFontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGlobals();
    ResetDotFonts();
    doc_.grow(4);
    ASSERT_TRUE(QDir().mkpath(folder()));
    ASSERT_EQ(WriteSettingText(kSettingDotFontFolder, folder()), 0);
    Write(u"Fixture.dft"_s, FixtureFont());
    Write(u"Default.dft"_s, BlockFont());
    change([](PartsRec& p) {
      p.iKind = PartKind::kText;
      p.iDotFont = 1;
      p.sFontName = u"Fixture"_s;
    });
  }
  void TearDown() override {
    ResetGlobals();
    ResetDotFonts();
  }

  QString folder() const { return dir_.path() + u"/fonts"_s; }
  void Write(const QString& name, const QString& text) const {
    QFile file(QDir(folder()).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toLatin1());
  }
  const PartsRec& part() const { return doc_.part(0); }
  void change(const std::function<void(PartsRec&)>& fn) { test::EditPart(doc_, 0, fn); }

  // Prints the part at (0, 0) on a grey page of 300 dpi (4.8 twips a dot) unless told.
  QImage Print(int dpi = 300) const {
    QImage page(24, 12, QImage::Format_RGB32);
    page.fill(QColor(128, 128, 128));
    QPainter painter(&page);
    PrintDotFontText(doc_, 0, 0, 0, PrinterContext(&painter, dpi, dpi));
    return page;
  }

  test::PrivateFolders settings_;
  QTemporaryDir dir_;
  Document doc_;
};

// "F" printed one dot per font dot, turned clockwise with the part, each glyph followed by its
// light column. A printed part 3 dots long (14.4 twips) and 4 across.
TEST_F(DotFontTest, PrintsEveryRotation) {
  struct Case {
    int16_t rotation;
    QStringList picture;
  };
  const Case cases[] = {
      {0, {u"      "_s, u" ###. "_s, u" #... "_s, u" ##.. "_s, u" #... "_s, u"      "_s}},
      {90, {u"      "_s, u" #### "_s, u" .#.# "_s, u" ...# "_s, u" .... "_s, u"      "_s}},
      {180, {u"      "_s, u"...#  "_s, u"..##  "_s, u"...#  "_s, u".###  "_s, u"      "_s}},
      {270, {u" .... "_s, u" #... "_s, u" #.#. "_s, u" #### "_s, u"      "_s, u"      "_s}},
  };
  change([](PartsRec& p) { test::SetVariableLines(p, u"view"_s, {u"F"_s}); });  // the print data is printed
  for (const Case& c : cases) {
    const bool turned = c.rotation == 90 || c.rotation == 270;
    change([&](PartsRec& p) {
      p.iRotation = c.rotation;
      p.dSize_W = turned ? 19.2 : 14.4;
      p.dSize_H = turned ? 14.4 : 19.2;
    });
    EXPECT_EQ(Picture(Print(), 6, 6), c.picture) << c.rotation;
  }
}

TEST_F(DotFontTest, OneDotPerFontDotAtAnyResolution) {
  change([](PartsRec& p) { test::SetFixedLines(p, {u"F"_s}); });
  EXPECT_EQ(Picture(Print(600), 6, 6), Picture(Print(300), 6, 6));
  EXPECT_EQ(Picture(Print(203), 6, 6), Picture(Print(300), 6, 6));
}

// The light column after a glyph shows in the gap; without a gap the next glyph covers it. A
// character without a glyph (a tab, a kanji) draws blank and keeps its advance; a glyph digit
// other than 1 is light.
TEST_F(DotFontTest, LightColumnBlankGlyphsAndGaps) {
  struct Case {
    QString text;
    double charSpace;  // twips at 4.8 a dot
    QString firstRow;
  };
  const Case cases[] = {
      {u"FF"_s, 0, u" ######.    "_s},
      {u"FF"_s, 9.6, u" ###. ###.  "_s},
      {u"F\tF"_s, 0, u" ###...###. "_s},  // "F", a blank glyph, "F"
      {u"F漢F"_s, 0, u" ###...###. "_s},
      {u"G"_s, 0, u" #.#.       "_s},
  };
  for (const Case& c : cases) {
    change([&c](PartsRec& p) {
      test::SetFixedLines(p, {c.text});
      p.dCharSpace = c.charSpace;
    });
    EXPECT_EQ(Picture(Print(), 12, 2)[1], c.firstRow) << c.text.toStdString() << " " << c.charSpace;
  }
}

TEST_F(DotFontTest, VerticalTextAtTwoSeventyRunsLeftToRight) {
  change([](PartsRec& p) {
    test::SetFixedLines(p, {u"FF"_s});
    p.iDotFontDir = 1;
    p.iRotation = 270;
  });
  const QStringList expected = {u" ........"_s, u" #...#..."_s, u" #.#.#.#."_s, u" ########"_s};
  EXPECT_EQ(Picture(Print(), 9, 4), expected);
}

TEST_F(DotFontTest, CheckCharacterAloneOrAfterTheText) {
  change([](PartsRec& p) {
    test::SetFixedLines(p, {u"12"_s});
    p.iCheckDigit = 1;
  });
  const QString check = CheckCharacterText(u"12", 1);
  const PartList parts = std::as_const(doc_).partList();
  EXPECT_EQ(DotFontText(parts, 0, 1), u"12"_s + check);
  change([](PartsRec& p) { p.iLinkCheckDigit = 1; });
  EXPECT_EQ(DotFontText(parts, 0, 1), check);
  change([](PartsRec& p) { p.iCheckDigit = 0; });
  EXPECT_EQ(DotFontText(parts, 0, 1), u"12"_s);
}

// A font file that is a FIFO or a folder is one that cannot be read, never waited on.
TEST_F(DotFontTest, AFifoOrAFolderIsRefusedForTheDefaultFont) {
  const test::FifoFile fifo(QDir(folder()).filePath(u"Fifo.dft"_s));
  ASSERT_TRUE(fifo.made());
  ASSERT_TRUE(QDir(folder()).mkdir(u"Folder.dft"_s));
  for (const QString& name : {u"Fifo.dft"_s, u"Folder.dft"_s}) {
    SCOPED_TRACE(name.toStdString());
    ResetDotFonts();
    QString path = QDir(folder()).filePath(name);
    EXPECT_EQ(LoadDotFont(path), 0);
    EXPECT_EQ(path, DefaultDotFontPath());
  }
  EXPECT_FALSE(fifo.readerWaited());
}

TEST_F(DotFontTest, MalformedFilesAreRefusedForTheDefaultFont) {
  const QString cases[] = {
      FontText(u"Bad,0,4"_s, 3, 4),          // no width
      FontText(u"Bad,3"_s, 3, 4),            // no height
      FontText(u"Bad,201,4"_s, 3, 4),        // too wide
      FontText(u"Bad,x,4"_s, 3, 4),          // not a number
      FontText(u"Bad,3,4"_s, 3, 4, {{u'F', {u"111"_s, u"10"_s, u"110"_s, u"100"_s}}}),  // short row
      FontText(u"Bad,3,4"_s, 3, 4, {{u'F', {u"111"_s, u"1a0"_s, u"110"_s, u"100"_s}}}),  // not a digit
      FontText(u"Bad,3,4"_s, 3, 4, {}, 94),  // a glyph missing
  };
  for (const QString& text : cases) {
    Write(u"Bad.dft"_s, text);
    ResetDotFonts();
    QString path = QDir(folder()).filePath(u"Bad.dft"_s);
    EXPECT_EQ(LoadDotFont(path), 0);
    EXPECT_EQ(path, DefaultDotFontPath());
    EXPECT_EQ(LoadedDotFontPath, DefaultDotFontPath());
    EXPECT_EQ(DotFontWidth, 2);
    EXPECT_EQ(DotFontHeight, 2);
  }
  QString good = QDir(folder()).filePath(u"Fixture.dft"_s);
  EXPECT_EQ(LoadDotFont(good), 0);
  EXPECT_EQ(good, QDir(folder()).filePath(u"Fixture.dft"_s));
  EXPECT_EQ(DotFontWidth, 3);
  EXPECT_EQ(DotFontDot(u'F', 1, 0), 1);
  EXPECT_EQ(DotFontDot(u'G', 0, 1), 2);
}

// Without a usable default, a malformed font loads nothing, keeps the font in the store, and
// its part prints nothing.
TEST_F(DotFontTest, NothingIsDrawnWithoutAUsableFont) {
  change([](PartsRec& p) { test::SetFixedLines(p, {u"F"_s}); });
  QString fixture = QDir(folder()).filePath(u"Fixture.dft"_s);
  ASSERT_EQ(LoadDotFont(fixture), 0);
  ASSERT_TRUE(QFile::remove(QDir(folder()).filePath(u"Default.dft"_s)));
  Write(u"Bad.dft"_s, FontText(u"Bad,3,4"_s, 3, 4, {}, 50));
  change([](PartsRec& p) { p.sFontName = u"Bad"_s; });
  const QImage page = Print();
  EXPECT_EQ(Picture(page, 6, 6), QStringList(6, u"      "_s));
  EXPECT_EQ(LoadedDotFontPath, fixture);
  EXPECT_EQ(DotFontWidth, 3);
  EXPECT_EQ(DotFontDot(u'F', 0, 0), 1);
}

TEST_F(DotFontTest, OnlyPlainFileNamesChooseAFontFile) {
  QDir(dir_.path()).mkpath(u"fonts/sub"_s);
  QFile outside(dir_.path() + u"/x.dft"_s);  // what "../x" would reach
  ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
  outside.write(FixtureFont().toLatin1());
  outside.close();
  Write(u"sub/x.dft"_s, FixtureFont());
  const struct {
    QString name;
    QString file;
  } cases[] = {
      {u"Fixture"_s, u"Fixture.dft"_s}, {u"../x"_s, u"Default.dft"_s}, {u"sub/x"_s, u"Default.dft"_s},
      {u"..\\x"_s, u"Default.dft"_s},  {u"Missing"_s, u"Default.dft"_s}, {u""_s, u"Default.dft"_s},
  };
  for (const auto& c : cases) {
    ResetDotFonts();
    EXPECT_EQ(ChooseDotFont(c.name), 0) << c.name.toStdString();
    EXPECT_EQ(LoadedDotFontPath, QDir(folder()).filePath(c.file)) << c.name.toStdString();
  }
  // The part's font name itself never changes.
  change([](PartsRec& p) { test::SetFixedLines(p, {u"F"_s}); });
  change([](PartsRec& p) { p.sFontName = u"../x"_s; });
  EXPECT_EQ(Picture(Print(), 3, 2)[1], u" ##"_s);
  EXPECT_EQ(part().sFontName, u"../x"_s);
}

TEST_F(DotFontTest, RegisterGivesEachPathItsSlot) {
  EXPECT_EQ(GetDotFontSlot(u"/a.dft"_s), 200);
  EXPECT_EQ(GetDotFontSlot(u"/b.dft"_s), 201);
  EXPECT_EQ(GetDotFontSlot(u"/a.dft"_s), 200);
  for (int i = 2; i < kDotFontRegisterEntries; ++i) GetDotFontSlot(u"/f%1.dft"_s.arg(i));
  EXPECT_EQ(GetDotFontSlot(u"/one-too-many.dft"_s), 0);
  QString fixture = QDir(folder()).filePath(u"Fixture.dft"_s);
  EXPECT_EQ(LoadDotFont(fixture), 0);  // a full register still loads
  EXPECT_EQ(DotFontWidth, 3);
}

TEST_F(DotFontTest, TextMustBePrintableAscii) {
  const std::pair<QString, int16_t> cases[] = {
      {u"a~ "_s, 0}, {u""_s, 0}, {u"a\tb"_s, -1}, {u"漢字"_s, -1}, {u"\x7F"_s, -1}, {u"ｱ"_s, -1},
  };
  for (const auto& [text, result] : cases) EXPECT_EQ(CheckDotFontText(text), result) << text.toStdString();
}

TEST_F(DotFontTest, RedrawMarksEveryDotFontPartOfTheList) {
  doc_.editParts(UndoChoice::kNoStep, [](PartsEditor& edit) {
    for (int16_t n = 1; n < 5; ++n) edit.change(n).iKind = PartKind::kText;
    edit.change(2).iDotFont = 1;
    edit.change(3).iKind = PartKind::kEmpty;  // the list ends here
    edit.change(4).iDotFont = 1;
  });
  SetDotFontRedraw(doc_);
  EXPECT_EQ(doc_.part(0).iRedraw, 1);
  EXPECT_EQ(doc_.part(1).iRedraw, 0);
  EXPECT_EQ(doc_.part(2).iRedraw, 1);
  EXPECT_EQ(doc_.part(4).iRedraw, 0);
}

// The part takes the printed size, 4.8 twips a dot, and keeps the corner its rotation fixes;
// no picture file of the text is written (print and the canvas draw its dots themselves).
TEST_F(DotFontTest, PrintedSizeOfThePartAndNoPictureFile) {
  change([](PartsRec& p) { test::SetVariableLines(p, u"FF"_s, {u"F"_s}); });  // the view's text (the name) is imaged
  struct Case {
    int16_t rotation;
    double x, y, w, h;
  };
  const Case cases[] = {
      {0, 1000, 2000, 28.8, 19.2},
      {90, 1100 - 19.2, 2000, 19.2, 28.8},
      {180, 1100 - 28.8, 2200 - 19.2, 28.8, 19.2},
      {270, 1000, 2200 - 28.8, 19.2, 28.8},
  };
  for (const Case& c : cases) {
    change([&c](PartsRec& p) {
      p.iRotation = c.rotation;
      p.dPosi_X = 1000;
      p.dPosi_Y = 2000;
      p.dSize_W = 100;
      p.dSize_H = 200;
      SetGeometryFromSize(p);
    });
    MakeDotFontImage(doc_, 0, 0, PrinterContext(nullptr, 300, 300));
    const PartsRec& p = part();
    EXPECT_NEAR(p.dPosi_X, c.x, 1e-3) << c.rotation;
    EXPECT_NEAR(p.dPosi_Y, c.y, 1e-3) << c.rotation;
    EXPECT_NEAR(p.dSize_W, c.w, 1e-3) << c.rotation;
    EXPECT_NEAR(p.dSize_H, c.h, 1e-3) << c.rotation;
    EXPECT_DOUBLE_EQ(p.dPrevPosi_X2, p.dPosi_X + p.dSize_W);
    EXPECT_TRUE(p.sPicPath.isEmpty()) << c.rotation;
  }
}

// Without a folder in the settings, the fonts shipped with the programs serve.
TEST(ShippedDotFont, DefaultFontLoadsFromTheResources) {
  const test::PrivateFolders settings;
  ResetDotFonts();
  QString path = DotFontPath(u"NoSuchFont"_s);
  EXPECT_EQ(LoadDotFont(path), 0);
  EXPECT_EQ(path, DefaultDotFontPath());
  EXPECT_TRUE(path.endsWith(u"/dotfonts/Default.dft"_s));
  EXPECT_EQ(DotFontWidth, 5);
  EXPECT_EQ(DotFontHeight, 7);
  const int a[] = {0, 1, 1, 1, 0};  // the top row of "A"
  for (int column = 0; column < 5; ++column) EXPECT_EQ(DotFontDot(u'A', 0, column), a[column]);
  ResetDotFonts();
}

}  // namespace
}  // namespace qlt
