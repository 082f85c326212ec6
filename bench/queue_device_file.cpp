/*
 * Follows a label printer's device file on a background thread, counting the driver's end-of-label
 * marker to time the first and the last label, and then checks the bytes it read. The constructor
 * starts the thread. waitForAll joins it, and output() must be read only after that. The
 * destructor stops and joins whatever thread remains. CheckDeviceOutput decodes each label's
 * graphic and reads the symbols of the first, middle and last labels against QueueSerial and
 * QueueLink.
 */
#include "bench/queue_device_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <QImage>
#include <QThread>
#include <exception>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "bench/queue_label.h"
#include "tests/support/zpl_graphics.h"
#include "tests/support/zxing_wasm_reader.h"

namespace qlt::bench {

namespace {

// The driver recalls its graphic once a label, at the label's end.
constexpr std::string_view kLabelEnd = "^IDR:CUPS.GRF";
constexpr int kGiveUpSeconds = 600;

}  // namespace

DeviceFileWatch::DeviceFileWatch(std::string path, int labels) : path_(std::move(path)), labels_(labels) {
  clock_.start();
  thread_ = std::thread([this] { watch(); });
}

DeviceFileWatch::~DeviceFileWatch() {
  stop_ = true;
  thread_.join();
}

bool DeviceFileWatch::waitForAll() {
  // After the join, a no-op thread takes its place so the destructor's join has a joinable thread.
  // done_ stays 0 when the count was not reached before a stop or the time limit.
  thread_.join();
  thread_ = std::thread([] {});
  return done_ > 0;
}

void DeviceFileWatch::watch() {
  // Without blocking: a FIFO with no writer yet opens at once and reads nothing until one comes.
  int descriptor = -1;
  std::string tail;
  int seen = 0;
  std::vector<char> chunk(1 << 16);
  while (!stop_ && clock_.elapsed() < kGiveUpSeconds * 1000) {
    // Opening is retried on each pass until the file exists.
    if (descriptor < 0) descriptor = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const ssize_t got = descriptor < 0 ? 0 : ::read(descriptor, chunk.data(), chunk.size());
    if (got <= 0) {
      QThread::usleep(500);
      continue;
    }
    output_.append(chunk.data(), got);
    tail.append(chunk.data(), static_cast<std::size_t>(got));
    for (std::size_t at = tail.find(kLabelEnd); at != std::string::npos; at = tail.find(kLabelEnd, at + 1)) {
      if (++seen == 1) first_ = seconds();
    }
    // A label's end split between two reads is found in the next.
    tail.erase(0, tail.size() > kLabelEnd.size() ? tail.size() - kLabelEnd.size() + 1 : 0);
    if (seen >= labels_) {
      done_ = seconds();
      break;
    }
  }
  if (descriptor >= 0) ::close(descriptor);
}

QString CheckDeviceOutput(const QByteArray& output, int labels) {
  const std::vector<QImage> graphics = test::ZplGraphics(output);
  if (static_cast<int>(graphics.size()) != labels) {
    return QStringLiteral("The device file holds %1 graphics, not %2.").arg(graphics.size()).arg(labels);
  }
  // The set sorts and merges the picks, so images and reads follow one order: 10 labels give 1, 5
  // and 10, and one label gives only 1.
  const std::set<int> sampled{1, (labels + 1) / 2, labels};
  std::vector<QImage> images;
  for (const int label : sampled) images.push_back(graphics[static_cast<std::size_t>(label - 1)]);
  for (const auto& [format, data] : {std::pair{"Code128", &QueueSerial}, std::pair{"QRCode", &QueueLink}}) {
    std::vector<std::optional<test::WasmDecodedSymbol>> read;
    try {
      read = test::ReadWithZxingWasm(images, {.pure = false, .formats = QString::fromLatin1(format)});
    } catch (const std::exception& error) {
      return QString::fromStdString(error.what());
    }
    std::size_t i = 0;
    for (const int label : sampled) {
      const QString wanted = data(label);
      if (!read[i] || read[i]->text != wanted) {
        return QStringLiteral("The %1 of label %2 reads \"%3\", not \"%4\".")
            .arg(QString::fromLatin1(format))
            .arg(label)
            .arg(read[i] ? read[i]->text : QString(), wanted);
      }
      ++i;
    }
  }
  return {};
}

}  // namespace qlt::bench
