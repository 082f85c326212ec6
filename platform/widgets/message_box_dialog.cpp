/*
 * Builds a QMessageBox from a MessageRequest and maps the button chosen back to the request's
 * answer codes. MakeMessageBox turns the request's button set into standard buttons, relabels the
 * save-style buttons with the request's texts and picks the default button. show clears any
 * override cursors, runs the box modally over the active window and translates its result.
 */
#include "platform/widgets/message_box_dialog.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/help_viewer.h"

namespace qlt {

namespace {
// MessageIcon::None, and any value the switch does not list, falls through to NoIcon.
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
  // Any button code other than the three checked below keeps the lone Ok button.
  QMessageBox::StandardButtons buttons = QMessageBox::Ok;
  if (request.buttons == kButtonsOkCancel) buttons = QMessageBox::Ok | QMessageBox::Cancel;
  if (request.buttons == kButtonsSaveDiscardCancel) buttons = QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
  if (request.buttons == kButtonsSaveDiscard) buttons = QMessageBox::Save | QMessageBox::Discard;
  auto box = std::make_unique<QMessageBox>(ToBoxIcon(request.icon), request.caption, request.text, buttons, parent);
  box->setObjectName(QStringLiteral("MsgBox"));
  // F1 in the box opens what the manual says about this message.
  box->setProperty(kHelpMessageProperty, request.number);
  if (request.buttons == kButtonsSaveDiscardCancel || request.buttons == kButtonsSaveDiscard) {
    const QMessageBox::StandardButton named[] = {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel};
    // The texts go in order onto Save, Discard and Cancel; when there are fewer texts, the buttons
    // left over keep the toolkit's labels.
    for (int i = 0; i < 3 && i < request.buttonTexts.size(); ++i) box->button(named[i])->setText(request.buttonTexts[i]);
    box->setDefaultButton(QMessageBox::Save);
  }
  // Cancel becomes the default only when the box has a Cancel button, and then it replaces the
  // Save default set above.
  if (request.defaultAnswer == kAnswerCancel && (buttons & QMessageBox::Cancel) != 0) {
    box->setDefaultButton(QMessageBox::Cancel);
  }
  return box;
}

int16_t MessageBoxDialogSink::show(const MessageRequest& request) {
  // A busy pointer left by the caller would hide that the box waits for an answer.
  while (QGuiApplication::overrideCursor() != nullptr) {
    // Each call pops one level of the override cursor stack, so the loop empties the whole stack.
    QGuiApplication::restoreOverrideCursor();
  }
  const std::unique_ptr<QMessageBox> box = MakeMessageBox(request, QApplication::activeWindow());
  // A result that is not one of the four buttons becomes kAnswerNone.
  switch (box->exec()) {
    case QMessageBox::Ok: return kAnswerOk;
    case QMessageBox::Cancel: return kAnswerCancel;
    case QMessageBox::Save: return kAnswerSave;
    case QMessageBox::Discard: return kAnswerDiscard;
    default: return kAnswerNone;
  }
}

}  // namespace qlt
