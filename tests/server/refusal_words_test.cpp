// Every refusal of the library says why, about a document a client loaded with FileName: PrintData
// answers "-3" and tells, on the standard error stream, the part and the reason in the editor's
// words (data a part linked to the source cannot carry, GS1 data more than the largest
// DataMatrix holds, a line break in a text of one line, a serial without its counted characters,
// a character the symbol cannot carry), and a print of a stored GS1 DataMatrix that no symbol
// holds fails naming the part and that reason.

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include "core/bar_types.h"
#include "core/page_edit.h"
#include "core/page_info.h"
#include "server/server_job.h"
#include "tests/content/text_part_lines.h"
#include "tests/server/keeping_job_printer.h"
#include "tests/server/server_fixture.h"
#include "tests/support/document_writing.h"
#include "tests/support/fake_print_system.h"

namespace qlt::test {
namespace {

// A GS1 DataMatrix of 3,116 digits: as long as GS1 data in a DataMatrix may be, but with its FNC1
// one codeword more than the largest symbol holds.
QString PastTheLargestMatrix() {
  QString data = QStringLiteral("0109501234543215");
  while (data.size() < 3116) data += QStringLiteral("2001");
  return data;
}

PartsRec Gs1Matrix(const QString& name, int16_t order) {
  PartsRec part = MakePart(PartKind::kBar2D, name, order, 100, 100, 0, 0);
  part.iBar2DKind = 3;
  part.iQrMode = 3;
  part.iDmFunc = 1;
  part.iCellSize = 3;
  return part;
}

class RefusalWordsTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    previous_ = server::SetServerJobPrinter(&printer_);
    printers_.add(QStringLiteral("Label"), {FakePrintSystem::paper("Roll", 256, 5000, 5000)}).dpi = 300;
    printers_.defaultName = QStringLiteral("Label");
    LangFlag = 1;
  }
  void TearDown() override {
    server::CurrentServerJob().end();
    server::SetServerJobPrinter(previous_);
    ServerFixture::TearDown();
  }

  // The parts written as a document file on the label printer, loaded by FileName.
  void load(const std::vector<PartsRec>& parts) {
    Document doc;
    PutParts(doc, parts);
    EditPageInfo(doc, [](PageInfo& page) {
      page.sPriName = QStringLiteral("Label");
      page.iPaperNo = 256;
      SetLabelGrid(page, 1, 1, 4320, 4320, 0, 0);
    });
    doc.setPath(dir_.filePath(QStringLiteral("stored.qlt")));
    ASSERT_EQ(WriteToItsPath(doc), std::optional<int16_t>(0));
    ASSERT_EQ(fileName(doc.path()), QStringLiteral("0"));
  }
  // PrintData's answer and what it told on the standard error stream.
  std::pair<QString, QString> printDataTelling(const QString& part, const QString& data) {
    testing::internal::CaptureStderr();
    const QString code = printData(part, data);
    return {code, QString::fromStdString(testing::internal::GetCapturedStderr())};
  }

  QTemporaryDir dir_;
  FakePrintSystem printers_;
  KeepingJobPrinter printer_;
  JobPrinter* previous_ = nullptr;
};

