// Why a part cannot be made or put back is told as the forms runtime told it: message 2 when
// the document can take no more parts, the platform's error text with the program's own title
// when memory ran out; a part number that may be used is taken without a word.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <new>
#include <optional>
#include <vector>

#include "core/document.h"
#include "core/messages.h"
#include "core/parts_list.h"
#include "dialogs/part_room.h"
#include "tests/support/document_parts.h"
#include "tests/support/failing_growth.h"
#include "tests/support/recording_message_sink.h"

namespace qlt {
namespace {

TEST(PartRoomTest, EachRefusalIsToldByItsBox) {
  InitMessages();
  const struct {
    const char* row;
    int16_t number;
    bool memoryRunsOut;
    bool taken;
    int message;  // -1: the platform's box; 0: none
    int upperBound;
  } cases[] = {{"0: a free number", 4, false, true, 0, 5},
               {"1: below the first part", -1, false, false, 2, -1},
               {"2: past the last part", 200, false, false, 2, -1},
               {"3: memory runs out", 50, true, false, -1, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    test::RecordingMessageSink sink;
    Document doc;
    std::optional<test::FailingGrowth> growthFails;
    if (c.memoryRunsOut) growthFails.emplace(doc);
    EXPECT_EQ(HasRoomForPart(doc, c.number), c.taken);
    EXPECT_EQ(doc.upperBound(), c.upperBound);
    if (c.message == 0) {
      EXPECT_TRUE(sink.shown.empty());
      continue;
    }
    ASSERT_EQ(sink.shown.size(), 1u);
    const MessageRequest& shown = sink.shown[0];
    EXPECT_EQ(shown.number, c.message);
    EXPECT_EQ(shown.buttons, kButtonsOk);
    if (c.message == -1) {
      EXPECT_EQ(shown.text, QStringLiteral("Out of memory"));
      EXPECT_EQ(shown.caption, QCoreApplication::applicationName());
      EXPECT_EQ(shown.icon, MessageIcon::None);
    }
  }
}

TEST(PartRoomTest, AFullDocumentIsToldOnceForEachRefusal) {
  InitMessages();
  test::RecordingMessageSink sink;
  Document doc;
  for (int i = 0; i < 199; ++i) test::AppendPart(doc, test::MakePart(PartKind::kText, QString::number(i)));
  // A property dialog checks the new part's number + 1.
  EXPECT_FALSE(HasRoomForPart(doc, static_cast<int16_t>(GetFreePartsNo(doc) + 1)));
  test::AppendPart(doc, test::MakePart(PartKind::kText, QStringLiteral("199")));
  EXPECT_FALSE(TellPartRoom(CheckPartsNo(doc, GetFreePartsNo(doc))));
  EXPECT_EQ(sink.numbers(), (std::vector<int>{2, 2}));
  EXPECT_TRUE(TellPartRoom(PartRoom::kFree));
  EXPECT_EQ(sink.shown.size(), 2u);
}

}  // namespace
}  // namespace qlt
