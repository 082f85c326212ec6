#include <gtest/gtest.h>

#include "core/document.h"
#include "core/document_load_checks.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "core/printer_setup.h"
#include "core/printer_query.h"
#include "tests/support/fake_print_system.h"
#include "core/page_edit.h"
#include "tests/support/recording_message_sink.h"

namespace qlt {
namespace {

using test::FakePrinter;
using test::FakePrintSystem;

class PrinterQueryTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGlobals(); }
  void TearDown() override { ResetGlobals(); }

  static int UsedRows(const PaperTable& table) {
    int rows = 0;
    while (rows < kPaperTableEntries && !table[rows].name.isEmpty()) ++rows;
    return rows;
  }

  // The printer "P" of the one paper, the default one.
  FakePrinter& defaultPrinterOf(const PaperDescription& paper) {
    FakePrinter& printer = system_.add("P", {paper});
    system_.defaultName = QStringLiteral("P");
    return printer;
  }

  FakePrintSystem system_;
};

TEST_F(PrinterQueryTest, PaperTableHoldsAtMost200AndEmptiesTheRest) {
  system_.add("Many", FakePrintSystem::numberedPapers(250));
  system_.add("Some", FakePrintSystem::numberedPapers(150, 1000, "Some "));
  system_.add("Few", FakePrintSystem::numberedPapers(60, 2000, "Few "));

  const PaperTable many = FillPaperTable(QStringLiteral("Many"));
  EXPECT_EQ(UsedRows(many), 200);
  EXPECT_EQ(many[199], (PaperEntry{"Paper 200", 200}));

  EXPECT_EQ(UsedRows(FillPaperTable(QStringLiteral("Some"))), 150);
  const PaperTable few = FillPaperTable(QStringLiteral("Few"));
  EXPECT_EQ(UsedRows(few), 60);
  EXPECT_EQ(few[59], (PaperEntry{"Few 60", 2059}));
  for (int row = 60; row < kPaperTableEntries; ++row) EXPECT_EQ(few[row], PaperEntry{}) << row;
}

TEST_F(PrinterQueryTest, NamesKeepTheirOwnNumbers) {
  // A paper without a name and a long name: every other paper still pairs with its number.
  QList<PaperDescription> papers = FakePrintSystem::numberedPapers(4);
  papers[1].name.clear();
  papers[2].name = QString(70, u'L');
  system_.add("P", papers);
  const PaperTable table = FillPaperTable(QStringLiteral("P"));
  EXPECT_EQ(table[0], (PaperEntry{"Paper 1", 1}));
  EXPECT_EQ(table[1], (PaperEntry{QString(64, u'L'), 3}));
  EXPECT_EQ(table[2], (PaperEntry{"Paper 4", 4}));
  EXPECT_EQ(table[3], PaperEntry{});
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
    const PaperTable table = FillPaperTable(QStringLiteral("P"));
    EXPECT_EQ(table[0], (PaperEntry{"A4", 9})) << c.language;
    EXPECT_EQ(table[1], (PaperEntry{QString::fromUtf16(c.name), 256})) << c.language;
    EXPECT_EQ(FindNameTable(table, QString::fromUtf16(c.name)), 256);
    EXPECT_EQ(FillPaperTable(QStringLiteral("Roll printer"))[0], (PaperEntry{"Roll", 256})) << c.language;
  }
}

// The default printer is the one the print system names, else the first installed one, each
// with its default paper; a printer that cannot be asked has no papers.
TEST_F(PrinterQueryTest, TheDefaultPrinterAndAFailureThatEmptiesTheTable) {
  EXPECT_EQ(DefaultPrinter(), PrinterSetup{}) << "no printer installed";
  system_.add("First", FakePrintSystem::numberedPapers(3));
  system_.add("Second", FakePrintSystem::numberedPapers(5, 10));
  EXPECT_EQ(DefaultPrinter().deviceName, QStringLiteral("First"));
  system_.defaultName = QStringLiteral("Second");
  const PrinterSetup printer = DefaultPrinter();
  EXPECT_EQ(printer.deviceName, QStringLiteral("Second"));
  EXPECT_EQ(printer.paperSize, 10);
  EXPECT_EQ(printer.orientation, 1);
  EXPECT_EQ(UsedRows(FillPaperTable(printer.deviceName)), 5);

  system_.find("Second")->capabilitiesReadable = false;
  EXPECT_EQ(FillPaperTable(QStringLiteral("Second"))[0], PaperEntry{});
  EXPECT_EQ(UsedRows(FillPaperTable(QStringLiteral("Not installed"))), 0);
}

