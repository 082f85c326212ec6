#include "dialogs/part_room.h"

#include <QCoreApplication>

#include "core/messages.h"
#include "platform/message_box.h"

namespace qlt {

namespace {

constexpr int16_t kNoMorePartsMessage = 2;

// The box the forms runtime showed for an error it could not otherwise report: its error text,
// an OK button and the program's own title.
void ShowPlatformError(const QString& text) {
  MessageRequest request;
  request.text = text;
  request.caption = QCoreApplication::applicationName();
  request.buttons = kButtonsOk;
  CurrentMessageSink().show(request);
}

}  // namespace

bool TellPartRoom(PartRoom room) {
  switch (room) {
    case PartRoom::kFree: return true;
    case PartRoom::kFull: ShowMessage(kNoMorePartsMessage, kButtonsOk); break;
    case PartRoom::kNoMemory: ShowPlatformError(QStringLiteral("Out of memory")); break;
  }
  return false;
}

bool HasRoomForPart(Document& doc, int16_t n) { return TellPartRoom(CheckPartsNo(doc, n)); }

}  // namespace qlt
