#include "tests/support/recording_paint_device.h"

namespace qlt::test {

// Declares every feature, so the painter hands over its primitives untransformed.
class RecordingPaintDevice::Engine : public QPaintEngine {
 public:
  Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState& changed) override {
    if (changed.state() & QPaintEngine::DirtyPen) pen_ = changed.pen();
    if (changed.state() & QPaintEngine::DirtyHints) {
      antialiased_ = changed.renderHints().testFlag(QPainter::Antialiasing);
    }
  }
  void drawLines(const QLineF* lines, int count) override {
    for (int i = 0; i < count; ++i) lines_.push_back(RecordedLine{lines[i], pen_, antialiased_});
  }
  void drawLines(const QLine* lines, int count) override {
    for (int i = 0; i < count; ++i) lines_.push_back(RecordedLine{QLineF(lines[i]), pen_, antialiased_});
  }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  Type type() const override { return QPaintEngine::User; }

  std::vector<RecordedLine> lines_;

 private:
  QPen pen_;
  bool antialiased_ = false;
};

RecordingPaintDevice::RecordingPaintDevice(QSize pixels, int dpi)
    : pixels_(pixels), dpi_(dpi), engine_(new Engine) {}

RecordingPaintDevice::~RecordingPaintDevice() { delete engine_; }

QPaintEngine* RecordingPaintDevice::paintEngine() const { return engine_; }

const std::vector<RecordedLine>& RecordingPaintDevice::lines() const { return engine_->lines_; }

void RecordingPaintDevice::clear() { engine_->lines_.clear(); }

int RecordingPaintDevice::metric(PaintDeviceMetric metric) const {
  switch (metric) {
    case PdmWidth: return pixels_.width();
    case PdmHeight: return pixels_.height();
    case PdmWidthMM: return pixels_.width() * 254 / (dpi_ * 10);
    case PdmHeightMM: return pixels_.height() * 254 / (dpi_ * 10);
    case PdmNumColors: return INT_MAX;
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return dpi_;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
    default: return QPaintDevice::metric(metric);
  }
}

}  // namespace qlt::test
