// Every refusal of the library says why, about a document a client loaded with FileName: PrintData
// answers "-3" and tells, on the standard error stream, the part and the reason in the editor's
// words (data a part linked to the source cannot carry, naming that part and the identifier,
// GS1 data more than the largest DataMatrix holds, a line break in a text of one line, a serial
// without its counted characters, a character the symbol cannot carry, more than a DataMatrix of
// its fixed size holds), and a print of a stored symbol that no symbol of its kind holds fails
// naming the part and that reason.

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
  PartsRec sized = Gs1Matrix(QStringLiteral("DMS"), 6);
  sized.iDmFunc = 0;
  sized.lDmSize_C = sized.lDmSize_R = 10;
  sized.sBar2DData = QStringLiteral("AB");
  ASSERT_NO_FATAL_FAILURE(load({source, expanded, matrix, line, SerialNumberText(4), qr, sized}));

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
       refused.arg(QStringLiteral("XSRC"), QStringLiteral("The wrong characters are included in the link source. the "
                                                          "part \"2\" that links it: (10): \"#\" is not a character "
                                                          "GS1 data can hold"))},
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
      {"7: the data of row 3 made GS1 by a leading \"~1\", which is not counted", QStringLiteral("DMS"),
       QStringLiteral("~1") + PastTheLargestMatrix(),
       refused.arg(QStringLiteral("DMS"),
                   QStringLiteral("The print data are not correct. its data is more than the largest symbol holds"))},
      {"8: more than a DataMatrix of its fixed size holds", QStringLiteral("DMS"), QStringLiteral("ABCDEFGHIJ"),
       refused.arg(QStringLiteral("DMS"), QStringLiteral("The print data are not correct. its data is more than a "
                                                         "symbol of 10 x 10 modules holds"))},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto [code, told] = printDataTelling(row.part, row.data);
    EXPECT_EQ(code, row.told.isEmpty() ? QStringLiteral("0") : QStringLiteral("-3"));
    EXPECT_EQ(told, row.told) << told.toStdString();
  }
}

// A stored text linked into a symbol: the text first, the symbol linking it.
std::vector<PartsRec> LinkedText(PartsRec symbol, const QString& data) {
  PartsRec text = MakePart(PartKind::kText, QStringLiteral("SRC"), 0, 100, 3000, 600, 200);
  text.iNoPrint = 1;
  SetFixedLines(text, {data});
  symbol.iOrder = 1;
  symbol.iDataMode = DataMode::kLinked;
  symbol.sLinkName[0] = QStringLiteral("SRC");
  return {text, symbol};
}

PartsRec LinearPart(const QString& name, int16_t type) {
  PartsRec part = MakePart(PartKind::kBarcode, name, 0, 100, 100, 0, 0);
  part.iBarType = type;
  part.iCode128Set = CodeSet::kB;
  part.dNarrow = 2;
  part.dRatio = 2.5;
  part.dBarHeight = 720;
  return part;
}

PartsRec TwoD(const QString& name, int16_t kind, int16_t mode, const QString& data) {
  PartsRec part = MakePart(PartKind::kBar2D, name, 0, 100, 100, 0, 0);
  part.iBar2DKind = kind;
  part.iQrMode = mode;
  part.iCellSize = 3;
  part.sBar2DData = data;
  return part;
}

// Symbols stored with data no symbol of theirs holds: the print fails naming the part and why,
// for linked data with the length given, also where it was cut where it was joined.
TEST_F(RefusalWordsTest, APrintOfAStoredSymbolNoSymbolHoldsSaysWhy) {
  PartsRec gs1Matrix = Gs1Matrix(QStringLiteral("DM"), 0);
  gs1Matrix.sBar2DData = PastTheLargestMatrix();
  // GS1 by its "~1", which is no character of the data.
  PartsRec tildeMatrix = Gs1Matrix(QStringLiteral("DM"), 0);
  tildeMatrix.iDmFunc = 0;
  tildeMatrix.sBar2DData = QStringLiteral("~1") + PastTheLargestMatrix();
  PartsRec smallMatrix = Gs1Matrix(QStringLiteral("DM"), 0);
  smallMatrix.iDmFunc = 0;
  smallMatrix.lDmSize_C = smallMatrix.lDmSize_R = 10;
  smallMatrix.sBar2DData = QStringLiteral("ABCDEFGHIJ");
  const QString past = QStringLiteral("its data is more than the largest symbol holds");
  const struct {
    const char* what;
    std::vector<PartsRec> parts;
    QString why;  // after "could not be made: "
  } rows[] = {
      {"GS1 data within its bound that no DataMatrix holds", {gs1Matrix}, QStringLiteral("DM\" could not be made: ") + past},
      {"the same made GS1 by a leading \"~1\"", {tildeMatrix}, QStringLiteral("DM\" could not be made: ") + past},
      {"a DataMatrix of a fixed size too small", {smallMatrix},
       QStringLiteral("DM\" could not be made: its data is more than a symbol of 10 x 10 modules holds")},
      {"a QR code of bytes past the largest", {TwoD(QStringLiteral("QR"), 1, 3, QString(2954, u'x'))},
       QStringLiteral("QR\" could not be made: ") + past + QStringLiteral(": 2954 bytes given, at most 2953")},
      {"a PDF417 past the largest", {TwoD(QStringLiteral("PDF"), 5, 0, QString(2711, u'7'))},
       QStringLiteral("PDF\" could not be made: ") + past},
      {"a Micro QR code linked to more than its largest holds",
       LinkedText(TwoD(QStringLiteral("MQR"), 2, 0, QString()), QString(36, u'7')),
       QStringLiteral("MQR\" could not be made: ") + past + QStringLiteral(": 36 characters given, at most 35")},
      {"a Code 39 linked to more than it takes",
       LinkedText(LinearPart(QStringLiteral("C39"), BarType::kCode39), QString(121, u'A')),
       QStringLiteral("C39\" could not be made: the data takes at most 120 characters; 121 given")},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    ASSERT_NO_FATAL_FAILURE(load(row.parts));
    const std::size_t jobs = printer_.jobs.size();
    int16_t result = 99;
    EXPECT_EQ(QltPrint_Start(print_, 1, nullptr, nullptr, &result), QLT_E_EXCEPTION);
    char* description = nullptr;
    ASSERT_EQ(QltLastErrorDescription(&description), QLT_OK);
    const QString words = TakeText(description);
    EXPECT_TRUE(words.contains(QStringLiteral("The picture of part \"") + row.why + u'.')) << words.toStdString();
    EXPECT_TRUE(printer_.jobs.size() == jobs || printer_.jobs.back().empty()) << "nothing printed";
  }
}

// Linked data past the most its part may hold is cut where it is joined, and its print refuses
// it with the length given, not the length it was cut to.
TEST_F(RefusalWordsTest, APrintOfLinkedDataCutToItsBoundSaysHowMuchWasGiven) {
  ASSERT_NO_FATAL_FAILURE(load(LinkedText(LinearPart(QStringLiteral("C128"), BarType::kCode128), QString(2291, u'A'))));
  int16_t result = 99;
  EXPECT_EQ(QltPrint_Start(print_, 1, nullptr, nullptr, &result), QLT_E_EXCEPTION);
  char* description = nullptr;
  ASSERT_EQ(QltLastErrorDescription(&description), QLT_OK);
  EXPECT_TRUE(TakeText(description).contains(
      QStringLiteral("The data linked into part \"C128\" is 2291 characters long: the part takes at most 250.")));
}

}  // namespace
}  // namespace qlt::test
