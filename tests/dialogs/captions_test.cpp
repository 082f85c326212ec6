// Every caption of the part dialogs in both languages equals the tables of captions
// (tests/dialogs/data), the tabs take theirs one at a time, and the captions that stay in their
// design text stay so in both languages.

#include <QFile>
#include <QTabWidget>
#include <QTextStream>
#include <functional>

#include "dialogs/bar2d_dialog.h"
#include "dialogs/barcode_dialog.h"
#include "dialogs/draw_dialog.h"
#include "dialogs/image_dialog.h"
#include "dialogs/line_dialog.h"
#include "dialogs/part_form.h"
#include "dialogs/text_dialog.h"
#include "tests/dialogs/dialog_fixture.h"
#include "tests/support/document_parts.h"

namespace qlt::test {
namespace {

using namespace Qt::StringLiterals;

struct CaptionEntry {
  QString control;
  QString japanese;
  QString english;
};

std::vector<CaptionEntry> ReadCaptions(const QString& file) {
  QFile table(QStringLiteral(DIALOGS_TEST_DATA) + u'/' + file);
  EXPECT_TRUE(table.open(QIODevice::ReadOnly | QIODevice::Text)) << file.toStdString();
  std::vector<CaptionEntry> entries;
  QTextStream in(&table);
  while (!in.atEnd()) {
    const QString line = in.readLine();
    if (line.startsWith(u'#') || line.isEmpty()) continue;
    const QStringList cells = line.split(u'\t');
    entries.push_back({cells.value(0), cells.value(1), cells.value(2)});
  }
  return entries;
}

using CaptionsTest = DialogFixture;

// Every caption of the table in each language (and a flag of 7, which is English), then the
// captions that stay in their design text, given as pairs of control and caption.
template <typename Dialog>
void CheckCaptionTable(const QString& file, std::size_t least, const QStringList& sameInBoth,
                       const std::function<void(Dialog&, int16_t)>& more = {}) {
  const std::vector<CaptionEntry> entries = ReadCaptions(file);
  ASSERT_GE(entries.size(), least);
  for (const int16_t lang : {int16_t{0}, int16_t{1}, int16_t{7}}) {
    Dialog dialog;
    dialog.SetCaptions(lang);
    const PartForm form(dialog);
    for (const CaptionEntry& entry : entries) {
      ASSERT_TRUE(form.has(entry.control)) << entry.control.toStdString();
      EXPECT_EQ(form.text(entry.control), lang == 0 ? entry.japanese : entry.english)
          << entry.control.toStdString() << " in language " << lang;
    }
    for (int i = 0; i + 1 < sameInBoth.size(); i += 2) {
      EXPECT_EQ(form.text(sameInBoth[i]), sameInBoth[i + 1]) << sameInBoth[i].toStdString();
    }
    if (more) more(dialog, lang);
  }
}

// A dialog of two tabs: both captions, tab 0 selected afterwards.
template <typename Dialog>
void CheckCaptions(const QString& file, const QString& tab0Ja, const QString& tab0En, QStringList sameInBoth) {
  CheckCaptionTable<Dialog>(file, 70, sameInBoth, [&](Dialog& dialog, int16_t lang) {
    EXPECT_EQ(dialog.tabParts->currentIndex(), 0) << "tab 0 is selected afterwards";
    EXPECT_EQ(dialog.tabParts->tabText(0), lang == 0 ? tab0Ja : tab0En);
    EXPECT_EQ(dialog.tabParts->tabText(1), lang == 0 ? u"印字データ"_s : u"Print Data"_s);
  });
}

TEST_F(CaptionsTest, TextDialog) {
  CheckCaptions<TextPartDialog>(u"text_dialog_captions.tsv"_s, u"文字"_s, u"Text"_s,
                                {u"btnOK"_s, u"OK"_s, u"Label18"_s, u"Point"_s, u"lblKeta"_s, u"少数点以下の桁数"_s,
                                 u"chkLinkDejit"_s, u"チェックデジットのみ印字"_s, u"cmdYear(2)"_s, u"2000"_s,
                                 u"cmdHour24(2)"_s, u"AM/PM"_s});
}

TEST_F(CaptionsTest, BarcodeDialog) {
  CheckCaptions<BarcodePartDialog>(u"barcode_dialog_captions.tsv"_s, u"バーコード"_s, u"Barcode"_s,
                                   {u"btnOK"_s, u"OK"_s, u"lblRatio1"_s, u"1 :"_s, u"lblDot2"_s, u"dots"_s});
}

TEST_F(CaptionsTest, Bar2DDialog) {
  CheckCaptions<Bar2DPartDialog>(u"bar2d_dialog_captions.tsv"_s, u"２次元コード"_s, u"2D Code"_s,
                                 {u"btnOK"_s, u"OK"_s, u"chkFunc"_s, u"UCC/EAN FNC1"_s, u"lblDot"_s, u"dot"_s,
                                  u"lblDot1"_s, u"dot"_s, u"Label4"_s, u"dot"_s, u"lblLocation2"_s, u"x"_s,
                                  u"lblLocation4"_s, u"x"_s, u"optAddVal(0)"_s, u"+"_s, u"optAddVal(1)"_s, u"-"_s});
}

TEST_F(CaptionsTest, GraphicAndImageDialogs) {
  const QStringList graphic = {u"btnOK"_s, u"OK"_s, u"optUnit(0)"_s, u"dot"_s};
  CheckCaptionTable<DrawPartDialog>(u"draw_dialog_captions.tsv"_s, 18, graphic + QStringList{u"lblLocation2"_s, u"x"_s});
  CheckCaptionTable<LinePartDialog>(u"line_dialog_captions.tsv"_s, 13, graphic);
  CheckCaptionTable<ImagePartDialog>(u"image_dialog_captions.tsv"_s, 24, {u"btnOK"_s, u"OK"_s, u"Label3"_s, u"dpi"_s});
}

// Each dialog is titled by the kind of part it makes or edits, as the Insert menu names it: the
// text dialog by its face, the shared box and circle dialog by the part.
TEST_F(CaptionsTest, DialogsAreTitledByTheirKindOfPart) {
  const int16_t box = AppendPart(doc, MakePart(PartKind::kBox, QString(), 0, 100, 100, 2000, 1000));
  const int16_t circle = AppendPart(doc, MakePart(PartKind::kCircle, QString(), 1, 100, 100, 1000, 1000));
  const int16_t line = AppendPart(doc, MakePart(PartKind::kLine, QString(), 2, 100, 100, 2000, 0));
  struct Face {
    int16_t face;
    const char16_t* japanese;
    const char16_t* english;
  } faces[] = {{TextFace::kPlain, u"文字", u"Text"},
               {TextFace::kDotFont, u"外字フォント", u"External character font"},
               {TextFace::kGs1Assist, u"EAN128アシスト", u"EAN128 Assist"}};
  for (const int16_t lang : {int16_t{0}, int16_t{1}}) {
    UseLanguage(lang);
    for (const Face& f : faces) {
      TextPartDialog text;
      ASSERT_TRUE(text.Load(doc, -1, f.face));
      EXPECT_EQ(text.windowTitle(), QString::fromUtf16(lang == 0 ? f.japanese : f.english)) << f.face;
    }
    DrawPartDialog boxDialog;
    boxDialog.Load(doc, box);
    EXPECT_EQ(boxDialog.windowTitle(), lang == 0 ? u"四角"_s : u"Box"_s);
    DrawPartDialog circleDialog;
    circleDialog.Load(doc, circle);
    EXPECT_EQ(circleDialog.windowTitle(), lang == 0 ? u"円"_s : u"Circle"_s);
    LinePartDialog lineDialog;
    lineDialog.Load(doc, line);
    EXPECT_EQ(lineDialog.windowTitle(), lang == 0 ? u"直線"_s : u"Line"_s);
  }
}

}  // namespace
}  // namespace qlt::test
