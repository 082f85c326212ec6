#pragma once
// stsMain: the main window's status bar, eight text panels numbered from 1: printer, port,
// resolution, then X, Y, W, H and L of the selected part; a message (where a print run's file
// went, a refused entry) shows over the printer's and the port's panels while it lasts.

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

  // A message that stays until it is taken back (an empty text takes it back): a tip or a
  // passing message over it goes, and it shows again.
  void showNotice(const QString& text);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // Each panel as wide as its characters in the bar's font of the moment.
  void fitPanelsToFont();

  std::array<QLabel*, kPanels> panels_{};
  QString notice_;
};

}  // namespace qlt
