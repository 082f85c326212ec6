#pragma once
// frmStart: the borderless window with the program's picture that start-up shows for about
// two seconds.

#include <QDialog>
#include <cstdint>

class QTimer;

namespace qlt {

class SplashWindow : public QDialog {
 public:
  SplashWindow();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Timer1Timer();

  QTimer* timer1_;
  int16_t ticks_ = 0;
};

// Shows the splash window modally until it closes itself.
void ShowSplash();

}  // namespace qlt
