#pragma once
// Records every message box instead of showing it and answers from a script.

#include <deque>
#include <vector>

#include "platform/message_box.h"

namespace qlt::test {

class RecordingMessageSink : public MessageSink {
 public:
  RecordingMessageSink() : previous_(SetMessageSink(this)) {}
  ~RecordingMessageSink() override { SetMessageSink(previous_); }
  RecordingMessageSink(const RecordingMessageSink&) = delete;
  RecordingMessageSink& operator=(const RecordingMessageSink&) = delete;

  // Answers given in order; once they run out every box is answered with OK, and the question
  // whether to save changes with Don't save (a test that does not ask about it writes nothing).
  void scriptAnswers(std::initializer_list<int16_t> answers) { answers_.insert(answers_.end(), answers); }

  int16_t show(const MessageRequest& request) override {
    shown.push_back(request);
    if (answers_.empty()) return request.buttons == kButtonsSaveDiscardCancel ? kAnswerDiscard : kAnswerOk;
    const int16_t answer = answers_.front();
    answers_.pop_front();
    return answer;
  }

  // The numbers of the boxes shown so far, in order.
  std::vector<int> numbers() const {
    std::vector<int> result;
    for (const MessageRequest& request : shown) result.push_back(request.number);
    return result;
  }

  std::vector<MessageRequest> shown;

 private:
  MessageSink* previous_;
  std::deque<int16_t> answers_;
};

}  // namespace qlt::test
