// A client of the automation library printing one label (the label-queue benchmark's, 2 x 1
// inches) with Start on a queue whose driver file (PPD) holds many options: none (the driver as
// shipped, the ordinary case), 10,000, 30,000 and 100,000 options of one choice that sets
// nothing (about 90 bytes each: 100,000 are 9.4 MB), added to the driver of a queue that gets PDF
// (cups-pdf's) and to that of a label printer's queue that gets CUPS raster (the scheduler's
// sample Zebra ZPL driver), and 100,000 options that each set the driver's page on the raster
// queue. The queues are a private CUPS scheduler's, stopped so that no filter runs; a front
// before the scheduler serves the grown driver file (the scheduler would take minutes to set a
// queue up with it). The print-server timeout is 5 s.
// Timed: the Start call. Counters: printed (1 when Start made the job, 0 when it failed: the
// failure's words go to stderr). Each run waits untimed until what the library kept of the queue
// has expired, so that every Start reads the driver file anew.
//
// The library is the one the program was linked with, or the one found first through
// LD_LIBRARY_PATH, so that two builds of it can be held against each other on one machine.

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "bench/label_parts.h"
#include "bench/library_client.h"
#include "bench/private_run_folders.h"
#include "bench/queue_label.h"
#include "core/document.h"
#include "platform/settings_store.h"
#include "tests/support/many_options_driver.h"
#include "tests/support/private_cupsd.h"
#include "tests/support/scheduler_front.h"

namespace qlt::bench {

namespace {

// Longer than the library keeps what a queue answered about itself.
constexpr auto kQueueAnswersExpire = std::chrono::milliseconds(3500);

struct Queue {
  QString name;
  QByteArray driver;    // its driver file as the scheduler has it
  QByteArray document;  // the label to print on it, saved
};

struct Run {
  LibraryClient& client;
  test::SchedulerFront& front;
};

void StartOnGrownDriver(benchmark::State& state, Run& run, const Queue& queue, test::OptionCode code) {
  const auto options = static_cast<int>(state.range(0));
  run.front.serveDriverFile(test::WithManyOptions(queue.driver, options, code));
  double printed = 0;
  for (auto _ : state) {
    std::this_thread::sleep_for(kQueueAnswersExpire);
    if (!run.client.load(queue.document.constData())) {
      state.SkipWithError("The document could not be loaded.");
      return;
    }
    const int16_t byLabels = 1;
    int16_t result = -1;
    QElapsedTimer clock;
    clock.start();
    const QltStatus status = QltPrint_Start(run.client.print, 1, &byLabels, nullptr, &result);
    state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    printed = status == QLT_OK && result == 0 ? 1 : 0;
    if (printed == 0) {
      QltErrorInfo error{};
      QltLastError(&error);
      std::fprintf(stderr, "%s/%d: error %d: %s\n", queue.name.toLocal8Bit().constData(), options,
                   static_cast<int>(error.number), error.description);
    }
  }
  state.counters["printed"] = printed;
}

// A stopped queue `name`: of the scheduler's sample driver `sample`, else of the PPD file `ppd`.
bool AddQueue(test::PrivateCupsd& server, Queue& queue, const QString& sample, const QString& ppd) {
  const bool added =
      sample.isEmpty()
          ? server.run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), queue.name, QStringLiteral("-v"),
                                                   QStringLiteral("file:///dev/null"), QStringLiteral("-E"),
                                                   QStringLiteral("-P"), ppd})
                .has_value()
          : server.addSampleQueue(queue.name, sample, QStringLiteral("file:///dev/null"));
  if (!added || !server.run(QStringLiteral("cupsdisable"), {queue.name})) return false;
  QFile file(server.folder() + QStringLiteral("/ppd/") + queue.name + QStringLiteral(".ppd"));
  if (!file.open(QIODevice::ReadOnly)) return false;
  queue.driver = file.readAll();
  return !queue.driver.isEmpty();
}

bool SaveQueueDocument(Queue& queue, const QString& folder) {
  Document doc;
  const QString path = folder + QStringLiteral("/") + queue.name + QStringLiteral(".qlt");
  queue.document = QFile::encodeName(path);
  return MakeQueueLabel(doc, queue.name) && SaveBenchDocument(doc, path);
}

}  // namespace

}  // namespace qlt::bench

int main(int argc, char** argv) {
  const qlt::bench::PrivateRunFolders folders;
  qlt::test::PrivateCupsd server;
  if (!folders.isValid() || !server.started()) {
    std::fprintf(stderr, "driver_options_bench: no CUPS scheduler: %s\n", server.failure().toLocal8Bit().constData());
    return 1;
  }
  qlt::bench::Queue pdf{QStringLiteral("PDF"), {}, {}};
  qlt::bench::Queue raster{QStringLiteral("ZPL"), {}, {}};
  const QTemporaryDir documents;
  if (!qlt::bench::AddQueue(server, pdf, {}, QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd")) ||
      !qlt::bench::AddQueue(server, raster, QStringLiteral("zebra.ppd"), {}) ||
      !qlt::bench::SaveQueueDocument(pdf, documents.path()) || !qlt::bench::SaveQueueDocument(raster, documents.path())) {
    std::fprintf(stderr, "driver_options_bench: no queues: %s\n", server.lastOutput().toLocal8Bit().constData());
    return 1;
  }
  qlt::test::SchedulerFront front(server.socket());
  if (!front.failure().isEmpty()) {
    std::fprintf(stderr, "driver_options_bench: %s\n", front.failure().toLocal8Bit().constData());
    return 1;
  }
  qputenv("CUPS_SERVER", front.socket().toLocal8Bit());
  if (!qlt::SettingsStore::write(QStringLiteral("PrintServer"), QStringLiteral("Timeout"), QStringLiteral("5"))) {
    std::fprintf(stderr, "driver_options_bench: the timeout could not be set\n");
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // The library makes its own application object and services, as under any client.
  qlt::bench::LibraryClient client;
  if (!client.create()) {
    std::fprintf(stderr, "driver_options_bench: no Quillet object\n");
    return 1;
  }
  qlt::bench::Run run{client, front};
  const auto add = [&run](const char* name, const qlt::bench::Queue& queue, qlt::test::OptionCode code) {
    return benchmark::RegisterBenchmark(name, [&run, &queue, code](benchmark::State& state) {
             qlt::bench::StartOnGrownDriver(state, run, queue, code);
           })
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kSecond);
  };
  add("Start/PdfQueue", pdf, qlt::test::OptionCode::kNone)->Arg(0)->Arg(10000)->Arg(30000)->Arg(100000);
  add("Start/RasterQueue", raster, qlt::test::OptionCode::kNone)->Arg(0)->Arg(10000)->Arg(30000)->Arg(100000);
  add("Start/RasterQueueOptionsSetThePage", raster, qlt::test::OptionCode::kSetsThePage)->Arg(100000);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
