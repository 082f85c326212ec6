#include "editor/status_panels.h"

#include <QLabel>

namespace qlt {

namespace {

// Room for a printer name, a port, "dpi: 600" and a length such as "X: 123.45", in characters.
constexpr int kPanelChars[StatusPanels::kPanels] = {28, 22, 9, 10, 10, 10, 10, 10};
// The panels a message of the moment covers: printer and port.
constexpr int kMessagePanels = 2;

}  // namespace

StatusPanels::StatusPanels(QWidget* parent) : QStatusBar(parent) {
  setObjectName(QStringLiteral("stsMain"));
  setSizeGripEnabled(true);
  for (int i = 0; i < kPanels; ++i) {
    auto* panel = new QLabel(this);
    panel->setObjectName(QStringLiteral("stsMain(%1)").arg(i + 1));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setMinimumWidth(panel->fontMetrics().averageCharWidth() * kPanelChars[i]);
    // The printer's panel takes the width left over; the others keep theirs. A message shown on
    // the bar (where a print run's file went) stands in the printer's and the port's panels for
    // its while.
    if (i < kMessagePanels) {
      addWidget(panel, i == 0 ? 1 : 0);
    } else {
      addPermanentWidget(panel, 0);
    }
    panels_[static_cast<std::size_t>(i)] = panel;
  }
  connect(this, &QStatusBar::messageChanged, this, [this](const QString& message) {
    if (message.isEmpty() && !notice_.isEmpty()) showMessage(notice_);
  });
}

void StatusPanels::showNotice(const QString& text) {
  notice_ = text;
  if (text.isEmpty()) {
    clearMessage();
  } else {
    showMessage(text);
  }
}

QString StatusPanels::panelText(int panel) const {
  return panel >= 1 && panel <= kPanels ? panels_[static_cast<std::size_t>(panel - 1)]->text() : QString();
}

void StatusPanels::setPanelText(int panel, const QString& text) {
  if (panel >= 1 && panel <= kPanels) panels_[static_cast<std::size_t>(panel - 1)]->setText(text);
}

}  // namespace qlt
