#pragma once
// stsMain: the main window's status bar, eight text panels numbered from 1: printer, port,
// resolution, then X, Y, W, H and L of the selected part; a message of the moment (where a
// print run's file went) shows over the printer's and the port's panels while it lasts.

#include <QStatusBar>
#include <array>

class QLabel;

namespace qlt {

class StatusPanels : public QStatusBar {
 public:
  static constexpr int kPanels = 8;

  explicit StatusPanels(QWidget* parent = nullptr);

  // Panel 1 to 8.
  QString panelText(int panel) const;
  void setPanelText(int panel, const QString& text);

 private:
  std::array<QLabel*, kPanels> panels_{};
};

}  // namespace qlt
