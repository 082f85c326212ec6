#pragma once
// What the benchmark programs share: their start before the application object, the print
// run as the print window starts it, and the message sink that keeps the first message a run
// shows (any message means the run did not print).

#include <QString>
#include <cstdint>
#include <functional>

#include "platform/message_box.h"
#include "platform/resources.h"
#include "print/print_job.h"

namespace qlt::bench {

// The programs' shipped font configuration, and no screen unless one is named.
inline void PrepareBenchmarkProgram() {
  UseShippedFontConfig();
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

// A run of `labels` labels of the document on the installed printer, counted in labels without
// start offsets, its pages drawn on `threads` threads (0: one for each processor); `starting`
// runs right before the run starts.
void PrintLabels(Document& doc, int32_t labels, int threads, PrintRunObserver& observer,
                 const std::function<void()>& starting);

class FirstMessage : public MessageSink {
 public:
  FirstMessage() : previous_(SetMessageSink(this)) {}
  ~FirstMessage() override { SetMessageSink(previous_); }
  FirstMessage(const FirstMessage&) = delete;
  FirstMessage& operator=(const FirstMessage&) = delete;

  int16_t show(const MessageRequest& request) override {
    if (text.isEmpty()) text = request.text.isEmpty() ? QStringLiteral("message %1").arg(request.number) : request.text;
    return kAnswerOk;
  }

  QString text;

 private:
  MessageSink* previous_;
};

}  // namespace qlt::bench
