#include "platform/widgets/message_box_dialog.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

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
  QMessageBox::StandardButtons buttons = QMessageBox::Ok;
  if (request.buttons == kButtonsOkCancel) buttons = QMessageBox::Ok | QMessageBox::Cancel;
  if (request.buttons == kButtonsSaveDiscardCancel) buttons = QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
  QMessageBox box(ToBoxIcon(request.icon), request.caption, request.text, buttons,
                  QApplication::activeWindow());
  // F1 in the box opens what the manual says about this message.
  box.setProperty(kHelpMessageProperty, request.number);
  if (request.buttons == kButtonsSaveDiscardCancel) {
    const QMessageBox::StandardButton named[] = {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel};
    for (int i = 0; i < 3 && i < request.buttonTexts.size(); ++i) box.button(named[i])->setText(request.buttonTexts[i]);
    box.setDefaultButton(QMessageBox::Save);
  }
  switch (box.exec()) {
    case QMessageBox::Ok: return kAnswerOk;
    case QMessageBox::Cancel: return kAnswerCancel;
    case QMessageBox::Save: return kAnswerSave;
    case QMessageBox::Discard: return kAnswerDiscard;
    default: return kAnswerNone;
  }
}

}  // namespace qlt
