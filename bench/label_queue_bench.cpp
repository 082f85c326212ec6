// Print runs to a label printer's CUPS queue: a private CUPS scheduler (as the tests start it)
// with its sample driver for Zebra ZPL at 203 dpi printing to a file, and a label of 2 x 1
// inches (a text, a numbered Code 128 and a QR code of a link ending in the same number), run
// by the print library as the print window runs it. Timed from Start until the device file
// holds every label; counters say where the time went: job_s from Start until our job was
// handed to the queue, cups_s from then until the file was complete (the queue's filters and
// driver), first_label_s from Start until the file held the first label. After each run,
// untimed, the file must hold one graphic a label and the first, middle and last labels'
// graphics must decode to their number. --labels=N prints N labels a run instead of 1,000.

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "bench/bench_program.h"
#include "bench/queue_device_file.h"
#include "bench/queue_label.h"
#include "bench/private_run_folders.h"
#include "core/document.h"
#include "core/globals.h"
#include "services/program_services.h"
#include "tests/support/private_cupsd.h"

namespace qlt::bench {

namespace {

const QString kQueue = QStringLiteral("ZPL");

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
    Document doc;
    if (!MakeQueueLabel(doc, kQueue)) {
      state.SkipWithError("The label could not be made.");
      return;
    }
    PrintRunObserver observer;
    std::optional<DeviceFileWatch> watch;
    QElapsedTimer clock;
    PrintLabels(doc, labels, threads, observer, [&] {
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
    const QString wrong = CheckDeviceOutput(watch->output(), labels);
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
  // --labels=N changes the number of labels of each run (1,000).
  int64_t labels = 1000;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--labels=", 9) == 0) {
      labels = std::atoll(argv[i] + 9);
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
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
  })->ArgNames({"labels", "threads"})->ArgsProduct({{labels}, {0, 1}})->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
