// The form object's setters of the page record: printer, paper, job and off-line checks and the
// printer-model values, with their codes and what a refusal leaves.

#include <gtest/gtest.h>

#include "core/document_printer.h"
#include "core/page_info.h"
#include "core/printer_query.h"
#include "tests/server/server_fixture.h"
#include "tests/support/fake_print_system.h"
#include "core/page_edit.h"

namespace qlt::test {
namespace {

// Two fake printers: "Label", the default, with numbered "Roll" papers plus "Late", and "Office"
// with its own papers. The document holds one text part, and its page names Label.
class ServerFormTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    // The tests below rely on number 10 among these papers being named "Roll 2".
    FakePrinter& label = printers_.add(QStringLiteral("Label"), FakePrintSystem::numberedPapers(3, 9, QStringLiteral("Roll ")));
    // Numbered 70 and looked up by name later, which shows papers are found by name as well as by
    // number.
    label.papers.append(FakePrintSystem::paper(QStringLiteral("Late"), 70, 5000, 5000));
    printers_.add(QStringLiteral("Office"), FakePrintSystem::numberedPapers(2, 1));
    printers_.defaultName = QStringLiteral("Label");
    loadParts({MakePart(PartKind::kText, QStringLiteral("A"))});
    // The page must name an existing printer so that paper lookups start from Label's list.
    EditPageInfo(document().document, [&](PageInfo& page) { page.sPriName = QStringLiteral("Label"); });
  }

  // The result starts at 99, so a member that never writes it fails the code check. A missing
  // value passes nullptr, meaning "left out".
  int16_t integer(QltStatus (*member)(QltObject*, int16_t, const int16_t*, int16_t*), int16_t flag,
                  std::optional<int16_t> value) {
    int16_t result = 99;
    EXPECT_EQ(member(form_, flag, value ? &*value : nullptr, &result), QLT_OK);
    return result;
  }

  // A missing value passes nullptr, which reads the current value. `utf8` holds the bytes alive
  // for the whole call.
  QString text(QltStatus (*member)(QltObject*, const char*, char**), const std::optional<QString>& value) {
    char* result = nullptr;
    const QByteArray utf8 = value.value_or(QString()).toUtf8();
    EXPECT_EQ(member(form_, value ? utf8.constData() : nullptr, &result), QLT_OK);
    return TakeText(result);
  }

  FakePrintSystem printers_;
};

TEST_F(ServerFormTest, PrinterAndPaperChangeOnlyToWhatThePrinterOffers) {
  // An unknown printer answers -2 and leaves the page record as it was.
  EXPECT_EQ(text(QltForm_PrinterName, QStringLiteral("Nowhere")), QStringLiteral("-2"));
  EXPECT_EQ(page().sPriName.text(), QStringLiteral("Label")) << "the old name stays";
  EXPECT_EQ(text(QltForm_PrinterName, QStringLiteral("Office")), QStringLiteral("0"));
  EXPECT_EQ(DocumentPrinter(document().document).deviceName, QStringLiteral("Office"));
  // "Paper 1" exists only on Office, so this succeeds only if lookups use the printer just set.
  EXPECT_EQ(text(QltForm_PaperName2, QStringLiteral("Paper 1")), QStringLiteral("0"))
      << "the papers looked up are the new printer's";
  EXPECT_EQ(page().iPaperNo, 1);
  EXPECT_EQ(text(QltForm_PrinterName, std::nullopt), QStringLiteral("Office"));
  // Back to Label, whose paper numbers the next steps use.
  EXPECT_EQ(text(QltForm_PrinterName, QStringLiteral("Label")), QStringLiteral("0"));

  int16_t paper = 10;
  char* result = nullptr;
  ASSERT_EQ(QltForm_PaperName(form_, &paper, &result), QLT_OK);
  EXPECT_EQ(TakeText(result), QStringLiteral("0"));
  EXPECT_EQ(page().iPaperNo, 10);
  EXPECT_EQ(page().sPaperName.text(), QStringLiteral("Roll 2"));
  // Setting the paper by number also updates the printer setup derived from the document.
  EXPECT_EQ(DocumentPrinter(document().document).paperSize, 10);
  paper = 500;
  ASSERT_EQ(QltForm_PaperName(form_, &paper, &result), QLT_OK);
  EXPECT_EQ(TakeText(result), QStringLiteral("-2"));
  EXPECT_EQ(page().iPaperNo, 10) << "a refused paper changes nothing";
  // A null number reads the current paper back as text.
  ASSERT_EQ(QltForm_PaperName(form_, nullptr, &result), QLT_OK);
  EXPECT_EQ(TakeText(result), QStringLiteral("10"));

  EXPECT_EQ(text(QltForm_PaperName2, QStringLiteral("Late")), QStringLiteral("0"));
  EXPECT_EQ(page().iPaperNo, 70);
  EXPECT_EQ(text(QltForm_PaperName2, std::nullopt), QStringLiteral("Late").leftJustified(32)) << "all 32 characters";
  // "Roll" is only the start of the Label paper names and matches none of them, so names must
  // match whole.
  EXPECT_EQ(text(QltForm_PaperName2, QStringLiteral("Roll")), QStringLiteral("-2"));
  EXPECT_EQ(page().iPaperNo, 70);
}

