/*
 * Shows a borderless, fixed-size splash window centred on the primary screen and closes it itself
 * after two ticks of a one-second timer. The constructor sizes and places the window and starts
 * the timer. Timer1Timer counts the ticks and accepts the dialog on the second one, which ends the
 * exec call in ShowSplash. paintEvent draws the whole picture on each repaint: a band, a strip of
 * bars, the title and two lines of caption text.
 */
#include "editor/splash_window.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "core/messages.h"
#include "core/vb_number.h"
#include "editor/main_window.h"
#include "platform/screen_metrics.h"

namespace qlt {

namespace {

// The size is in twips and is turned into pixels through the platform's twips-per-pixel ratio; at
// 15 twips per pixel this gives 499 x 361.
constexpr int kWidthTwips = 7485;
constexpr int kHeightTwips = 5415;
constexpr int kTickMilliseconds = 1000;

}  // namespace

// The timer is a child of the dialog, so it goes away with the dialog.
SplashWindow::SplashWindow() : timer1_(new QTimer(this)) {
  setObjectName(QStringLiteral("frmStart"));
  timer1_->setObjectName(QStringLiteral("Timer1"));
  setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
  setFixedSize(ToInt32(kWidthTwips / TwipsPerPixelX()), ToInt32(kHeightTwips / TwipsPerPixelY()));
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // The screen's full geometry is used, not its free area; without a primary screen the window
    // stays where Qt places it.
    move(screen->geometry().center() - rect().center());
  }
  timer1_->setInterval(kTickMilliseconds);
  connect(timer1_, &QTimer::timeout, this, &SplashWindow::Timer1Timer);
  timer1_->start();
}

void SplashWindow::Timer1Timer() {
  ++ticks_;
  // The first timeout comes one second after start, so accept runs at the second one, about two
  // seconds in.
  if (ticks_ > 1) accept();
}

void SplashWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF area = rect();
  painter.fillRect(area, QColor(250, 250, 246));
  painter.fillRect(QRectF(0, 0, area.width(), area.height() * 0.22), QColor(30, 90, 170));
  // A strip of bars along the bottom, as on a label.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(40, 40, 40));
  const double barTop = area.height() * 0.78;
  double x = area.width() * 0.1;
  // Only even steps draw a bar; odd steps leave a gap. The widths run 2, 4, 6, 3, 5, 2 and then
  // repeat every five steps, with 1 added between steps. A bar that starts before 90 % of the
  // width may reach past it.
  for (int i = 0; x < area.width() * 0.9; ++i) {
    const double width = 2.0 + (i * 7 % 5);
    if (i % 2 == 0) painter.drawRect(QRectF(x, barTop, width, area.height() * 0.12));
    x += width + 1.0;
  }
  QFont title(QStringLiteral("Liberation Sans"));
  title.setPixelSize(static_cast<int>(area.height() * 0.16));
  title.setBold(true);
  painter.setFont(title);
  painter.setPen(QColor(40, 40, 40));
  painter.drawText(QRectF(0, area.height() * 0.28, area.width(), area.height() * 0.22), Qt::AlignCenter,
                   QStringLiteral("Quillet"));
  QFont line(QStringLiteral("Liberation Sans"));
  line.setPixelSize(static_cast<int>(area.height() * 0.055));
  painter.setFont(line);
  painter.drawText(QRectF(0, area.height() * 0.52, area.width(), area.height() * 0.1), Qt::AlignCenter,
                   MainWindowCaption());
  painter.setPen(Qt::white);
  // The part of the message-box caption before its first double space is written in white over the
  // blue band.
  painter.drawText(QRectF(0, 0, area.width(), area.height() * 0.22), Qt::AlignCenter,
                   kMessageBoxCaption.left(kMessageBoxCaption.indexOf(u"  ")).toString());
}

void ShowSplash() {
  SplashWindow splash;
  splash.exec();
}

}  // namespace qlt
