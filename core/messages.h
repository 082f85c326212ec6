#pragma once
// The numbered, bilingual messages the system shows about its own work, and the one routine
// that shows them.

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>

#include "platform/message_box.h"

namespace qlt {

inline constexpr int kMessageLanguages = 2;  // 0 Japanese, 1 English
inline constexpr int kLastMessageNumber = 400;
inline constexpr int kMessageCells = (kLastMessageNumber + 1) * kMessageLanguages;

// Cell (language, number) is element number * 2 + language: the language runs fastest.
// Numbers without a message hold the empty text.
extern std::array<QString, kMessageCells> MessageTexts;

// Fills MessageTexts at start-up. Calling it again rebuilds the same table.
void InitMessages();

// The text of one cell; the empty text for a language or number outside the table.
QString MessageText(int language, int number);

// The box of message `number` as ShowMessage hands it to the message sink.
MessageRequest NumberedMessage(int16_t number, int16_t buttons, const QString& detail = QString());

// Shows message `number` in the language of LangFlag, with the icon of its number's range, and
// returns the identifier of the button pressed, or kAnswerNone when no box could be shown.
// `buttons` is kButtonsOk or kButtonsOkCancel; `detail`, when given, is a line below the message
// naming what it is about (a file's path). A number or language outside the table shows an
// empty box instead of failing. The table's own routine: the programs call it, the document
// model never does.
int16_t ShowMessage(int16_t number, int16_t buttons, const QString& detail = QString());

}  // namespace qlt
