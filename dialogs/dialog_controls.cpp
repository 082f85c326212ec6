/*
 * Helpers that make and name the controls shared by the part dialogs. They size each control from
 * its font metrics and set captions in Japanese or English through the dialog's named controls.
 */
#include "dialogs/dialog_controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>

#include "core/widgets/up_down_buttons.h"
#include "dialogs/part_form.h"

namespace qlt {

// Allows one character more than asked, plus 12 pixels of frame. With 5 characters the maximum
// width is 6 widths of '0' plus 12 pixels.
void SizeForCharacters(QLineEdit* box, int characters) {
  constexpr int kFramePixels = 12;
  box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (characters + 1) + kFramePixels);
}

QString CaptionText(int16_t lang, const char* japanese, const char16_t* english) {
  return lang == 0 ? QString::fromUtf8(japanese) : QString::fromUtf16(english);
}

// Each control is found through PartForm by its object name.
void ApplyCaptions(QWidget* dialog, std::span<const CaptionRow> captions, int16_t lang) {
  const PartForm form(*dialog);
  for (const CaptionRow& caption : captions) {
    form.setText(QString::fromLatin1(caption.control), CaptionText(lang, caption.japanese, caption.english));
  }
}

void SetTabCaptions(QTabWidget* tabs, int16_t lang, const CaptionRow& tab0, const CaptionRow& tab1) {
  tabs->setCurrentIndex(0);
  tabs->setTabText(0, CaptionText(lang, tab0.japanese, tab0.english));
  tabs->setCurrentIndex(1);
  tabs->setTabText(1, CaptionText(lang, tab1.japanese, tab1.english));
  // Tab 0 is selected again at the end, so the dialog opens on its first page.
  tabs->setCurrentIndex(0);
}

QListWidget* ListBox(QWidget* parent, const char* name, int width) {
  constexpr int kRows = 6;
  auto* list = Named<QListWidget>(parent, name);
  list->setFixedWidth(width);
  // Six text rows plus 8 pixels for the frame.
  list->setFixedHeight(list->fontMetrics().height() * kRows + 8);
  return list;
}

QLabel* ValueLabel(QWidget* parent, const QString& name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setFrameShape(QFrame::Panel);
  label->setFrameShadow(QFrame::Sunken);
  // Wide enough for a value such as "000.000", plus 8 pixels for the sunken frame.
  label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("000.000")) + 8);
  return label;
}

QLabel* UnitLabel(QWidget* parent, int index) {
  auto* label = new QLabel(parent);
  label->setObjectName(QStringLiteral("lblPartsUnit(%1)").arg(index));
  return label;
}

UpDownButtons* SpinButtons(QWidget* parent, const QString& name, QLineEdit* buddy, int minimum, int maximum) {
  constexpr int kButtonPixels = 16;
  auto* buttons = new UpDownButtons(parent);
  buttons->setObjectName(name);
  buttons->setBuddy(buddy);
  buttons->setRange(minimum, maximum);
  buttons->setFixedWidth(kButtonPixels);
  // The buttons are as tall as their number box, so they line up beside it.
  buttons->setFixedHeight(buddy->sizeHint().height());
  return buttons;
}

void FocusIfEnabled(QWidget* control) {
  if (control->isEnabled()) control->setFocus();
}

}  // namespace qlt
