#include "editor/status_panels.h"

#include <QEvent>
#include <QLabel>

namespace qlt {

namespace {

// Room for a port, "dpi: 600" and a length such as "X: 123.45", in characters. The printer's
// panel has the width the others leave and never less than the start of a name: in a narrow
// window it gives up the rest, so that the bar never grows past its window.
constexpr int kPanelChars[StatusPanels::kPanels] = {8, 22, 9, 10, 10, 10, 10, 10};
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
    // The printer's panel takes the width left over; the others keep theirs. A message shown on
    // the bar (where a print run's file went) stands in the printer's and the port's panels for
    // its while.
    if (i == 0) panel->setSizePolicy(QSizePolicy::Ignored, panel->sizePolicy().verticalPolicy());
    if (i < kMessagePanels) {
      addWidget(panel, i == 0 ? 1 : 0);
    } else {
      addPermanentWidget(panel, 0);
    }
    panels_[static_cast<std::size_t>(i)] = panel;
  }
  fitPanelsToFont();
  connect(this, &QStatusBar::messageChanged, this, [this](const QString& message) {
    if (message.isEmpty() && !notice_.isEmpty()) showMessage(notice_);
  });
}

// The interface language sets the application's font after the window is made, and the options
// change it while the window is open: the panels' widths go with it.
void StatusPanels::changeEvent(QEvent* event) {
  QStatusBar::changeEvent(event);
  if (event->type() == QEvent::FontChange) fitPanelsToFont();
}

void StatusPanels::fitPanelsToFont() {
  const int charWidth = fontMetrics().averageCharWidth();
  for (int i = 0; i < kPanels; ++i) panels_[static_cast<std::size_t>(i)]->setMinimumWidth(charWidth * kPanelChars[i]);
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
