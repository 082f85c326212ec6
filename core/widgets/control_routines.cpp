#include "core/widgets/control_routines.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "core/font_names.h"

namespace qlt {

int16_t EnterToTab(int16_t keyCode) {
  if (keyCode != 13) return 0;
  if (QWidget* focus = QApplication::focusWidget()) {
    QCoreApplication::postEvent(focus, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
  }
  return -1;
}

void SelectAllText(QWidget* textBox) {
  if (auto* line = qobject_cast<QLineEdit*>(textBox)) {
    line->selectAll();
  } else if (auto* text = qobject_cast<QTextEdit*>(textBox)) {
    text->selectAll();
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(textBox)) {
    plain->selectAll();
  }
}

int FindListIndex(const QComboBox* list, const QString& text) {
  return list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

int FindListIndex(const QListWidget* list, const QString& text) {
  for (int i = 0; i < list->count(); ++i) {
    if (list->item(i)->text() == text) return i;
  }
  return -1;
}

InputFontSetting SetInputFont(const QString& fontName, QWidget* textBox) {
  QFont font = textBox->font();
  font.setFamily(fontName);
  textBox->setFont(font);
  const bool japanese = IsJapaneseFontName(fontName);
  textBox->setAttribute(Qt::WA_InputMethodEnabled, japanese);
  return japanese ? InputFontSetting{128, 2} : InputFontSetting{0, 3};
}

void SetDotCaption(int32_t value, QWidget* control) {
  control->setProperty("text", value == 1 ? QStringLiteral("dot") : QStringLiteral("dots"));
}

}  // namespace qlt
