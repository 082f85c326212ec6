#include "platform/widgets/message_box_dialog.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>

#include "platform/help_viewer.h"

namespace qlt {

namespace {
QMessageBox::Icon ToBoxIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Stop: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::None: break;
  }
  return QMessageBox::NoIcon;
}
}  // namespace

int16_t MessageBoxDialogSink::show(const MessageRequest& request) {
  // A busy pointer left by the caller would hide that the box waits for an answer.
  while (QGuiApplication::overrideCursor() != nullptr) {
    QGuiApplication::restoreOverrideCursor();
  }
  const auto buttons = request.buttons == kButtonsOkCancel ? (QMessageBox::Ok | QMessageBox::Cancel)
                                                           : QMessageBox::StandardButtons(QMessageBox::Ok);
  QMessageBox box(ToBoxIcon(request.icon), request.caption, request.text, buttons,
                  QApplication::activeWindow());
  // F1 in the box opens what the manual says about this message.
  box.setProperty(kHelpMessageProperty, request.number);
  switch (box.exec()) {
    case QMessageBox::Ok: return kAnswerOk;
    case QMessageBox::Cancel: return kAnswerCancel;
    default: return kAnswerNone;
  }
}

}  // namespace qlt
