#include "platform/message_box.h"
#include "platform/service_slot.h"

namespace qlt {

namespace {
SilentMessageSink& DefaultSink() {
  static SilentMessageSink sink;
  return sink;
}
ServiceSlot<MessageSink> installed("messages");
}  // namespace

MessageSink& CurrentMessageSink() {
  return installed.orFallback(DefaultSink());
}

MessageSink* SetMessageSink(MessageSink* sink) {
  return installed.replace(sink);
}

}  // namespace qlt
