#include <gtest/gtest.h>

#include "core/document.h"
#include "core/document_load_checks.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "core/printer_object.h"
#include "core/printer_query.h"
#include "tests/support/fake_print_system.h"
#include "tests/support/recording_message_sink.h"

namespace qlt {
namespace {

using test::FakePrinter;
using test::FakePrintSystem;

class PrinterQueryTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGlobals(); }
  void TearDown() override { ResetGlobals(); }

  int UsedRows() const {
    int rows = 0;
    while (rows < kPaperTableEntries && !PaperTable[rows].name.isEmpty()) ++rows;
    return rows;
  }

  // The printer "P" of the one paper, made current.
  FakePrinter& currentPrinterOf(const PaperDescription& paper) {
    FakePrinter& printer = system_.add("P", {paper});
    system_.defaultName = QStringLiteral("P");
    UseDefaultPrinter();
    return printer;
  }

  FakePrintSystem system_;
};

TEST_F(PrinterQueryTest, PaperTableHoldsAtMost200AndEmptiesTheRest) {
  system_.add("Many", FakePrintSystem::numberedPapers(250));
  system_.add("Some", FakePrintSystem::numberedPapers(150, 1000, "Some "));
  system_.add("Few", FakePrintSystem::numberedPapers(60, 2000, "Few "));

  QString name = QStringLiteral("Many");
  FillPaperTable(name);
  EXPECT_EQ(UsedRows(), 200);
  EXPECT_EQ(PaperTable[199], (PaperEntry{"Paper 200", 200}));

  name = QStringLiteral("Some");
  FillPaperTable(name);
  name = QStringLiteral("Few");
  FillPaperTable(name);
  EXPECT_EQ(UsedRows(), 60);
  EXPECT_EQ(PaperTable[59], (PaperEntry{"Few 60", 2059}));
  for (int row = 60; row < kPaperTableEntries; ++row) EXPECT_EQ(PaperTable[row], PaperEntry{}) << row;
}

TEST_F(PrinterQueryTest, NamesKeepTheirOwnNumbers) {
  // A paper without a name and a long name: every other paper still pairs with its number.
  QList<PaperDescription> papers = FakePrintSystem::numberedPapers(4);
  papers[1].name.clear();
  papers[2].name = QString(70, u'L');
  system_.add("P", papers);
  QString name = QStringLiteral("P");
  FillPaperTable(name);
  EXPECT_EQ(PaperTable[0], (PaperEntry{"Paper 1", 1}));
  EXPECT_EQ(PaperTable[1], (PaperEntry{QString(64, u'L'), 3}));
  EXPECT_EQ(PaperTable[2], (PaperEntry{"Paper 4", 4}));
  EXPECT_EQ(PaperTable[3], PaperEntry{});
}

// The user size the printers add is named in the user's language; a printer's own paper that
// takes its number keeps the printer's name.
TEST_F(PrinterQueryTest, TheUserSizeIsNamedInTheUsersLanguage) {
  system_.add("P", {FakePrintSystem::paper("A4", 9, 21000, 29700), FakePrintSystem::paper("User Defined Size", 256, 0, 0)});
  system_.add("Roll printer", {FakePrintSystem::paper("Roll", 256, 10000, 6000)});
  const struct {
    int16_t language;
    const char16_t* name;
  } cases[] = {{0, u"ユーザー定義サイズ"}, {1, u"User Defined Size"}};
  for (const auto& c : cases) {
    LangFlag = c.language;
    QString name = QStringLiteral("P");
    FillPaperTable(name);
    EXPECT_EQ(PaperTable[0], (PaperEntry{"A4", 9})) << c.language;
    EXPECT_EQ(PaperTable[1], (PaperEntry{QString::fromUtf16(c.name), 256})) << c.language;
    EXPECT_EQ(FindNameTable(QString::fromUtf16(c.name)), 256);
    QString roll = QStringLiteral("Roll printer");
    FillPaperTable(roll);
    EXPECT_EQ(PaperTable[0], (PaperEntry{"Roll", 256})) << c.language;
  }
}

TEST_F(PrinterQueryTest, AnEmptyNameMeansTheCurrentPrinterAndAFailureEmptiesTheTable) {
  system_.add("First", FakePrintSystem::numberedPapers(3));
  system_.add("Second", FakePrintSystem::numberedPapers(5));
  system_.defaultName = QStringLiteral("Second");
  QString name;
  FillPaperTable(name);
  EXPECT_EQ(name, QStringLiteral("Second"));
  EXPECT_EQ(UsedRows(), 5);

  system_.find("Second")->capabilitiesReadable = false;
  FillPaperTable(name);
  EXPECT_EQ(PaperTable[0], PaperEntry{});
  name = QStringLiteral("Not installed");
  FillPaperTable(name);
  EXPECT_EQ(UsedRows(), 0);
}

