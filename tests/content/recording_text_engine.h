#pragma once
// A text engine for layout tests: it measures every character as the half-width it is given
// (plus the gaps), gives a line height two pixels above the character height, and records
// every line it is asked to draw. It is in force for its lifetime.

#include <QString>
#include <cstdlib>
#include <vector>

#include "platform/text_engine.h"

namespace qlt::test {

struct DrawnLine {
  bool onPrinter = false;
  QString fontName;
  int32_t x = 0;
  int32_t y = 0;
  QString text;
  int32_t height = 0;
  int32_t width = 0;
  int32_t escapement = 0;
  int16_t style = 0;
  int32_t color = 0;
  double spacing = 0;
  int32_t printerHeight = 0;  // screen lines only
  int32_t printerWidth = 0;
  int16_t zoom = 0;
};

struct MeasuredLine {
  QString text;
  int32_t height = 0;
  int32_t width = 0;
  int16_t style = 0;
  double spacing = 0;
};

class RecordingTextEngine : public TextEngine {
 public:
  RecordingTextEngine() : previous_(SetTextEngine(this)) {}
  ~RecordingTextEngine() override { SetTextEngine(previous_); }
  RecordingTextEngine(const RecordingTextEngine&) = delete;
  RecordingTextEngine& operator=(const RecordingTextEngine&) = delete;

  static constexpr int32_t kLeading = 2;

  TextExtent getTextWidth(const DeviceContext&, const QString&, QStringView text, int32_t height, int32_t width,
                          int16_t style, double spacing) override {
    measured.push_back({text.toString(), height, width, style, spacing});
    const auto n = static_cast<int32_t>(text.size());
    const double length = n == 0 ? 0.0 : n * std::abs(width) + (n - 1) * spacing;
    return {static_cast<int32_t>(length), std::abs(height) + kLeading};
  }

  void writeTextDisp(const DeviceContext&, const DeviceContext&, const QString& fontName, int32_t x, int32_t y,
                     QStringView text, int32_t height, int32_t width, int32_t escapement, int16_t style,
                     int32_t color, int32_t spacing, int32_t printerHeight, int32_t printerWidth,
                     int16_t zoom) override {
    drawn.push_back({false, fontName, x, y, text.toString(), height, width, escapement, style, color,
                     static_cast<double>(spacing), printerHeight, printerWidth, zoom});
  }

  void writeTextData(const DeviceContext&, const QString& fontName, int32_t x, int32_t y, QStringView text,
                     int32_t height, int32_t width, int32_t escapement, int16_t style, int32_t color,
                     double spacing) override {
    drawn.push_back({true, fontName, x, y, text.toString(), height, width, escapement, style, color, spacing, 0, 0, 0});
  }

  std::vector<MeasuredLine> measured;
  std::vector<DrawnLine> drawn;

 private:
  TextEngine* previous_;
};

}  // namespace qlt::test
