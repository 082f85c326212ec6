#include "platform/screen_metrics.h"

#include <QGuiApplication>
#include <QScreen>

namespace qlt {

namespace {

constexpr float kTwipsPerInch = 1440.0f;
constexpr float kDefaultTwipsPerPixel = 15.0f;

QScreen* PrimaryScreen() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr ? QGuiApplication::primaryScreen()
                                                                                  : nullptr;
}

}  // namespace

float TwipsPerPixelX() {
  const QScreen* screen = PrimaryScreen();
  if (screen == nullptr || screen->logicalDotsPerInchX() <= 0) return kDefaultTwipsPerPixel;
  return kTwipsPerInch / static_cast<float>(screen->logicalDotsPerInchX());
}

float TwipsPerPixelY() {
  const QScreen* screen = PrimaryScreen();
  if (screen == nullptr || screen->logicalDotsPerInchY() <= 0) return kDefaultTwipsPerPixel;
  return kTwipsPerInch / static_cast<float>(screen->logicalDotsPerInchY());
}

ScreenTwips ScreenSizeTwips() {
  const QScreen* screen = PrimaryScreen();
  if (screen == nullptr) return {};
  const QSize pixels = screen->geometry().size();
  return {static_cast<float>(pixels.width()) * TwipsPerPixelX(), static_cast<float>(pixels.height()) * TwipsPerPixelY()};
}

}  // namespace qlt
