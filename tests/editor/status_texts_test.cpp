// The status bar texts: the printer of a document with where its output goes, and the position
// and size of the selected part in millimetres and inches at two zooms, after prefixes in the
// interface language.

#include <gtest/gtest.h>

#include "core/document.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "core/units.h"
#include "editor/status_panels.h"
#include "editor/status_texts.h"
#include "tests/support/document_fixtures.h"
#include "tests/support/fake_print_system.h"
#include "core/page_edit.h"

namespace {

using namespace qlt;
using namespace Qt::StringLiterals;

// Each test gets a fresh StatusPanels and Document, and the globals are reset before and after so
// that a LangFlag or UnitFlag set in one test cannot leak into the next.
class StatusTextsTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetGlobals();
    // With LangFlag 1 the prefixes are English ("Printer: ", "X: "); the Japanese test sets it to
    // 0.
    LangFlag = 1;
  }
  void TearDown() override { ResetGlobals(); }

  // Panel numbers start at 1, so index 0 holds panel 1: mid(0, 3) gives panels 1 to 3 and mid(3)
  // gives panels 4 onward.
  QStringList panels() const {
    QStringList texts;
    for (int panel = 1; panel <= StatusPanels::kPanels; ++panel) texts << status.panelText(panel);
    return texts;
  }

  StatusPanels status;
  Document doc;
};

// Goes through float twips; 10 mm comes to about 567 twips, which is why the cases pair 567 with
// "X: 10.00".
double Mm(double millimetres) { return MmToTwips(static_cast<float>(millimetres)); }

// A part whose working copy (what the status bar reads) spans (x, y)-(x2, y2), in twips at
// 100 %, whatever the zoom.
PartsRec Placed(int16_t kind, double x, double y, double x2, double y2) {
  PartsRec part = test::MakePart(kind, QStringLiteral("P"));
  part.dPrevPosi_X = x;
  part.dPrevPosi_Y = y;
  part.dPrevPosi_X2 = x2;
  part.dPrevPosi_Y2 = y2;
  return part;
}

// The port is where the print system sends the printer's output now (the PDF printer's folder
// is each user's own), whatever port the document stored when it was made elsewhere.
TEST_F(StatusTextsTest, PrinterPanelsShowTheDocumentsPrinterAndWhereItsOutputGoesNow) {
  test::FakePrintSystem printers;
  // Only "Here" is known to the print system, and its port differs from the one every case stores.
  printers.add(QStringLiteral("Here")).port = QStringLiteral("file:///home/ann/Documents");
  struct Case {
    const char* printer;
    const char* port;
  } cases[] = {
      {"Here", "Port: file:///home/ann/Documents"},
      {"Elsewhere", "Port: file:///home/bob/PDF"},  // not on this machine: as stored
  };
  for (const Case& c : cases) {
    EditPageInfo(doc, [&](PageInfo& page) {
      page.sPriName = QString::fromLatin1(c.printer);
      // Both cases store the same port, so the "Here" row passes only if the port is taken from
      // the print system rather than from the document.
      page.sPortName = QStringLiteral("file:///home/bob/PDF");
      page.iDPI = 300;
    });
    // Fills panels 1 to 3 with the printer, port and dpi.
    SetPrinterStatus(status, doc);
    EXPECT_EQ(panels().mid(0, 3), (QStringList{QStringLiteral("Printer: ") + QLatin1String(c.printer),
                                                QLatin1String(c.port), QStringLiteral("dpi: 300")}))
        << c.printer;
  }
}

