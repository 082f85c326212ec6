/*
 * Table-driven tests of CheckAiFormat, which checks data against a mask of "+"-joined segments,
 * and CheckAiSegment, which checks one segment's characters against a class. Each format case runs
 * under its own RecordingMessageSink, so a refusal must return -1 and show message 122 once with
 * an OK button, while a pass shows nothing.
 */
#include <gtest/gtest.h>

#include "symbology/gs1/gs1_format.h"
#include "core/messages.h"
#include "tests/support/recording_message_sink.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

TEST(CheckAiFormat, DataAgainstMasks) {
  InitMessages();
  struct Case {
    QString data;
    QString mask;
    int16_t expected;
  };
  // The mask's first segment is never matched against the data: with "n2+n14", "1234567890123A"
  // fails on its fourteenth character, the A.
  const Case cases[] = {
      {u"anything at all"_s, u"n2+"_s, 0},             // three characters: nothing to check
      {u"x"_s, QString(), 0},
      {u"12345678901231XYZ"_s, u"n2+n14"_s, 0},         // beyond the segments: not checked
      {u"1234567890123A"_s, u"n2+n14"_s, -1},
      {u"123"_s, u"n2+n14"_s, 0},                       // shorter data: only what is there
      {u"ABC123"_s, u"n2+an20"_s, 0},
      {u"ABc123"_s, u"n2+an20"_s, -1},                  // lower case
      {u"AB-123"_s, u"n2+an20"_s, -1},                  // punctuation
      {u"1234ABC"_s, u"n2+n..14"_s, 0},                 // the dots leave the segment 4 long
      {u"12A4"_s, u"n2+n..14"_s, -1},
      {u"1234ABCD"_s, u"n3+n4+an4"_s, 0},
      {u"12X4ABCD"_s, u"n3+n4+an4"_s, -1},              // first segment
      {u"1234AB-D"_s, u"n3+n4+an4"_s, -1},              // last segment
      {u"１２"_s, u"n2+n2"_s, -1},                       // double-byte digits
  };
  for (const Case& c : cases) {
    test::RecordingMessageSink messages;
    EXPECT_EQ(CheckAiFormat(c.data, c.mask), c.expected) << c.data.toStdString() << " " << c.mask.toStdString();
    const std::vector<int> expected = c.expected == 0 ? std::vector<int>{} : std::vector<int>{122};
    EXPECT_EQ(messages.numbers(), expected) << c.data.toStdString();
    // The button check runs only when a message was shown, so a passing case asserts nothing here.
    if (!messages.shown.empty()) {
      EXPECT_EQ(messages.shown[0].buttons, kButtonsOk);
    }
  }
}

// Unlike CheckAiFormat, a failing segment gives 1 rather than -1, and empty text passes.
TEST(CheckAiSegment, Classes) {
  EXPECT_EQ(CheckAiSegment(u"0123", kAiNumeric), 0);
  EXPECT_EQ(CheckAiSegment(u"01.3", kAiNumeric), 1);
  EXPECT_EQ(CheckAiSegment(u"AZ09", kAiAlphanumeric), 0);
  EXPECT_EQ(CheckAiSegment(u"Az", kAiAlphanumeric), 1);
  EXPECT_EQ(CheckAiSegment({}, kAiNumeric), 0);
}

}  // namespace
}  // namespace qlt
