#include "core/messages.h"

#include "core/globals.h"
#include "platform/message_box.h"

namespace qlt {

std::array<QString, kMessageCells> MessageTexts;

namespace {

// The icon tells the kind of message before it is read: errors, warnings, information and
// questions each own a range of a hundred numbers.
MessageIcon IconForNumber(int16_t number) {
  if (number <= 99) return MessageIcon::Stop;
  if (number <= 199) return MessageIcon::Exclamation;
  if (number <= 299) return MessageIcon::Information;
  if (number <= 399) return MessageIcon::Question;
  return MessageIcon::None;
}

}  // namespace

QString MessageText(int language, int number) {
  if (language < 0 || language >= kMessageLanguages || number < 0 || number > kLastMessageNumber) {
    return QString();
  }
  return MessageTexts[static_cast<std::size_t>(number * kMessageLanguages + language)];
}

MessageRequest NumberedMessage(int16_t number, int16_t buttons, const QString& detail) {
  MessageRequest request;
  request.number = number;
  request.text = MessageText(LangFlag, number);
  if (!detail.isEmpty()) request.text += QLatin1Char('\n') + detail;
  request.caption = kMessageBoxCaption.toString();
  request.icon = IconForNumber(number);
  request.buttons = buttons;
  return request;
}

int16_t ShowMessage(int16_t number, int16_t buttons, const QString& detail) {
  // The box sink puts a busy pointer back to normal and parents the box to the active window.
  return CurrentMessageSink().show(NumberedMessage(number, buttons, detail));
}

}  // namespace qlt