TEST_F(PrinterQueryTest, PaperNamesAreFoundExactlyAcrossTheWholeTable) {
  system_.add("Many", FakePrintSystem::numberedPapers(250));
  const PaperTable table = FillPaperTable(QStringLiteral("Many"));
  EXPECT_EQ(FindNameTable(table, QStringLiteral("Paper 121")), 121);  // row 120
  EXPECT_EQ(FindNameTable(table, QStringLiteral("Paper 200")), 200);
  EXPECT_EQ(FindNameTable(table, QStringLiteral("paper 121")), -1);
  EXPECT_EQ(FindNameTable(table, QStringLiteral("Paper 201")), -1);
  EXPECT_EQ(FindNameTable(table, QString()), -1);
}

TEST_F(PrinterQueryTest, ADocumentSelectsOnlyAnInstalledPrinterOfExactlyItsName) {
  system_.add("Office", {FakePrintSystem::paper("A4", 9, 21000, 29700)});
  FakePrinter& label = system_.add("Label", {FakePrintSystem::paper("A5", 11, 14800, 21000)});
  label.defaultPaper = 11;
  system_.defaultName = QStringLiteral("Office");

  Document labelDoc;
  EditPageInfo(labelDoc, [&](PageInfo& page) { page.sPriName = u"Label"; });
  const std::optional<PrinterSetup> selected = SelectDocPrinter(labelDoc);
  ASSERT_TRUE(selected.has_value());
  EXPECT_EQ(selected->deviceName, QStringLiteral("Label"));
  EXPECT_EQ(selected->paperSize, 11);

  for (const char16_t* unknown : {u"label", u"Label2", u""}) {
    EditPageInfo(labelDoc, [&](PageInfo& page) { page.sPriName = unknown; });
    EXPECT_FALSE(SelectDocPrinter(labelDoc).has_value());
  }

  // Each document is asked for its own printer, whatever another names.
  Document doc;
  EditPageInfo(doc, [&](PageInfo& page) { page.sPriName = u"Office"; });
  ASSERT_TRUE(SelectDocPrinter(doc).has_value());
  EXPECT_EQ(SelectDocPrinter(doc)->deviceName, QStringLiteral("Office"));
}

TEST_F(PrinterQueryTest, PaperFallsBackToTheFirstOfferedNumber) {
  FakePrinter& printer = system_.add(
      "P", {FakePrintSystem::paper("A4", 9, 21000, 29700), FakePrintSystem::paper("Letter", 1, 21590, 27940),
            FakePrintSystem::paper("Roll", 300, 5000, 10000)});
  printer.defaultPaper = 9;
  system_.defaultName = QStringLiteral("P");
  PrinterSetup setup = DefaultPrinter();
  setup.orientation = 2;

  SetPrinterPaper(setup, 9);
  EXPECT_EQ(setup.paperSize, 9);
  EXPECT_EQ(setup.orientation, 1);
  SetPrinterPaper(setup, 300);
  EXPECT_EQ(setup.paperSize, 300);
  SetPrinterPaper(setup, 70);  // not offered: the first number from 0 up that is
  EXPECT_EQ(setup.paperSize, 1);

  printer.papers = {FakePrintSystem::paper("Roll", 1001, 5000, 10000)};
  SetPrinterPaper(setup, 70);  // nothing from 0 to 1000 offered: the paper stays
  EXPECT_EQ(setup.paperSize, 1);
}

// A resolution the 16-bit field cannot hold is none, never another one (65,836 is 300 once
// wrapped).
TEST_F(PrinterQueryTest, AResolutionBeyondSixteenBitsIsNone) {
  FakePrinter& printer = defaultPrinterOf(FakePrintSystem::paper("A4", 9, 21000, 29700));
  const struct {
    int dpi;
    int16_t read;
  } rows[] = {{203, 203}, {2400, 2400}, {32767, 32767}, {32768, 0}, {65836, 0}, {-300, 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.dpi);
    printer.dpi = row.dpi;
    EXPECT_EQ(PrinterDpi(QStringLiteral("P")), row.read);
  }
}

// A paper of the page's size is the printer's own only to a dot of its resolution: a page of
// 297 x 420 points is not A6 (105 x 148 mm, 0.2 mm wider) at 300 dpi, but A6's own size is.
TEST_F(PrinterQueryTest, APaperOfThePagesSizeMatchesToADot) {
  FakePrinter& printer = defaultPrinterOf(FakePrintSystem::paper("A6", 70, 10500, 14800));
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
    EXPECT_EQ(PaperNumberOfSize(QStringLiteral("P"), row.twips), row.paper);
  }
}

