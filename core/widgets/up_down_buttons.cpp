#include "core/widgets/up_down_buttons.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/vb_number.h"

namespace qlt {

UpDownButtons::UpDownButtons(QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (QToolButton* button : {up_, down_}) {
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(button);
  }
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  connect(up_, &QToolButton::clicked, this, &UpDownButtons::stepUp);
  connect(down_, &QToolButton::clicked, this, &UpDownButtons::stepDown);
}

void UpDownButtons::setBuddy(QLineEdit* buddy) { buddy_ = buddy; }

void UpDownButtons::setRange(int minimum, int maximum) {
  minimum_ = minimum;
  maximum_ = std::max(minimum, maximum);
}

void UpDownButtons::setIncrement(int increment) { increment_ = std::max(1, increment); }

void UpDownButtons::stepUp() { step(1); }

void UpDownButtons::stepDown() { step(-1); }

void UpDownButtons::step(int direction) {
  if (buddy_ == nullptr) return;
  const double position = RoundHalfEven(Val(buddy_->text()));
  // A value outside the range steps onto its nearer bound.
  int next = minimum_;
  if (position > maximum_) {
    next = maximum_;
  } else if (position >= minimum_) {
    next = std::clamp(static_cast<int>(position) + direction * increment_, minimum_, maximum_);
  }
  const QString text = QString::number(next);
  if (text == buddy_->text()) return;
  buddy_->setText(text);
  emit stepped();
}

}  // namespace qlt
