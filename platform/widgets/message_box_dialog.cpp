#include "platform/widgets/message_box_dialog.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>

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

std::unique_ptr<QMessageBox> MakeMessageBox(const MessageRequest& request, QWidget* parent) {
  const auto buttons = request.buttons == kButtonsOkCancel ? (QMessageBox::Ok | QMessageBox::Cancel)
                                                           : QMessageBox::StandardButtons(QMessageBox::Ok);
  auto box = std::make_unique<QMessageBox>(ToBoxIcon(request.icon), request.caption, request.text, buttons, parent);
  box->setObjectName(QStringLiteral("MsgBox"));
  return box;
}

int16_t MessageBoxDialogSink::show(const MessageRequest& request) {
  // A busy pointer left by the caller would hide that the box waits for an answer.
  while (QGuiApplication::overrideCursor() != nullptr) {
    QGuiApplication::restoreOverrideCursor();
  }
  const std::unique_ptr<QMessageBox> box = MakeMessageBox(request, QApplication::activeWindow());
  switch (box->exec()) {
    case QMessageBox::Ok: return kAnswerOk;
    case QMessageBox::Cancel: return kAnswerCancel;
    default: return kAnswerNone;
  }
}

}  // namespace qlt
