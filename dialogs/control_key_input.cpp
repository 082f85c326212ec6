#include "dialogs/control_key_input.h"

#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <optional>

namespace qlt {

namespace {

class ControlKeyWatcher : public QObject {
 public:
  ControlKeyWatcher(QLineEdit* box, std::function<bool()> active) : QObject(box), box_(box), active_(std::move(active)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (!key || !active_()) return QObject::eventFilter(watched, event);
    auto* press = static_cast<QKeyEvent*>(event);
    const std::optional<char16_t> typed = controlCharacter(*press);
    if (!typed) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::ShortcutOverride) {
      // Claimed here so that no shortcut of the window takes the key first.
      event->accept();
      return true;
    }
    box_->insert(QString(QChar(*typed)));
    return true;
  }

 private:
  // The control character a key stands for: Escape, Tab, or Ctrl with a letter; nothing for
  // the keys that keep their editing meaning.
  static std::optional<char16_t> controlCharacter(const QKeyEvent& press) {
    for (const QKeySequence::StandardKey kept : {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste,
                                                 QKeySequence::Undo, QKeySequence::Redo}) {
      if (press.matches(kept)) return std::nullopt;
    }
    const Qt::KeyboardModifiers modifiers = press.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier && press.key() == Qt::Key_Escape) return char16_t{0x1B};
    if (modifiers == Qt::NoModifier && press.key() == Qt::Key_Tab) return char16_t{0x09};
    if (modifiers == Qt::ControlModifier && press.key() >= Qt::Key_A && press.key() <= Qt::Key_Z) {
      return static_cast<char16_t>(press.key() - Qt::Key_A + 1);
    }
    return std::nullopt;
  }

  QLineEdit* box_;
  std::function<bool()> active_;
};

}  // namespace

void TakeControlKeys(QLineEdit* box, std::function<bool()> active) {
  box->installEventFilter(new ControlKeyWatcher(box, std::move(active)));
}

}  // namespace qlt
