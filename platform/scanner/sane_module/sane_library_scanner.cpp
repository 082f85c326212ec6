#include "platform/scanner/sane_module/sane_library_scanner.h"

#include <sane/sane.h>

#include <QByteArray>
#include <array>
#include <cstring>
#include <optional>

namespace qlt {

namespace {

// A picture larger than this is refused rather than held in memory.
constexpr qsizetype kMostFrameBytes = qsizetype{512} * 1024 * 1024;
constexpr SANE_Int kReadChunk = 64 * 1024;

// SANE is set up for one call and shut down after it.
class SaneSession {
 public:
  SaneSession() {
    SANE_Int version = 0;
    ready_ = sane_init(&version, nullptr) == SANE_STATUS_GOOD;
  }
  ~SaneSession() {
    if (ready_) sane_exit();
  }
  SaneSession(const SaneSession&) = delete;
  SaneSession& operator=(const SaneSession&) = delete;

  bool ready() const { return ready_; }

 private:
  bool ready_ = false;
};

// An open device, closed (its scan cancelled first) when it goes.
class OpenDevice {
 public:
  explicit OpenDevice(const QByteArray& name) { open_ = sane_open(name.constData(), &handle_) == SANE_STATUS_GOOD; }
  ~OpenDevice() {
    if (!open_) return;
    sane_cancel(handle_);
    sane_close(handle_);
  }
  OpenDevice(const OpenDevice&) = delete;
  OpenDevice& operator=(const OpenDevice&) = delete;

  bool open() const { return open_; }
  SANE_Handle handle() const { return handle_; }

 private:
  SANE_Handle handle_ = nullptr;
  bool open_ = false;
};

struct Frame {
  SANE_Parameters parameters{};
  QByteArray bytes;
  int lines = 0;
};

// Reads the frame the device has started; nothing when the read fails or the frame is not one
// this reader knows.
std::optional<Frame> ReadFrame(SANE_Handle handle) {
  Frame frame;
  SANE_Parameters& p = frame.parameters;
  if (sane_get_parameters(handle, &p) != SANE_STATUS_GOOD) return std::nullopt;
  if ((p.depth != 1 && p.depth != 8 && p.depth != 16) || p.pixels_per_line <= 0 || p.bytes_per_line <= 0) {
    return std::nullopt;
  }
  std::array<SANE_Byte, kReadChunk> chunk{};
  for (;;) {
    SANE_Int length = 0;
    const SANE_Status status = sane_read(handle, chunk.data(), kReadChunk, &length);
    if (status == SANE_STATUS_EOF) break;
    if (status != SANE_STATUS_GOOD) return std::nullopt;
    if (frame.bytes.size() + length > kMostFrameBytes) return std::nullopt;
    frame.bytes.append(reinterpret_cast<const char*>(chunk.data()), length);
  }
  // A device that does not know its number of lines beforehand (-1) ends with its data.
  frame.lines = static_cast<int>(frame.bytes.size() / p.bytes_per_line);
  if (p.lines > 0 && p.lines < frame.lines) frame.lines = p.lines;
  if (frame.lines <= 0) return std::nullopt;
  return frame;
}

// Sample `index` of a line as 0 to 255.
int Sample(const uchar* line, int index, int depth) {
  switch (depth) {
    case 1:
      return ((line[index / 8] >> (7 - index % 8)) & 1) != 0 ? 255 : 0;
    case 8:
      return line[index];
    default: {
      uint16_t word = 0;
      std::memcpy(&word, line + 2 * index, sizeof word);
      return word >> 8;
    }
  }
}

// Puts the frame into the picture: grey into every channel, colour into all three, a single
// colour (three-pass scanners) into its own.
void Paint(QImage& picture, const Frame& frame) {
  const SANE_Parameters& p = frame.parameters;
  const int width = qMin(picture.width(), p.pixels_per_line);
  const int height = qMin(picture.height(), frame.lines);
  for (int y = 0; y < height; ++y) {
    const auto* line = reinterpret_cast<const uchar*>(frame.bytes.constData()) + qsizetype{y} * p.bytes_per_line;
    auto* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < width; ++x) {
      QRgb& pixel = out[x];
      switch (p.format) {
        case SANE_FRAME_GRAY: {
          // In one-bit grey a set bit is black.
          const int grey = p.depth == 1 ? 255 - Sample(line, x, 1) : Sample(line, x, p.depth);
          pixel = qRgb(grey, grey, grey);
          break;
        }
        case SANE_FRAME_RGB:
          pixel = qRgb(Sample(line, 3 * x, p.depth), Sample(line, 3 * x + 1, p.depth), Sample(line, 3 * x + 2, p.depth));
          break;
        case SANE_FRAME_RED:
          pixel = qRgb(Sample(line, x, p.depth), qGreen(pixel), qBlue(pixel));
          break;
        case SANE_FRAME_GREEN:
          pixel = qRgb(qRed(pixel), Sample(line, x, p.depth), qBlue(pixel));
          break;
        case SANE_FRAME_BLUE:
          pixel = qRgb(qRed(pixel), qGreen(pixel), Sample(line, x, p.depth));
          break;
      }
    }
  }
}

bool KnownFormat(SANE_Frame format) {
  return format == SANE_FRAME_GRAY || format == SANE_FRAME_RGB || format == SANE_FRAME_RED ||
         format == SANE_FRAME_GREEN || format == SANE_FRAME_BLUE;
}

}  // namespace

std::vector<ScannerDevice> SaneLibraryScanner::devices() {
  const SaneSession session;
  if (!session.ready()) return {};
  const SANE_Device** list = nullptr;
  if (sane_get_devices(&list, SANE_FALSE) != SANE_STATUS_GOOD || list == nullptr) return {};
  std::vector<ScannerDevice> found;
  for (const SANE_Device** device = list; *device != nullptr; ++device) {
    found.push_back({QString::fromLocal8Bit((*device)->name), QString::fromLocal8Bit((*device)->vendor),
                     QString::fromLocal8Bit((*device)->model), QString::fromLocal8Bit((*device)->type)});
  }
  return found;
}

QImage SaneLibraryScanner::capture(const QString& name) {
  const SaneSession session;
  if (!session.ready()) return {};
  const OpenDevice device(name.toLocal8Bit());
  if (!device.open()) return {};
  QImage picture;
  for (;;) {
    if (sane_start(device.handle()) != SANE_STATUS_GOOD) return {};
    const std::optional<Frame> frame = ReadFrame(device.handle());
    if (!frame || !KnownFormat(frame->parameters.format)) return {};
    if (picture.isNull()) {
      picture = QImage(frame->parameters.pixels_per_line, frame->lines, QImage::Format_RGB32);
      if (picture.isNull()) return {};
      picture.fill(Qt::white);
    }
    Paint(picture, *frame);
    if (frame->parameters.last_frame != SANE_FALSE) return picture;
  }
}

}  // namespace qlt

// The module's entry: the scanner its loader forwards to, made once.
extern "C" Q_DECL_EXPORT qlt::Scanner* QuilletSaneScanner() {
  static qlt::SaneLibraryScanner scanner;
  return &scanner;
}
