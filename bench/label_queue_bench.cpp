// Print runs to a label printer's CUPS queue: a private CUPS scheduler (as the tests start it)
// with its sample driver for Zebra ZPL at 203 dpi printing to a file, and a label of 2 x 1
// inches (a text, a numbered Code 128 and a QR code of a link ending in the same number), run
// by the print library as the print window runs it. Timed from Start until the device file
// holds every label; counters say where the time went: job_s from Start until our job was
// handed to the queue, cups_s from then until the file was complete (the queue's filters and
// driver), first_label_s from Start until the file held the first label. After each run,
// untimed, the file must hold one graphic a label and the first, middle and last labels'
// graphics must decode to their number.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QThread>
#include <atomic>
#include <cstdio>
#include <exception>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_program.h"
#include "bench/queue_label.h"
#include "bench/private_run_folders.h"
#include "core/document_slots.h"
#include "core/globals.h"
#include "services/program_services.h"
#include "tests/support/private_cupsd.h"
#include "tests/support/zpl_graphics.h"
#include "tests/support/zxing_wasm_reader.h"

namespace qlt::bench {

namespace {

const QString kQueue = QStringLiteral("ZPL");
// The driver recalls its graphic once a label, at the label's end.
constexpr std::string_view kLabelEnd = "^IDR:CUPS.GRF";
constexpr int kGiveUpSeconds = 600;

// Watches the device file from another thread: when it first holds a label and when it holds
// them all, in seconds from the watch's start.
class DeviceFileWatch {
 public:
  DeviceFileWatch(std::string path, int labels) : path_(std::move(path)), labels_(labels) {
    clock_.start();
    thread_ = std::thread([this] { watch(); });
  }
  ~DeviceFileWatch() {
    stop_ = true;
    thread_.join();
  }
  DeviceFileWatch(const DeviceFileWatch&) = delete;
  DeviceFileWatch& operator=(const DeviceFileWatch&) = delete;

  // Waits until every label arrived; false when they did not within the time given.
  bool waitForAll() {
    thread_.join();
    thread_ = std::thread([] {});
    return done_ > 0;
  }
  double firstLabel() const { return first_; }
  double allLabels() const { return done_; }

 private:
  void watch() {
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
  double seconds() const { return static_cast<double>(clock_.nsecsElapsed()) / 1e9; }

  std::string path_;
  int labels_;
  QElapsedTimer clock_;
  std::atomic<bool> stop_ = false;
  std::atomic<double> first_ = 0;
  std::atomic<double> done_ = 0;
  std::thread thread_;
};

// What is wrong with the device file of a run of `labels` labels; empty when every label has
// its graphic and the sampled ones decode.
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

void QueueRun(benchmark::State& state, const QString& device) {
  const auto labels = static_cast<int32_t>(state.range(0));
  const auto threads = static_cast<int>(state.range(1));
  FirstMessage message;
  double first = 0;
  double job = 0;
  double total = 0;
  int runs = 0;
  for (auto _ : state) {
    QFile::remove(device);
    if (!MakeQueueLabel(kQueue)) {
      state.SkipWithError("The label could not be made.");
      return;
    }
    PrintRunObserver observer;
    std::optional<DeviceFileWatch> watch;
    QElapsedTimer clock;
    PrintLabels(labels, threads, observer, [&] {
      watch.emplace(device.toStdString(), labels);
      clock.start();
    });
    const double handedOver = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    const bool arrived = message.text.isEmpty() && watch->waitForAll();
    state.SetIterationTime(watch->allLabels());
    if (!arrived) {
      state.SkipWithError(message.text.isEmpty() ? "The labels did not all arrive." : message.text.toStdString().c_str());
      return;
    }
    const QString wrong = CheckDeviceFile(device, labels);
    if (!wrong.isEmpty()) {
      state.SkipWithError(wrong.toStdString().c_str());
      return;
    }
    first += watch->firstLabel();
    job += handedOver;
    total += watch->allLabels();
    ++runs;
  }
  if (runs == 0) return;
  state.counters["labels/s"] = labels * runs / total;
  state.counters["first_label_s"] = first / runs;
  state.counters["job_s"] = job / runs;
  state.counters["cups_s"] = (total - job) / runs;
}

}  // namespace

}  // namespace qlt::bench

int main(int argc, char** argv) {
  const qlt::bench::PrivateRunFolders folders;
  qlt::test::PrivateCupsd server;
  if (!server.started()) {
    std::fprintf(stderr, "label_queue_bench: no CUPS scheduler: %s\n", server.failure().toLocal8Bit().constData());
    return 1;
  }
  const QString device = server.folder() + QStringLiteral("/labels.zpl");
  if (!server.addSampleQueue(qlt::bench::kQueue, QStringLiteral("zebra.ppd"), QStringLiteral("file://") + device)) {
    std::fprintf(stderr, "label_queue_bench: %s\n", server.lastOutput().toLocal8Bit().constData());
    return 1;
  }
  qputenv("CUPS_SERVER", server.socket().toLocal8Bit());
  server.becomeDefaultServer();
  qlt::bench::PrepareBenchmarkProgram();
  QGuiApplication app(argc, argv);
  qlt::WindowlessServices services;
  qlt::InstallServices(services.set());
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RegisterBenchmark("QueueRun/ZPL203", [&device](benchmark::State& state) {
    qlt::bench::QueueRun(state, device);
  })->ArgNames({"labels", "threads"})->ArgsProduct({{1000}, {0, 1}})->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
