// A client of the automation library printing to a label printer's CUPS queue: a private CUPS
// scheduler with its sample Zebra ZPL driver at 203 dpi printing to a file, and the label of
// label_queue_bench (2 x 1 inches, a heading, a numbered Code 128 and a QR code of a link ending
// in the same number) saved as a document that the library loads. Three ways a service prints:
//   OneLabelJobs: each label a job of its own (Start(1, 1)), as a service printing on demand;
//   OpenJobPages: each label a page of one job left open (Start(1, 0, 1), PrintNewPage,
//     PrintEnd), as server_print_bench prints to the PDF printer;
//   LongRun: the labels in one call (Start(n, 1)).
// Timed from the first call until the device file holds every label; call_s is the time of the
// calls (per label for the first two), first_label_s the time until the file held the first
// label. After each run, untimed, the file must hold one graphic a label and the first, middle
// and last labels' graphics must decode to their numbers.
//
// The library is the one the program was linked with, or the one found first through
// LD_LIBRARY_PATH, so that two builds of it can be held against each other on one machine.
// --jobs=N and --long_run=N change the number of labels (1,000 and 10,000).

#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include "bench/library_client.h"
#include "bench/private_run_folders.h"
#include "bench/queue_device_file.h"
#include "bench/queue_label.h"
#include "bench/label_parts.h"
#include "core/document.h"
#include "tests/support/private_cupsd.h"

namespace qlt::bench {

namespace {

const QString kQueue = QStringLiteral("ZPL");

struct Run {
  LibraryClient& client;
  QByteArray document;
  QString device;
};

// Prints `labels` labels with `print` (false when a call failed) and checks what arrived.
void TimedRun(benchmark::State& state, Run& run, int32_t labels, const std::function<bool(int32_t)>& print) {
  double first = 0;
  double calls = 0;
  double total = 0;
  int runs = 0;
  for (auto _ : state) {
    // The document anew: its serials start at 1 again.
    if (!run.client.load(run.document.constData())) {
      state.SkipWithError("The document could not be loaded.");
      return;
    }
    DeviceFileWatch watch(run.device.toStdString(), labels);
    QElapsedTimer clock;
    clock.start();
    if (!print(labels)) {
      QltPrint_PrintEnd(run.client.print);
      QltErrorInfo error{};
      QltLastError(&error);
      const std::string why = "A call failed: " + std::string(error.description);
      state.SkipWithError(why.c_str());
      return;
    }
    const double called = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    if (!watch.waitForAll()) {
      state.SkipWithError("The labels did not all arrive.");
      return;
    }
    state.SetIterationTime(watch.allLabels());
    const QString wrong = CheckDeviceOutput(watch.output(), labels);
    if (!wrong.isEmpty()) {
      state.SkipWithError(wrong.toStdString().c_str());
      return;
    }
    first += watch.firstLabel();
    calls += called;
    total += watch.allLabels();
    ++runs;
  }
  if (runs == 0) return;
  state.counters["labels/s"] = labels * runs / total;
  state.counters["first_label_s"] = first / runs;
  state.counters["call_s"] = calls / runs;
}

// Start with the arguments, and whether it answered 0.
bool StartOk(QltObject* print, int32_t count, const int16_t* printFlg, const int16_t* enddocFlg) {
  int16_t result = -1;
  const QltStatus status = QltPrint_Start(print, count, printFlg, enddocFlg, &result);
  return status == QLT_OK && result == 0;
}

void OneLabelJobs(benchmark::State& state, Run& run) {
  const auto labels = static_cast<int32_t>(state.range(0));
  TimedRun(state, run, labels, [&run](int32_t count) {
    const int16_t byLabels = 1;
    for (int32_t label = 1; label <= count; ++label) {
      if (!StartOk(run.client.print, 1, &byLabels, nullptr)) return false;
    }
    return true;
  });
  state.counters["call_s"] = state.counters["call_s"] / labels;
}

void OpenJobPages(benchmark::State& state, Run& run) {
  const auto labels = static_cast<int32_t>(state.range(0));
  TimedRun(state, run, labels, [&run](int32_t count) {
    const int16_t pages = 0;
    const int16_t keepOpen = 1;
    for (int32_t label = 1; label <= count; ++label) {
      if (label > 1 && QltPrint_PrintNewPage(run.client.print) != QLT_OK) return false;
      if (!StartOk(run.client.print, 1, &pages, &keepOpen)) return false;
    }
    return QltPrint_PrintEnd(run.client.print) == QLT_OK;
  });
  state.counters["call_s"] = state.counters["call_s"] / labels;
}

void LongRun(benchmark::State& state, Run& run) {
  TimedRun(state, run, static_cast<int32_t>(state.range(0)), [&run](int32_t count) {
    const int16_t byLabels = 1;
    return StartOk(run.client.print, count, &byLabels, nullptr);
  });
}

// The queue label saved as `path`, to print on `queue`.
bool WriteQueueDocument(const QString& path) {
  Document doc;
  if (!MakeQueueLabel(doc, kQueue)) return false;
  return SaveBenchDocument(doc, path);
}

}  // namespace

}  // namespace qlt::bench

int main(int argc, char** argv) {
  int64_t jobs = 1000;
  int64_t longRun = 10000;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--jobs=", 7) == 0) {
      jobs = std::atoll(argv[i] + 7);
    } else if (std::strncmp(argv[i], "--long_run=", 11) == 0) {
      longRun = std::atoll(argv[i] + 11);
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  const qlt::bench::PrivateRunFolders folders;
  qlt::test::PrivateCupsd server;
  if (!folders.isValid() || !server.started()) {
    std::fprintf(stderr, "server_queue_bench: no CUPS scheduler: %s\n", server.failure().toLocal8Bit().constData());
    return 1;
  }
  // The scheduler writes each job's device file anew: the jobs' labels are read from a FIFO.
  const QString device = server.folder() + QStringLiteral("/labels.fifo");
  if (::mkfifo(QFile::encodeName(device).constData(), 0600) != 0) {
    std::fprintf(stderr, "server_queue_bench: no FIFO %s\n", device.toLocal8Bit().constData());
    return 1;
  }
  if (!server.addSampleQueue(qlt::bench::kQueue, QStringLiteral("zebra.ppd"), QStringLiteral("file://") + device)) {
    std::fprintf(stderr, "server_queue_bench: %s\n", server.lastOutput().toLocal8Bit().constData());
    return 1;
  }
  qputenv("CUPS_SERVER", server.socket().toLocal8Bit());
  server.becomeDefaultServer();
  const QTemporaryDir documents;
  const QString document = documents.filePath(QStringLiteral("queue-labels.qlt"));
  if (!qlt::bench::WriteQueueDocument(document)) {
    std::fprintf(stderr, "server_queue_bench: the document could not be written\n");
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // The library makes its own application object and services, as under any client.
  qlt::bench::LibraryClient client;
  if (!client.create()) {
    std::fprintf(stderr, "server_queue_bench: no Quillet object\n");
    return 1;
  }
  qlt::bench::Run run{client, QFile::encodeName(document), device};
  const auto add = [&run](const char* name, void (*body)(benchmark::State&, qlt::bench::Run&), int64_t labels) {
    return benchmark::RegisterBenchmark(name, [&run, body](benchmark::State& state) { body(state, run); })
        ->Arg(labels)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kSecond);
  };
  add("OneLabelJobs/ZPL203", qlt::bench::OneLabelJobs, jobs);
  add("OpenJobPages/ZPL203", qlt::bench::OpenJobPages, jobs);
  add("LongRun/ZPL203", qlt::bench::LongRun, longRun);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
