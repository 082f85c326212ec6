#pragma once
// Every message box of the system goes through one replaceable sink: a real box in the
// programs, a recorder in tests, nothing at all in the automation server.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>

namespace qlt {

// The caption of every message box of the programs, numbered or built from literal text.
inline constexpr QStringView kMessageBoxCaption = u"ORVANE KASTEL  Quillet";

// Icon codes as the message routines choose them (the values of the Windows style bits).
enum class MessageIcon : int16_t {
  None = 0,
  Stop = 16,
  Question = 32,
  Exclamation = 48,
  Information = 64,
};

// Button sets a caller asks for.
inline constexpr int16_t kButtonsOk = 0;
inline constexpr int16_t kButtonsOkCancel = 1;
// Save, Don't save and Cancel, with the words the request gives them.
inline constexpr int16_t kButtonsSaveDiscardCancel = 3;
// Save and Discard, with the words the request gives them.
inline constexpr int16_t kButtonsSaveDiscard = 4;

// Answers: the identifier of the button pressed; 0 when no box could be shown.
inline constexpr int16_t kAnswerNone = 0;
inline constexpr int16_t kAnswerOk = 1;
inline constexpr int16_t kAnswerCancel = 2;
inline constexpr int16_t kAnswerSave = 6;
inline constexpr int16_t kAnswerDiscard = 7;

struct MessageRequest {
  int number = -1;  // the message number, or -1 for a box built from literal text
  QString text;
  QString caption;
  MessageIcon icon = MessageIcon::None;
  int16_t buttons = kButtonsOk;
  // The words of the buttons where the set takes them from the caller (Save, Don't save,
  // Cancel; Save, Discard), in the user's language.
  QStringList buttonTexts;
  // The answer Enter gives (kAnswerCancel where going on loses something); kAnswerNone leaves the
  // set's own default.
  int16_t defaultAnswer = kAnswerNone;
};

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  virtual int16_t show(const MessageRequest& request) = 0;
};

// Shows nothing and gives a fixed answer; the sink in force until a program installs its own.
class SilentMessageSink : public MessageSink {
 public:
  explicit SilentMessageSink(int16_t answer = kAnswerNone) : answer_(answer) {}
  int16_t show(const MessageRequest&) override { return answer_; }

 private:
  int16_t answer_;
};

// The sink in force. Never null: without an installed sink a silent one answers.
MessageSink& CurrentMessageSink();

// Installs a sink (nullptr restores the silent one) and returns the one it replaces.
// The caller keeps ownership.
MessageSink* SetMessageSink(MessageSink* sink);

// A box of the programs' caption in words of its own; the identifier of the button pressed.
int16_t ShowTextBox(const QString& text, MessageIcon icon, int16_t buttons);

// The box of a failure told by its own description: "Error" as its caption in both languages,
// the critical-stop icon and an OK button.
void ShowErrorBox(const QString& description);

// The box of a warning in words of its own: the programs' caption, the warning icon and an OK
// button.
void ShowWarningBox(const QString& text);

}  // namespace qlt