TEST_F(RefusalWordsTest, PrintDataSaysWhyItRefusesData) {
  PartsRec source = MakePart(PartKind::kBarcode, QStringLiteral("XSRC"), 0, 100, 100, 0, 0);
  source.iBarType = BarType::kCode128;
  source.iCode128Set = CodeSet::kAuto;
  source.dNarrow = 2;
  source.dRatio = 2.5;
  source.dBarHeight = 720;
  source.iLinkSource = 1;
  source.sBarData = QStringLiteral("0109501234543215");
  PartsRec expanded = source;
  expanded.sPartsName.clear();
  expanded.iOrder = 1;
  expanded.iLinkSource = 0;
  expanded.iBarType = BarType::kDataBarExpanded;
  expanded.iDataMode = DataMode::kLinked;
  expanded.iRssWidth = 2;
  expanded.iRssSepHeight = 2;
  expanded.sLinkName[0] = QStringLiteral("XSRC");
  PartsRec matrix = Gs1Matrix(QStringLiteral("DM"), 2);
  matrix.sBar2DData = QStringLiteral("0109501234543215");
  PartsRec line = MakePart(PartKind::kText, QStringLiteral("Line"), 3, 100, 1500, 600, 200);
  SetFixedLines(line, {QStringLiteral("ONE")});
  PartsRec qr = MakePart(PartKind::kBar2D, QStringLiteral("QR"), 5, 2000, 2000, 0, 0);
  qr.iBar2DKind = 1;
  qr.iQrMode = 0;  // numeric
  qr.iCellSize = 3;
  qr.sBar2DData = QStringLiteral("1234");
  ASSERT_NO_FATAL_FAILURE(load({source, expanded, matrix, line, SerialNumberText(4), qr}));

  const QString refused = QStringLiteral("QltServer: PrintData refused the data of part \"%1\": %2\n");
  const struct {
    const char* name;
    QString part;
    QString data;
    QString told;  // after "-3"; empty: "0"
  } rows[] = {
      {"0: the DataBar Expanded linked to the source takes it", QStringLiteral("XSRC"),
       QStringLiteral("0109501234543215" "10ABC"), {}},
      {"1: a character the DataBar Expanded linked to the source cannot carry", QStringLiteral("XSRC"),
       QStringLiteral("0109501234543215" "10AB#C"),
       refused.arg(QStringLiteral("XSRC"), QStringLiteral("The wrong characters are included in the link source."))},
      {"2: GS1 data the largest DataMatrix holds", QStringLiteral("DM"), QStringLiteral("0109501234543215" "2001"),
       {}},
      {"3: GS1 data within its bound that no DataMatrix holds", QStringLiteral("DM"), PastTheLargestMatrix(),
       refused.arg(QStringLiteral("DM"),
                   QStringLiteral("The print data are not correct. its data is more than the largest symbol holds"))},
      {"4: a line break in a text of one line", QStringLiteral("Line"), QStringLiteral("A\rB"),
       refused.arg(QStringLiteral("Line"),
                   QStringLiteral("The print data are not correct. the part holds one line, and the data breaks it"))},
      {"5: a serial without the characters it counts", QStringLiteral("SRC"), QStringLiteral("ABCD"),
       refused.arg(QStringLiteral("SRC"), QStringLiteral("Input correct Counter Characters."))},
      {"6: a letter in a numeric QR code", QStringLiteral("QR"), QStringLiteral("12A4"),
       refused.arg(QStringLiteral("QR"),
                   QStringLiteral("The print data are not correct. a character this symbol cannot carry"))},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto [code, told] = printDataTelling(row.part, row.data);
    EXPECT_EQ(code, row.told.isEmpty() ? QStringLiteral("0") : QStringLiteral("-3"));
    EXPECT_EQ(told, row.told);
  }
}

// The same DataMatrix data stored in the document: the print fails naming the part and why.
TEST_F(RefusalWordsTest, APrintOfAStoredMatrixNoSymbolHoldsSaysWhy) {
  PartsRec matrix = Gs1Matrix(QStringLiteral("DM"), 0);
  matrix.sBar2DData = PastTheLargestMatrix();
  ASSERT_NO_FATAL_FAILURE(load({matrix}));
  int16_t result = 99;
  EXPECT_EQ(QltPrint_Start(print_, 1, nullptr, nullptr, &result), QLT_E_EXCEPTION);
  char* description = nullptr;
  ASSERT_EQ(QltLastErrorDescription(&description), QLT_OK);
  EXPECT_TRUE(TakeText(description).contains(
      QStringLiteral("The picture of part \"DM\" could not be made: its data is more than the largest symbol holds.")));
  EXPECT_TRUE(printer_.jobs.empty() || printer_.jobs[0].empty()) << "nothing printed";
}

}  // namespace
}  // namespace qlt::test
