// The date-format builder: items appended by the buttons, literals, the back button, the limit
// of 50 items and the preview on a fixed clock.

#include <QLineEdit>
#include <QPushButton>

#include "dialogs/date_format_frame.h"
#include "dialogs/date_items.h"
#include "tests/dialogs/dialog_fixture.h"
#include "tests/support/fixed_date_clock.h"

namespace qlt::test {
namespace {

// Every test starts from an empty DateItems list. The clock member is declared before the frame,
// so it is in place for anything the frame shows.
class DateFormatFrameTest : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    // The frame appends to the shared DateItems list. Clearing it after the base SetUp keeps one
    // test's items out of the next test.
    DateItems = {};
  }
  // Finds a button by its objectName, such as "cmdYear(2)", and clicks it.
  void Click(const char* button) { frame.findChild<QPushButton*>(QString::fromLatin1(button))->click(); }
  // A literal is entered in two steps: the text goes into the literal box, then cmdInsert adds it
  // as an item.
  void Insert(const QString& literal) {
    frame.txtDateText->setText(literal);
    Click("cmdInsert");
  }

  // A fixed moment makes every preview string predictable.
  FixedDateClock clock{QDateTime(QDate(2024, 3, 5), QTime(14, 7))};
  DateFormatFrame frame{nullptr};
};

TEST_F(DateFormatFrameTest, ButtonsBuildTheFormatWithALivePreview) {
  EXPECT_EQ(frame.txtDate->text(), QStringLiteral("\"\""));
  // Back on an empty list changes nothing, so the first code stays 0.
  Click("cmdBack");
  EXPECT_EQ(DateItems.codes[0], 0);

  Click("cmdYear(2)");
  Insert(QStringLiteral("/"));
  Click("cmdMonth(1)");
  Insert(QStringLiteral("/"));
  Click("cmdDay(1)");
  EXPECT_EQ(frame.txtDate->text(), QStringLiteral("\"2024/03/05\""));
  // Two presses of Back remove the day item and the "/" before it, so an inserted literal counts
  // as one item.
  Click("cmdBack");
  Click("cmdBack");
  EXPECT_EQ(frame.txtDate->text(), QStringLiteral("\"2024/03\""));

  Click("cmdHour12(1)");
  Click("cmdHour24(2)");
  Click("cmdMinute(1)");
  Click("cmdMonth(3)");
  EXPECT_EQ(frame.txtDate->text(), QStringLiteral("\"2024/0302PM07MAR\""));
}

TEST_F(DateFormatFrameTest, LiteralsAndTheLimitOfFiftyItems) {
  Insert(QString());
  EXPECT_EQ(DateItems.codes[0], 0) << "an empty literal adds nothing";
  // The text is typed key by key, so the box's own length limit applies: the fifth character is
  // refused.
  Type(frame.txtDateText, QStringLiteral("ABCDE"));
  EXPECT_EQ(frame.txtDateText->text(), QStringLiteral("ABCD"));
  // The button is pressed 51 times, but only 50 items are kept. Slot 49 holds code 8, the preview
  // shows 50 digits, and the 51st press is dropped.
  for (int i = 0; i < 51; ++i) Click("cmdDay(0)");
  EXPECT_EQ(DateItems.codes[49], 8);
  EXPECT_EQ(frame.txtDate->text(), u'"' + QString(50, u'5') + u'"');
  // Back clears only the last slot, 49, and slot 48 becomes the new end.
  Click("cmdBack");
  EXPECT_EQ(DateItems.codes[49], 0);
  EXPECT_EQ(DateItems.codes[48], 8);
}

}  // namespace
}  // namespace qlt::test