TEST_F(PrinterQueryTest, PortDriverAndState) {
  FakePrinter& printer = system_.add("P");
  printer.port = QStringLiteral("socket://10.0.0.5:9100");
  printer.driverName = QStringLiteral("Maker QV-450");
  system_.defaultName = QStringLiteral("P");

  const QString name = QStringLiteral("P");
  EXPECT_EQ(GetPrinterPort(name), QStringLiteral("socket://10.0.0.5:9100"));
  EXPECT_EQ(GetPrinterDriverName(name), QStringLiteral("Maker QV-450"));
  EXPECT_EQ(GetPrinterDriverName(QStringLiteral("p")), QString());
  EXPECT_EQ(IsPrinterOffline(name), 0);
  EXPECT_EQ(IsPrinterOffline(QStringLiteral("Not installed")), 1);
  printer.offline = true;
  EXPECT_EQ(IsPrinterOffline(name), 1);
  printer.offline = false;
  printer.stateReadable = false;  // a printer that cannot be asked counts as off line
  EXPECT_EQ(IsPrinterOffline(name), 1);
  EXPECT_EQ(GetPrinterPort(name), QString());
}

TEST_F(PrinterQueryTest, CountsTheJobsNotYetPrinted) {
  FakePrinter& printer = system_.add("P");
  const QString name = QStringLiteral("P");
  EXPECT_EQ(CountPrintJobs(name), 0);
  printer.jobs = {{1, true}, {2, false}, {3, false}};
  EXPECT_EQ(CountPrintJobs(name), 2);
  printer.jobs.clear();
  for (int id = 0; id < 1100; ++id) printer.jobs.append(PrintJob{id, false});
  EXPECT_EQ(CountPrintJobs(name), 1024);
  printer.jobsReadable = false;
  EXPECT_EQ(CountPrintJobs(name), 0);
}

TEST_F(PrinterQueryTest, PrintableAreaFollowsPaperAndOrientation) {
  system_.add("P", {FakePrintSystem::paper("A4", 9, 21000, 29700, 500), FakePrintSystem::paper("User", 256, 0, 0)});
  PrinterSetup printer = PrinterWithDefaultPaper(QStringLiteral("P"));
  SetPrinterPaper(printer, 9);
  // 200 x 287 mm in twips; the page is the whole 210 x 297 mm.
  EXPECT_NEAR(PrinterScaleSize(printer).width(), 11338.6, 0.1);
  EXPECT_NEAR(PrinterScaleSize(printer).height(), 16270.9, 0.1);
  EXPECT_NEAR(PrinterPageSize(printer).width(), 11905.5, 0.1);
  EXPECT_NEAR(PrinterPageSize(printer).height(), 16837.8, 0.1);
  printer.orientation = 2;
  EXPECT_NEAR(PrinterScaleSize(printer).width(), 16270.9, 0.1);
  EXPECT_NEAR(PrinterPageSize(printer).width(), 16837.8, 0.1);
  SetPrinterPaper(printer, 256);
  printer.width = 5669;
  printer.height = 2835;
  EXPECT_EQ(PrinterScaleSize(printer), QSizeF(5669, 2835));
  EXPECT_EQ(PrinterPageSize(printer), QSizeF(5669, 2835));
  EXPECT_EQ(PrinterDpi(printer.deviceName), 300);
}

// A document's printer is checked on its own record: installed, it stays and nothing is found;
// missing, the check names it (for the program to tell) and the record takes the printer the
// program gives new documents, whichever printer another document names, or the default printer
// when the program gives none. The check itself shows nothing.
TEST_F(PrinterQueryTest, ADocumentsPrinterIsCheckedOnItsOwnRecord) {
  test::RecordingMessageSink sink;
  system_.add("Office", {FakePrintSystem::paper("A4", 9, 21000, 29700)});
  system_.add("Label", {FakePrintSystem::paper("A5", 11, 14800, 21000)});
  system_.add("Shelf", {FakePrintSystem::paper("A5", 11, 14800, 21000)});
  system_.defaultName = QStringLiteral("Office");

  Document label;
  EditPageInfo(label, [&](PageInfo& page) { page.sPriName = u"Label"; });
  EXPECT_EQ(CheckDocPrinter(label, QStringLiteral("Shelf")), std::nullopt);
  EXPECT_EQ(label.pageInfo().sPriName.text(), QStringLiteral("Label"));

  Document doc;
  EditPageInfo(doc, [&](PageInfo& page) { page.sPriName = u"Gone"; });
  EXPECT_EQ(CheckDocPrinter(doc, QStringLiteral("Shelf")), std::optional<QString>(QStringLiteral("Gone")));
  EXPECT_EQ(doc.pageInfo().sPriName.text(), QStringLiteral("Shelf"));

  Document noneGiven;
  EditPageInfo(noneGiven, [&](PageInfo& page) { page.sPriName = u"Gone"; });
  EXPECT_EQ(CheckDocPrinter(noneGiven, QString()), std::optional<QString>(QStringLiteral("Gone")));
  EXPECT_EQ(noneGiven.pageInfo().sPriName.text(), QStringLiteral("Office"));
  EXPECT_TRUE(sink.shown.empty());
}

}  // namespace
}  // namespace qlt
