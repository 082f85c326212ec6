#include <gtest/gtest.h>

#include "platform/message_box.h"
#include "tests/support/recording_message_sink.h"

namespace qlt {
namespace {

TEST(MessageSink, SilentUntilOneIsInstalledAndRestoredAfter) {
  MessageRequest request;
  request.text = QStringLiteral("x");
  EXPECT_EQ(CurrentMessageSink().show(request), kAnswerNone);
  {
    test::RecordingMessageSink recorder;
    recorder.scriptAnswers({kAnswerCancel});
    EXPECT_EQ(CurrentMessageSink().show(request), kAnswerCancel);
    EXPECT_EQ(CurrentMessageSink().show(request), kAnswerOk);
    EXPECT_EQ(recorder.shown.size(), 2u);
  }
  EXPECT_EQ(CurrentMessageSink().show(request), kAnswerNone);
}

}  // namespace
}  // namespace qlt
