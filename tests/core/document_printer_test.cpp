#include <gtest/gtest.h>

#include "core/document.h"
#include "core/document_printer.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "core/printer_query.h"
#include "platform/paper_numbers.h"
#include "platform/settings_store.h"
#include "tests/support/fake_print_system.h"
#include "core/page_edit.h"
#include "tests/support/private_folders.h"

namespace qlt {
namespace {

using test::FakePrintSystem;

class DocumentPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGlobals();
    system_.add(QStringLiteral("Office"), {FakePrintSystem::paper(QStringLiteral("A4"), 9, 21000, 29700)});
    system_.add(QStringLiteral("Label"), {FakePrintSystem::paper(QStringLiteral("A5"), 11, 14800, 21000),
                                          FakePrintSystem::paper(QStringLiteral("User"), 256, 0, 0)});
    system_.defaultName = QStringLiteral("Office");
    PageInfo page = doc_.pageInfo();
    page.sPriName = u"Label";
    page.iPaperNo = 256;
    page.iOrientation = 2;
    page.lLabelSize_W = 2000;
    page.lLabelSize_H = 1000;
    page.lUserPaper_W = 5000;
    page.lUserPaper_H = 4000;
    doc_.setPageInfo(page);
  }
  void TearDown() override { ResetGlobals(); }

  FakePrintSystem system_;
  Document doc_;
};

// The user paper takes the record's user size only when one is set, else the label size.
TEST_F(DocumentPrinterTest, UserPaperTakesTheUserSizeOrTheLabelSize) {
  struct Case {
    uint8_t paperSizeSet;
    int32_t width;
    int32_t height;
  };
  for (const Case c : {Case{1, 5000, 4000}, Case{0, 2000, 1000}}) {
    SCOPED_TRACE(c.paperSizeSet);
    EditPageInfo(doc_, [&](PageInfo& page) { page.bPaperSize = c.paperSizeSet; });
    const PrinterSetup printer = DocumentPrinter(doc_);
    EXPECT_EQ(printer.deviceName, QStringLiteral("Label"));
    EXPECT_EQ(printer.paperSize, 256);
    EXPECT_EQ(printer.orientation, 2);
    EXPECT_EQ(printer.width, c.width);
    EXPECT_EQ(printer.height, c.height);
  }
}

// A label printer's queue without sizes of its own choosing: the user size goes onto its paper
// of that size, else onto the smallest paper that holds it (not the first paper, which may cut
// it), else the first paper stays.
TEST_F(DocumentPrinterTest, UserSizeOnAQueueWithoutCustomSizesTakesAPaperThatHoldsIt) {
  // A DYMO queue's rolls, in 1/100 mm: 14.46 x 50.8, 28.58 x 88.9, 53.98 x 69.85, 57.15 x 79.38.
  system_.add(QStringLiteral("Roll"), {FakePrintSystem::paper(QStringLiteral("w41h144"), 257, 1446, 5080),
                                       FakePrintSystem::paper(QStringLiteral("w81h252"), 258, 2858, 8890),
                                       FakePrintSystem::paper(QStringLiteral("w162h225"), 259, 5715, 7938),
                                       FakePrintSystem::paper(QStringLiteral("w153h198"), 260, 5398, 6985)});
  struct Case {
    const char* name;
    int32_t width;
    int32_t height;
    int16_t orientation;
    int16_t paper;
  };
  const Case cases[] = {
      {"2 x 1 inches: the smallest roll it fits", 2880, 1440, 1, 260},
      {"a roll's own size", 1620, 5040, 1, 258},
      {"1 x 2 inches upright: the narrow address roll", 1440, 2880, 1, 258},
      {"2 x 1 inches turned", 2880, 1440, 2, 258},
      {"wider than every roll: the first stays", 4000, 1440, 1, 257},
  };
  PageInfo page = doc_.pageInfo();
  page.sPriName = u"Roll";
  page.bPaperSize = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    page.lLabelSize_W = c.width;
    page.lLabelSize_H = c.height;
    page.iOrientation = c.orientation;
    doc_.setPageInfo(page);
    const PrinterSetup printer = DocumentPrinter(doc_);
    EXPECT_EQ(printer.paperSize, c.paper);
    EXPECT_EQ(printer.width, c.width);
  }
}

