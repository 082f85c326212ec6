#pragma once
// A paint surface that records the lines painted on it, in the painter's own coordinates
// (before any transform), with the pen of each. Its resolution is chosen, so a test can let
// one unit of the surface stand for a twip (1440 per inch).

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <QSize>
#include <vector>

namespace qlt::test {

struct RecordedLine {
  QLineF line;
  QPen pen;
  bool antialiased = false;
};

class RecordingPaintDevice : public QPaintDevice {
 public:
  explicit RecordingPaintDevice(QSize pixels = QSize(1000, 1000), int dpi = 1440);
  ~RecordingPaintDevice() override;

  QPaintEngine* paintEngine() const override;
  const std::vector<RecordedLine>& lines() const;
  void clear();

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  class Engine;
  QSize pixels_;
  int dpi_;
  Engine* engine_;
};

}  // namespace qlt::test