TEST_F(StatusTextsTest, PositionAndSizeOfTheSelectedPartInTheUnitAtEveryZoom) {
  struct Case {
    const char* name;
    int16_t unit;
    int16_t zoom;
    int16_t kind;
    double x, y, x2, y2;  // twips at 100 %
    QStringList expected;  // panels 4 to 8
  } cases[] = {
      {"box, mm, 100 %", 0, 100, PartKind::kBox, 567, 1134, 567 + Mm(25), 1134 + Mm(12.5),
       {"X: 10.00", "Y: 20.00", "W: 25.00", "H: 12.50", ""}},
      {"box, mm, 200 %", 0, 200, PartKind::kBox, 567, 1134, 567 + Mm(25), 1134 + Mm(12.5),
       {"X: 10.00", "Y: 20.00", "W: 25.00", "H: 12.50", ""}},
      {"box, inches, 100 %", 1, 100, PartKind::kBox, 1440, 720, 1440 + 2160, 720 + 288,
       {"X: 1.00", "Y: 0.50", "W: 1.50", "H: 0.20", ""}},
      {"box, inches, 200 %", 1, 200, PartKind::kBox, 1440, 720, 1440 + 2160, 720 + 288,
       {"X: 1.00", "Y: 0.50", "W: 1.50", "H: 0.20", ""}},
      {"box drawn right to left", 0, 100, PartKind::kBox, Mm(40), Mm(20), Mm(10), Mm(5),
       {"X: 40.00", "Y: 20.00", "W: 30.00", "H: 15.00", ""}},
      {"line 3 mm right and 4 mm down, mm", 0, 100, PartKind::kLine, 0, 0, Mm(3), Mm(4),
       {"X: 0.00", "Y: 0.00", "", "", "L: 5"}},
      {"line drawn upwards, 200 %", 0, 200, PartKind::kLine, Mm(10), Mm(20), Mm(20), Mm(15),
       {"X: 10.00", "Y: 20.00", "", "", "L: 11.18"}},
      {"line, inches, 100 %", 1, 100, PartKind::kLine, 0, 0, 1440, 0, {"X: 0.00", "Y: 0.00", "", "", "L: 1"}},
      {"line of 12.5 mm, inches at 200 %", 1, 200, PartKind::kLine, 0, 0, Mm(12.5), 0,
       {"X: 0.00", "Y: 0.00", "", "", "L: 0.49"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case resets the globals because UnitFlag and LangFlag must start from the same state in
    // every row.
    ResetGlobals();
    LangFlag = 1;
    UnitFlag = c.unit;
    // The expected texts are the same at 100 % and 200 %, so the shown values must not scale with
    // the zoom.
    doc.setZoomRate(c.zoom);
    test::PutParts(doc, {Placed(c.kind, c.x, c.y, c.x2, c.y2)});
    doc.setSelected(0, true);
    SetPartsStatus(status, doc);
    // Boxes fill W and H and leave panel 8 empty, while lines leave W and H empty and show L. The
    // right-to-left box (40 down to 10 mm) keeps X at 40 and gives W as 30. The upward line's
    // length is √(10² + 5²) = 11.18 mm. A 12.5 mm line is 0.492 in, shown as "0.49".
    EXPECT_EQ(panels().mid(3), c.expected);
  }
}

TEST_F(StatusTextsTest, TheSelectedPartFurthestLeftIsShownTheEarlierOnATie) {
  test::PutParts(doc, {Placed(PartKind::kBox, Mm(30), Mm(1), Mm(31), Mm(2)),
                           Placed(PartKind::kBox, Mm(20), Mm(2), Mm(21), Mm(3)),
                           Placed(PartKind::kBox, Mm(20), Mm(3), Mm(21), Mm(4)),
                           Placed(PartKind::kBox, Mm(5), Mm(9), Mm(6), Mm(10))});
  // Parts 1 and 2 share the leftmost X among the selected parts (20 mm), and the earlier one, part
  // 1, wins with Y 2.00. Part 3 lies further left but is not selected.
  for (const int n : {0, 1, 2}) doc.setSelected(n, true);
  SetPartsStatus(status, doc);
  EXPECT_EQ(status.panelText(5), QStringLiteral("Y: 2.00"));
}

// The page gets only a printer name, so the port panel is empty and dpi is 0.
TEST_F(StatusTextsTest, WithoutASelectionThePartPanelsEmptyAndThePrinterStays) {
  EditPageInfo(doc, [&](PageInfo& page) { page.sPriName = QStringLiteral("PDF"); });
  SetPrinterStatus(status, doc);
  test::PutParts(doc, {Placed(PartKind::kBox, 100, 100, 200, 200)});
  doc.setSelected(0, true);
  SetPartsStatus(status, doc);
  doc.setSelected(0, false);
  // After the deselect, panels 4 to 8 are emptied while panels 1 to 3 keep what SetPrinterStatus
  // wrote.
  SetPartsStatus(status, doc);
  EXPECT_EQ(panels(), (QStringList{QStringLiteral("Printer: PDF"), QStringLiteral("Port: "), QStringLiteral("dpi: 0"),
                                   "", "", "", "", ""}));
}

TEST_F(StatusTextsTest, TheJapaneseInterfaceNamesEveryPanelInJapanese) {
  LangFlag = 0;
  EditPageInfo(doc, [&](PageInfo& page) {
    page.sPriName = QStringLiteral("Label Printer");
    page.sPortName = QStringLiteral("usb://label");
    page.iDPI = 300;
  });
  SetPrinterStatus(status, doc);
  // The line runs from (20, 0) to (23, 4) mm, so its length is √(3² + 4²) = 5.
  test::PutParts(doc, {Placed(PartKind::kBox, 567, 1134, 567 + Mm(25), 1134 + Mm(12.5)),
                           Placed(PartKind::kLine, Mm(20), 0, Mm(23), Mm(4))});
  doc.setSelected(0, true);
  SetPartsStatus(status, doc);
  EXPECT_EQ(panels(), (QStringList{u"プリンタ: Label Printer"_s, u"ポート: usb://label"_s, u"解像度(dpi): 300"_s,
                                   u"横位置: 10.00"_s, u"縦位置: 20.00"_s, u"幅: 25.00"_s, u"高さ: 12.50"_s, ""}));
  // Moving the selection to the line fills panel 8 with its length.
  doc.setSelected(0, false);
  doc.setSelected(1, true);
  SetPartsStatus(status, doc);
  EXPECT_EQ(status.panelText(8), u"長さ: 5"_s);
}

}  // namespace
