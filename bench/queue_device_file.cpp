#include "bench/queue_device_file.h"

#include <QFile>
#include <QImage>
#include <QThread>
#include <exception>
#include <fstream>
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
  thread_.join();
  thread_ = std::thread([] {});
  return done_ > 0;
}

void DeviceFileWatch::watch() {
  std::ifstream file;
  std::string tail;
  int seen = 0;
  std::vector<char> chunk(1 << 16);
  while (!stop_ && clock_.elapsed() < kGiveUpSeconds * 1000) {
    if (!file.is_open()) file.open(path_, std::ios::binary);
    std::streamsize got = 0;
    if (file.is_open()) {
      file.clear();
      file.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
      got = file.gcount();
    }
    if (got == 0) {
      QThread::usleep(500);
      continue;
    }
    tail.append(chunk.data(), static_cast<std::size_t>(got));
    for (std::size_t at = tail.find(kLabelEnd); at != std::string::npos; at = tail.find(kLabelEnd, at + 1)) {
      if (++seen == 1) first_ = seconds();
    }
    // A label's end split between two reads is found in the next.
    tail.erase(0, tail.size() > kLabelEnd.size() ? tail.size() - kLabelEnd.size() + 1 : 0);
    if (seen >= labels_) {
      done_ = seconds();
      return;
    }
  }
}

QString CheckDeviceFile(const QString& path, int labels) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("The device file cannot be read.");
  const std::vector<QImage> graphics = test::ZplGraphics(file.readAll());
  if (static_cast<int>(graphics.size()) != labels) {
    return QStringLiteral("The device file holds %1 graphics, not %2.").arg(graphics.size()).arg(labels);
  }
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