TEST_F(PrinterQueryTest, PaperNamesAreFoundExactlyAcrossTheWholeTable) {
  system_.add("Many", FakePrintSystem::numberedPapers(250));
  QString name = QStringLiteral("Many");
  FillPaperTable(name);
  EXPECT_EQ(FindNameTable(QStringLiteral("Paper 121")), 121);  // row 120
  EXPECT_EQ(FindNameTable(QStringLiteral("Paper 200")), 200);
  EXPECT_EQ(FindNameTable(QStringLiteral("paper 121")), -1);
  EXPECT_EQ(FindNameTable(QStringLiteral("Paper 201")), -1);
  EXPECT_EQ(FindNameTable(QString()), -1);
}

TEST_F(PrinterQueryTest, SelectingAnUnknownPrinterLeavesTheCurrentOne) {
  system_.add("Office", {FakePrintSystem::paper("A4", 9, 21000, 29700)});
  FakePrinter& label = system_.add("Label", {FakePrintSystem::paper("A5", 11, 14800, 21000)});
  label.defaultPaper = 11;
  system_.defaultName = QStringLiteral("Office");

  Document labelDoc;
  labelDoc.pageInfo.sPriName = u"Label";
  EXPECT_EQ(SelectDocPrinter(labelDoc), 0);
  EXPECT_EQ(Printer.deviceName, QStringLiteral("Label"));
  EXPECT_EQ(Printer.paperSize, 11);

  const PrinterObject before = Printer;
  for (const char16_t* unknown : {u"label", u"Label2", u""}) {
    labelDoc.pageInfo.sPriName = unknown;
    EXPECT_EQ(SelectDocPrinter(labelDoc), -1);
    EXPECT_EQ(Printer, before);
  }

  // Each document is asked for its own printer, whatever another names.
  Document doc;
  doc.pageInfo.sPriName = u"Office";
  EXPECT_EQ(SelectDocPrinter(doc), 0);
  EXPECT_EQ(Printer.deviceName, QStringLiteral("Office"));
  doc.pageInfo.sPriName = u"Label2";
  EXPECT_EQ(SelectDocPrinter(doc), -1);
  EXPECT_EQ(Printer.deviceName, QStringLiteral("Office"));
}

TEST_F(PrinterQueryTest, PaperFallsBackToTheFirstOfferedNumber) {
  FakePrinter& printer = system_.add(
      "P", {FakePrintSystem::paper("A4", 9, 21000, 29700), FakePrintSystem::paper("Letter", 1, 21590, 27940),
            FakePrintSystem::paper("Roll", 300, 5000, 10000)});
  printer.defaultPaper = 9;
  system_.defaultName = QStringLiteral("P");
  UseDefaultPrinter();
  Printer.orientation = 2;

  SetPrinterPaper(9);
  EXPECT_EQ(Printer.paperSize, 9);
  EXPECT_EQ(Printer.orientation, 1);
  SetPrinterPaper(300);
  EXPECT_EQ(Printer.paperSize, 300);
  SetPrinterPaper(70);  // not offered: the first number from 0 up that is
  EXPECT_EQ(Printer.paperSize, 1);

  printer.papers = {FakePrintSystem::paper("Roll", 1001, 5000, 10000)};
  SetPrinterPaper(70);  // nothing from 0 to 1000 offered: the paper stays
  EXPECT_EQ(Printer.paperSize, 1);
}

// A resolution the 16-bit field cannot hold is none, never another one (65,836 is 300 once
// wrapped).
TEST_F(PrinterQueryTest, AResolutionBeyondSixteenBitsIsNone) {
  FakePrinter& printer = currentPrinterOf(FakePrintSystem::paper("A4", 9, 21000, 29700));
  const struct {
    int dpi;
    int16_t read;
  } rows[] = {{203, 203}, {2400, 2400}, {32767, 32767}, {32768, 0}, {65836, 0}, {-300, 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.dpi);
    printer.dpi = row.dpi;
    EXPECT_EQ(PrinterDpi(), row.read);
  }
}

// A paper of the page's size is the printer's own only to a dot of its resolution: a page of
// 297 x 420 points is not A6 (105 x 148 mm, 0.2 mm wider) at 300 dpi, but A6's own size is.
TEST_F(PrinterQueryTest, APaperOfThePagesSizeMatchesToADot) {
  FakePrinter& printer = currentPrinterOf(FakePrintSystem::paper("A6", 70, 10500, 14800));
  const struct {
    int number;
    int dpi;
    QSizeF twips;
    std::optional<int16_t> paper;
  } rows[] = {
      {1, 300, {5940, 8400}, std::nullopt},  // 297 x 420 points
      {2, 300, {5953, 8391}, int16_t{70}},   // 105 x 148 mm to the twip
      {3, 300, {8391, 5953}, int16_t{70}},   // either way round
      {4, 72, {5940, 8400}, int16_t{70}},    // within a dot of 72 dpi
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.number);
    printer.dpi = row.dpi;
    EXPECT_EQ(PaperNumberOfSize(row.twips), row.paper);
  }
}

