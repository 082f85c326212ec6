#include <QLineEdit>
#include <gtest/gtest.h>

#include "core/widgets/up_down_buttons.h"

namespace qlt {
namespace {

TEST(UpDownButtonsTest, StepsTheBuddyInWholeNumbersWithinTheRange) {
  QLineEdit buddy;
  UpDownButtons spin;
  spin.setBuddy(&buddy);
  spin.setRange(-100, 100);
  int stepped = 0;
  QObject::connect(&spin, &UpDownButtons::stepped, [&stepped] { ++stepped; });
  struct Case {
    const char* text;
    int direction;
    const char* result;
  };
  for (const Case& c : {Case{"5", 1, "6"}, Case{"5", -1, "4"}, Case{"12.5", 1, "13"}, Case{"13.5", -1, "13"},
                        Case{"", 1, "1"}, Case{"-5.0", -1, "-6"}, Case{"250", -1, "100"}, Case{"-300", 1, "-100"},
                        Case{"99", 1, "100"}}) {
    buddy.setText(QString::fromLatin1(c.text));
    c.direction > 0 ? spin.stepUp() : spin.stepDown();
    EXPECT_EQ(buddy.text(), QString::fromLatin1(c.result)) << c.text << " by " << c.direction;
  }
  EXPECT_EQ(stepped, 9);
  // At a bound nothing changes and nothing is told.
  spin.stepUp();
  EXPECT_EQ(buddy.text(), QStringLiteral("100"));
  EXPECT_EQ(stepped, 9);
}

}  // namespace
}  // namespace qlt
