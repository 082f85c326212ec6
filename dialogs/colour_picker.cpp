/*
 * Builds a tool button whose menu drops down at once and holds a grid of kPaletteColours swatches,
 * each filled from ColorPalette. Clicking a swatch closes the menu and sends its 1-based number
 * through pick to onPicked.
 */
#include "dialogs/colour_picker.h"

#include <QGridLayout>
#include <QMenu>
#include <QToolButton>
#include <QWidgetAction>

#include "core/startup_defaults.h"
#include "platform/color_ref.h"

namespace qlt {

namespace {

constexpr int kToolsPerRow = 8;
constexpr int kSwatchPixels = 18;

}  // namespace

ColourPicker::ColourPicker(QWidget* parent, const QString& name, const QString& barName) : QToolButton(parent) {
  setObjectName(name);
  setPopupMode(QToolButton::InstantPopup);
  setText(QStringLiteral("▼"));

  auto* menu = new QMenu(this);
  menu->setObjectName(barName);
  auto* tools = new QWidget(menu);
  auto* grid = new QGridLayout(tools);
  grid->setSpacing(2);
  grid->setContentsMargins(4, 4, 4, 4);
  // Tool numbers start at 1, so the colour is read from ColorPalette at index tool - 1.
  for (int tool = 1; tool <= kPaletteColours; ++tool) {
    auto* swatch = new QToolButton(tools);
    swatch->setObjectName(QStringLiteral("%1Tool(%2)").arg(barName).arg(tool));
    swatch->setFixedSize(kSwatchPixels, kSwatchPixels);
    swatch->setAutoRaise(true);
    swatch->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;")
                              .arg(ColorFromColorRef(ColorPalette[static_cast<std::size_t>(tool - 1)]).name()));
    connect(swatch, &QToolButton::clicked, this, [this, menu, tool] {
      menu->close();
      pick(tool);
    });
    // With 8 tools to a row, tool 9 lands at row 1, column 0, and tool 16 at row 1, column 7.
    grid->addWidget(swatch, (tool - 1) / kToolsPerRow, (tool - 1) % kToolsPerRow);
  }
  auto* action = new QWidgetAction(menu);
  action->setDefaultWidget(tools);
  menu->addAction(action);
  setMenu(menu);
}

void ColourPicker::pick(int tool) {
  // Out-of-range numbers are ignored, and nothing happens if no onPicked handler is set.
  if (tool < 1 || tool > kPaletteColours) return;
  if (onPicked) onPicked(tool);
}

}  // namespace qlt
