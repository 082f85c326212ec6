#pragma once
// The sink the desktop programs install: a modal QMessageBox owned by the active window.

#include "platform/message_box.h"

namespace qlt {

class MessageBoxDialogSink : public MessageSink {
 public:
  int16_t show(const MessageRequest& request) override;
};

}  // namespace qlt
