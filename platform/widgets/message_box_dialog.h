#pragma once
// The sink the desktop programs install: a modal QMessageBox owned by the active window.

#include <memory>

#include "platform/message_box.h"

class QMessageBox;
class QWidget;

namespace qlt {

// The box the sink shows for a request, named "MsgBox", before it is run.
std::unique_ptr<QMessageBox> MakeMessageBox(const MessageRequest& request, QWidget* parent);

class MessageBoxDialogSink : public MessageSink {
 public:
  int16_t show(const MessageRequest& request) override;
};

}  // namespace qlt