// A printer that is not installed stays the document's (printing on it then fails naming it,
// rather than the labels going to another printer), with the record's orientation; a standard
// paper has no page size of the user's. A record that names
// no printer prints on the default printer. Another document's printer plays no part.
TEST_F(DocumentPrinterTest, APrinterNotInstalledStaysTheDocuments) {
  Document other;
  EditPageInfo(other, [&](PageInfo& page) { page.sPriName = u"Label"; });
  PageInfo page = doc_.pageInfo();
  page.sPriName = u"Gone";
  page.iPaperNo = 11;
  page.iOrientation = 1;
  page.bPaperSize = 1;
  doc_.setPageInfo(page);
  EXPECT_EQ(DocumentPrinterName(doc_), QStringLiteral("Gone"));
  const PrinterSetup printer = DocumentPrinter(doc_);
  EXPECT_EQ(printer.deviceName, QStringLiteral("Gone"));
  EXPECT_EQ(printer.orientation, 1);
  EXPECT_EQ(printer.width, 0);
  EXPECT_EQ(printer.height, 0);
  EXPECT_EQ(DocumentPrinterName(other), QStringLiteral("Label"));

  page.sPriName = QString();
  page.iPaperNo = 11;  // Office has no A5: its first paper
  doc_.setPageInfo(page);
  const PrinterSetup unnamed = DocumentPrinter(doc_);
  EXPECT_EQ(unnamed.deviceName, QStringLiteral("Office"));
  EXPECT_EQ(unnamed.paperSize, 9);
}

// A print system that cannot list its printers (its server not answering) has not lost the
// document's: it stays, so that what asks it fails naming the server, rather than the labels
// going to another printer.
TEST_F(DocumentPrinterTest, APrinterThePrintSystemCannotListStays) {
  class Unlisting : public FakePrintSystem {
   public:
    QStringList printerNames() override { return {}; }
    QString failure() const override { return QStringLiteral("The print server does not answer."); }
  } unlisting;
  unlisting.add(QStringLiteral("Office"));
  unlisting.defaultName = QStringLiteral("Office");
  EXPECT_EQ(DocumentPrinterName(doc_), QStringLiteral("Label"));
  EditPageInfo(doc_, [&](PageInfo& page) { page.sPriName = QString(); });
  EXPECT_EQ(DocumentPrinterName(doc_), QStringLiteral("Office")) << "a record without a printer";
}

// The document's parts are measured at the resolution of its own printer, else of the default one.
TEST_F(DocumentPrinterTest, PartsAreMeasuredAtTheDocumentsPrinter) {
  system_.find(QStringLiteral("Office"))->dpi = 600;
  system_.find(QStringLiteral("Label"))->dpi = 203;
  EXPECT_EQ(DocumentPrinterDpi(doc_), 203);
  EditPageInfo(doc_, [&](PageInfo& page) { page.sPriName = u"Gone"; });
  EXPECT_EQ(DocumentPrinterDpi(doc_), 600);
}

// Whether the printer set up for the document prints the document's own paper: its number, the
// same medium under the printer's number (a label a driver and a far printer name differently),
// a printer without media of its own, or for the user size a size of its own or a paper that holds
// the page. Where it does not, SetPrinterPaper's fallback would put the labels on another paper.
TEST_F(DocumentPrinterTest, ThePrinterPrintsTheDocumentsPaperOnlyWhereItOffersIt) {
  test::PrivateFolders folders;
  // This machine kept the 2 x 1 inch label as 266 from a driver's queue.
  ASSERT_TRUE(SettingsStore::write(QStringLiteral("PaperNumbers"), QStringLiteral("custom_2x1in_2x1in_borderless"),
                                   QStringLiteral("266 5080x2540 borderless")));
  system_.add(QStringLiteral("Far"), {FakePrintSystem::paper(QStringLiteral("custom_2x1in_2x1in"), 349, 5080, 2540),
                                      FakePrintSystem::paper(QStringLiteral("A4"), 9, 21000, 29700)});
  system_.add(QStringLiteral("Roll"), {FakePrintSystem::paper(QStringLiteral("w81h252"), 258, 2858, 8890)});
  test::FakePrinter& raw = system_.add(QStringLiteral("Raw"));
  raw.papers = {FakePrintSystem::paper(QStringLiteral("User"), 256, 0, 0)};
  struct Row {
    int number;
    const char* printer;
    int16_t paper;
    int32_t labelWidth;  // twips, for the user size
    bool prints;
    int16_t printedOn;
  };
  const Row rows[] = {
      {1, "Office", 9, 0, true, 9},
      {2, "Far", 266, 0, true, 349},       // the same medium under the printer's number
      {3, "Office", 266, 0, false, 9},     // the first paper it offers would be taken
      {4, "Far", 70, 0, false, 9},         // A6: not offered
      {5, "Raw", 266, 0, true, 266},       // no media of its own: any paper
      {6, "Label", 256, 2000, true, 256},  // sizes of its own
      {7, "Roll", 256, 1620, true, 258},   // a paper that holds the page
      {8, "Roll", 256, 4000, false, 258},  // none that holds it
  };
  PageInfo page = doc_.pageInfo();
  page.iOrientation = 1;
  page.bPaperSize = 0;
  page.lLabelSize_H = 1440;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.number);
    page.sPriName = QString::fromLatin1(row.printer);
    page.iPaperNo = row.paper;
    page.lLabelSize_W = row.labelWidth;
    doc_.setPageInfo(page);
    const PrinterSetup printer = DocumentPrinter(doc_);
    EXPECT_EQ(PrintsDocumentPaper(printer, doc_), row.prints);
    EXPECT_EQ(printer.paperSize, row.printedOn);
  }
}

}  // namespace
}  // namespace qlt
