// The whole editor as a user meets it, on a real X server (Xvfb): the journey program
// (editor_journey.cpp) builds a numbered 3 x 4 label sheet through the editor's menus, dialogs
// and canvas with QTest events, saves it and ends; started again in the same settings folder it
// reopens the document, is refused a print to a folder that cannot be written, prints 25 labels
// to the built-in PDF printer (whose folder the print makes) and ends answering Save. The three
// pages are read back here: the PDF reads without a warning, every label's Code 128 and QR code
// decode to that label's numbered data, and the text of every label's cell holds that label's
// number; the document saved at the end goes on from label 26.
// Screenshots of each step stay in the build folder (tests/editor/screenshots/journey_*.png).

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include "core/page_info.h"
#include "core/parts_rec.h"
#include "tests/editor/document_read_back.h"
#include "tests/editor/quillet_program.h"
#include "tests/support/barcode_decoders.h"
#include "tests/support/pdf_checks.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/required_tools.h"
#include "tests/support/xvfb_server.h"

namespace qlt {
namespace {

constexpr int kDpi = 300;
constexpr int kRows = 3;
constexpr int kColumns = 4;
constexpr int kLabels = 25;

// One start of the journey program in its phase, to its end.
testing::AssertionResult RunJourney(const QString& display, const test::ProgramFolders& folders, const QString& phase) {
  test::QuilletProgram journey(display, folders,
                               {phase, folders.file(QStringLiteral("work")), QStringLiteral(EDITOR_SCREENSHOTS)},
                               QStringLiteral(EDITOR_JOURNEY));
  const int exitCode = journey.waitForExit(10 * 60 * 1000);
  if (exitCode == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the " << phase.toStdString() << " run ended with " << exitCode;
}

// The cell of row r and column c of a page, in twips: `page` gives the first cell, the label
// size and the gaps.
QRectF Cell(const PageInfo& page, int row, int column) {
  const double x = page.lPosition_L + column * (page.lLabelSize_W + page.lPosiSpace_LR);
  const double y = page.lPosition_T + row * (page.lLabelSize_H + page.lPosiSpace_TB);
  return QRectF(x, y, page.lLabelSize_W, page.lLabelSize_H);
}

// A cell in pixels of the page rendered at kDpi.
QRect InPixels(const QRectF& cell) {
  const auto dots = [](double twips) { return static_cast<int>(twips * kDpi / 1440); };
  return QRect(dots(cell.x()), dots(cell.y()), dots(cell.width()), dots(cell.height()));
}

// The words of the page's text that lie in a cell, and of them the label numbers ("No.nnnn").
struct CellText {
  QStringList words;
  QStringList numbers;
};

CellText TextIn(const std::vector<test::PdfWord>& page, const QRectF& cell) {
  const QRectF points(cell.topLeft() / 20, cell.size() / 20);
  static const QRegularExpression number(QStringLiteral("^No\\.\\d+$"));
  CellText text;
  for (const test::PdfWord& word : page) {
    if (!points.contains(word.box.center())) continue;
    text.words << word.text;
    if (number.match(word.text).hasMatch()) text.numbers << word.text;
  }
  return text;
}

QString Numbered(const char* prefix, int label) {
  return QLatin1String(prefix) + QStringLiteral("%1").arg(label, 4, 10, QLatin1Char('0'));
}

TEST(EditorJourneyTest, AUserBuildsSavesReopensAndPrintsANumberedSheet) {
  test::XvfbServer server;
  QUILLET_REQUIRE_TOOL(server.problem());
  QUILLET_REQUIRE_TOOL(test::MissingPrograms(
      {QStringLiteral("pdfinfo"), QStringLiteral("pdftoppm"), QStringLiteral("pdftotext")}));
  test::ProgramFolders folders;
  const QString work = folders.file(QStringLiteral("work"));
  const QString pdfs = folders.file(QStringLiteral("pdf"));
  ASSERT_TRUE(QDir().mkpath(work));
  QDir shots(QStringLiteral(EDITOR_SCREENSHOTS));
  for (const QString& old : shots.entryList({QStringLiteral("journey_*.png")})) shots.remove(old);
  folders.setSetting(QStringLiteral("Language"), QStringLiteral("1"));
  folders.setSetting(QStringLiteral("PdfPrinter/Folder"), pdfs);
  folders.setSetting(QStringLiteral("PdfPrinter/Resolution"), QString::number(kDpi));

  ASSERT_TRUE(RunJourney(server.display(), folders, QStringLiteral("build")));
  const QString document = work + QStringLiteral("/label.qlt");
  const std::optional<test::ReadBack> saved = test::ReadDocument(document);
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(folders.setting(QStringLiteral("Path")), work + QLatin1Char('/')) << "the end wrote the settings";

  ASSERT_TRUE(RunJourney(server.display(), folders, QStringLiteral("reopen")));
  const QString printed = pdfs + QStringLiteral("/label.qlt.pdf");
  test::ExpectPdfReadsCleanly(printed);
  ASSERT_EQ(test::PdfPages(printed), 3);
  for (int pageNumber = 1; pageNumber <= 3; ++pageNumber) {
    SCOPED_TRACE(pageNumber);
    const QImage page = test::PdfPage(printed, pageNumber, kDpi);
    ASSERT_FALSE(page.isNull());
    const std::vector<test::PdfWord> words = test::PdfWords(printed, pageNumber);
    ASSERT_FALSE(words.empty());
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        const int label = (pageNumber - 1) * kRows * kColumns + row * kColumns + column + 1;
        SCOPED_TRACE(label);
        const QRectF cell = Cell(saved->page, row, column);
        const QImage pixels = page.copy(InPixels(cell));
        const auto bars = test::ReadWithZxing(pixels, QStringLiteral("Code128"));
        const auto qr = test::ReadWithZxing(pixels, QStringLiteral("QRCode"));
        const CellText text = TextIn(words, cell);
        // The cells after the last label stay empty.
        EXPECT_EQ(bars ? bars->text : QString(), label <= kLabels ? Numbered("N", label) : QString());
        EXPECT_EQ(qr ? qr->text : QString(), label <= kLabels ? Numbered("QLT-", label) : QString());
        EXPECT_EQ(text.numbers.join(u' ').toStdString(), label <= kLabels ? Numbered("No.", label).toStdString() : "");
        if (label > kLabels) {
          EXPECT_EQ(text.words.join(u' ').toStdString(), "");
        }
      }
    }
  }
  // The end saved the document the print had changed: its serial numbers go on from label 26.
  const std::optional<test::ReadBack> ended = test::ReadDocument(document);
  ASSERT_TRUE(ended.has_value());
  QStringList serials;
  for (const PartsRec& part : ended->parts) {
    if (part.iNumbering == 1) serials << part.sLine[0] + part.sBarData + part.sBar2DData;
  }
  EXPECT_EQ(serials, (QStringList{QStringLiteral("No.0026"), QStringLiteral("QLT-0026"), QStringLiteral("N0026")}));
}

}  // namespace
}  // namespace qlt