TEST_F(ServerFormTest, ChecksAndPrinterModelValuesFollowTheirRanges) {
  struct Case {
    const char* name;
    QltStatus (*member)(QltObject*, int16_t, const int16_t*, int16_t*);
    int16_t flag;
    std::optional<int16_t> value;
    int16_t code;
    std::function<int(const PageInfo&)> field;
    int expected;
  };
  // A known speed of 3, so the refused-speed row can show that the old speed is kept.
  EditPageInfo(document().document, [&](PageInfo& page) { page.iPrintSpeed = 3; });
  // The lambdas pack two fields into one number. For example, 110 means bJobChk 1 (from the first
  // row) and bJobCnt 10, and 1170 means bLabelPitch 1 and iLabelPitch 170. A bad flag answers -2
  // and a value out of range answers -3, yet the other argument can still be stored. Pitch is
  // given in tenths of a millimetre and stored in twips: 30 is 3 mm, 3/25.4×1440 ≈ 170; 5000 is
  // 500 mm, ≈ 28346.
  const std::vector<Case> cases = {
      {"job check with a limit", QltForm_JobCheck, 1, 5, 0, [](const PageInfo& p) { return p.bJobChk * 100 + p.bJobCnt; }, 105},
      {"job flag refused, limit stored", QltForm_JobCheck, 2, 10, -2, [](const PageInfo& p) { return p.bJobChk * 100 + p.bJobCnt; }, 110},
      {"job limit 100 refused, flag stored", QltForm_JobCheck, 0, 100, -3, [](const PageInfo& p) { return p.bJobChk * 100 + p.bJobCnt; }, 10},
      {"job limit 0 refused", QltForm_JobCheck, 1, 0, -3, [](const PageInfo& p) { return p.bJobCnt; }, 10},
      {"functions on", QltForm_PrinterFunction, 1, std::nullopt, 0, [](const PageInfo& p) { return p.bFunction * 10 + p.bFunctionNo; }, 10},
      {"another model refused, functions stay on", QltForm_PrinterFunction, 1, 2, -3, [](const PageInfo& p) { return p.bFunction; }, 1},
      {"functions flag 2", QltForm_PrinterFunction, 2, std::nullopt, -2, [](const PageInfo& p) { return p.bFunction; }, 1},
      {"speed 7 refused, switch on, old speed kept", QltForm_Q450Speed, 1, 7, -3, [](const PageInfo& p) { return p.bPrintSpeed * 10 + p.iPrintSpeed; }, 13},
      {"speed left out is 1", QltForm_Q450Speed, 1, std::nullopt, 0, [](const PageInfo& p) { return p.iPrintSpeed; }, 1},
      {"use flag 0 switches sending off", QltForm_Q450Speed, 0, 6, 0, [](const PageInfo& p) { return p.bPrintSpeed * 10 + p.iPrintSpeed; }, 1},
      {"density 105", QltForm_Q450Density, 1, 105, 0, [](const PageInfo& p) { return p.iPrintDensity; }, 105},
      {"density 9", QltForm_Q450Density, 1, 9, -3, [](const PageInfo& p) { return p.iPrintDensity; }, 105},
      {"peel -200", QltForm_Q450PeelPosition, 1, -200, 0, [](const PageInfo& p) { return p.iPeelPosi; }, -200},
      {"peel 201", QltForm_Q450PeelPosition, 1, 201, -3, [](const PageInfo& p) { return p.iPeelPosi; }, -200},
      {"pitch 3 mm in twips", QltForm_Q450LabelPitch, 1, 30, 0, [](const PageInfo& p) { return p.iLabelPitch; }, 170},
      {"pitch 500 mm in twips", QltForm_Q450LabelPitch, 1, 5000, 0, [](const PageInfo& p) { return p.iLabelPitch; }, 28346},
      {"pitch left out is 3 mm", QltForm_Q450LabelPitch, 1, std::nullopt, 0, [](const PageInfo& p) { return p.iLabelPitch; }, 170},
      {"pitch 29 refused", QltForm_Q450LabelPitch, 1, 29, -3, [](const PageInfo& p) { return p.bLabelPitch * 1000 + p.iLabelPitch; }, 1170},
      {"pitch flag -1", QltForm_Q450LabelPitch, -1, 30, -2, [](const PageInfo& p) { return p.bLabelPitch; }, 1},
  };
  // Rows run in order on one page record, so expectations carry over; "functions flag 2" expects
  // the 1 set two rows earlier.
  for (const Case& c : cases) {
    EXPECT_EQ(integer(c.member, c.flag, c.value), c.code) << c.name;
    EXPECT_EQ(c.field(page()), c.expected) << c.name;
  }
  int16_t result = 0;
  // The offline check refuses flag -1 with -2 and accepts 1, setting bOfflineChk.
  ASSERT_EQ(QltForm_OfflineCheck(form_, -1, &result), QLT_OK);
  EXPECT_EQ(result, -2);
  ASSERT_EQ(QltForm_OfflineCheck(form_, 1, &result), QLT_OK);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(page().bOfflineChk, 1);
}

}  // namespace
}  // namespace qlt::test
