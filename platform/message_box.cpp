/*
 * Sends every box as a MessageRequest to the sink held in the "messages" service slot. When none
 * is installed, a silent sink answers kAnswerNone.
 */
#include "platform/message_box.h"
#include "platform/service_slot.h"

namespace qlt {

namespace {
// As a function-local static, it is made on first use, so the slot's fallback exists whenever it
// is asked for.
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

// The request's number stays -1, which marks a box of literal text.
int16_t ShowTextBox(const QString& text, MessageIcon icon, int16_t buttons) {
  MessageRequest request;
  request.text = text;
  request.caption = kMessageBoxCaption.toString();
  request.icon = icon;
  request.buttons = buttons;
  return CurrentMessageSink().show(request);
}

void ShowErrorBox(const QString& description) {
  MessageRequest request;
  request.text = description;
  request.caption = QStringLiteral("Error");
  request.icon = MessageIcon::Stop;
  request.buttons = kButtonsOk;
  CurrentMessageSink().show(request);
}

void ShowWarningBox(const QString& text) { ShowTextBox(text, MessageIcon::Exclamation, kButtonsOk); }

}  // namespace qlt