TEST_F(PrinterQueryTest, PortDriverAndState) {
  FakePrinter& printer = system_.add("P");
  printer.port = QStringLiteral("socket://10.0.0.5:9100");
  printer.driverName = QStringLiteral("Maker QV-450");
  system_.defaultName = QStringLiteral("P");

  EXPECT_EQ(GetPrinterPort(), QStringLiteral("socket://10.0.0.5:9100"));
  EXPECT_EQ(GetPrinterDriverName(QStringLiteral("P")), QStringLiteral("Maker QV-450"));
  EXPECT_EQ(GetPrinterDriverName(QStringLiteral("p")), QString());
  EXPECT_EQ(IsPrinterOffline(), 0);
  printer.offline = true;
  EXPECT_EQ(IsPrinterOffline(), 1);
  printer.offline = false;
  printer.stateReadable = false;  // a printer that cannot be asked counts as off line
  EXPECT_EQ(IsPrinterOffline(), 1);
  EXPECT_EQ(GetPrinterPort(), QString());
}

TEST_F(PrinterQueryTest, CountsTheJobsNotYetPrinted) {
  FakePrinter& printer = system_.add("P");
  system_.defaultName = QStringLiteral("P");
  EXPECT_EQ(CountPrintJobs(), 0);
  printer.jobs = {{1, true}, {2, false}, {3, false}};
  EXPECT_EQ(CountPrintJobs(), 2);
  printer.jobs.clear();
  for (int id = 0; id < 1100; ++id) printer.jobs.append(PrintJob{id, false});
  EXPECT_EQ(CountPrintJobs(), 1024);
  printer.jobsReadable = false;
  EXPECT_EQ(CountPrintJobs(), 0);
}

TEST_F(PrinterQueryTest, PrintableAreaFollowsPaperAndOrientation) {
  system_.add("P", {FakePrintSystem::paper("A4", 9, 21000, 29700, 500), FakePrintSystem::paper("User", 256, 0, 0)});
  system_.defaultName = QStringLiteral("P");
  SetPrinterPaper(9);
  // 200 x 287 mm in twips; the page is the whole 210 x 297 mm.
  EXPECT_NEAR(PrinterScaleSize().width(), 11338.6, 0.1);
  EXPECT_NEAR(PrinterScaleSize().height(), 16270.9, 0.1);
  EXPECT_NEAR(PrinterPageSize().width(), 11905.5, 0.1);
  EXPECT_NEAR(PrinterPageSize().height(), 16837.8, 0.1);
  Printer.orientation = 2;
  EXPECT_NEAR(PrinterScaleSize().width(), 16270.9, 0.1);
  EXPECT_NEAR(PrinterPageSize().width(), 16837.8, 0.1);
  SetPrinterPaper(256);
  Printer.width = 5669;
  Printer.height = 2835;
  EXPECT_EQ(PrinterScaleSize(), QSizeF(5669, 2835));
  EXPECT_EQ(PrinterPageSize(), QSizeF(5669, 2835));
  EXPECT_EQ(PrinterDpi(), 300);
}

// A document's printer is checked on its own record: installed, it becomes current and
// nothing is found; missing, the check names it (for the program to tell) and the record takes
// the current printer. The check itself shows nothing.
TEST_F(PrinterQueryTest, ADocumentsPrinterIsCheckedOnItsOwnRecord) {
  test::RecordingMessageSink sink;
  system_.add("Office", {FakePrintSystem::paper("A4", 9, 21000, 29700)});
  system_.add("Label", {FakePrintSystem::paper("A5", 11, 14800, 21000)});
  system_.defaultName = QStringLiteral("Office");

  Document doc;
  doc.pageInfo.sPriName = u"Label";
  EXPECT_EQ(CheckDocPrinter(doc), std::nullopt);
  EXPECT_EQ(Printer.deviceName, QStringLiteral("Label"));

  doc.pageInfo.sPriName = u"Gone";
  EXPECT_EQ(CheckDocPrinter(doc), std::optional<QString>(QStringLiteral("Gone")));
  EXPECT_EQ(doc.pageInfo.sPriName.text(), QStringLiteral("Label"));
  EXPECT_TRUE(sink.shown.empty());
}

}  // namespace
}  // namespace qlt
