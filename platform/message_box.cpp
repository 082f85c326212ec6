#include "platform/message_box.h"

namespace qlt {

namespace {
SilentMessageSink& DefaultSink() {
  static SilentMessageSink sink;
  return sink;
}
MessageSink* installed = nullptr;
}  // namespace

MessageSink& CurrentMessageSink() {
  return installed != nullptr ? *installed : DefaultSink();
}

MessageSink* SetMessageSink(MessageSink* sink) {
  MessageSink* previous = installed;
  installed = sink;
  return previous;
}

}  // namespace qlt
