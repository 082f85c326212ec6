// A client printing through the automation library, as any program that loads libqltserver.so
// does: the sample document (the label of print_run_bench), a new serial of its Code 128 set
// with PrintData before every label, each label printed with Start(1, 0, 1) on a new page
// (PrintNewPage) of one job that PrintEnd ends, on the built-in PDF printer. Labels per second
// and peak resident memory, to hold against the print window's run of the same label in
// print_run_bench.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "bench/library_client.h"
#include "bench/private_run_folders.h"
#include "bench/process_memory.h"
#include "platform/settings_store.h"
#include "server/qlt_server.h"

namespace qlt::bench {

namespace {

constexpr double kMebibyte = 1024.0 * 1024.0;

void ServerPrint(benchmark::State& state, const PrivateRunFolders& folders, LibraryClient& client) {
  const auto labels = static_cast<int32_t>(state.range(0));
  const int16_t pages = 0;
  const int16_t keepOpen = 1;
  int64_t printed = 0;
  for (auto _ : state) {
    for (int32_t label = 1; label <= labels; ++label) {
      char serial[32];
      std::snprintf(serial, sizeof serial, "SN-%06d", label);
      char* answer = nullptr;
      int16_t result = -1;
      const QltStatus set = QltParts_PrintData(client.parts, "SerialBars", serial, &answer);
      // Each label on a page of its own, as the print window's run prints a label a page: a
      // Start of one page draws on the job's current page.
      if (label > 1) QltPrint_PrintNewPage(client.print);
      if (!TextIs(set, answer, "0") || QltPrint_Start(client.print, 1, &pages, &keepOpen, &result) != QLT_OK ||
          result != 0) {
        state.SkipWithError("The library refused a label.");
        return;
      }
    }
    QltPrint_PrintEnd(client.print);
    state.PauseTiming();
    const QFileInfoList written = QDir(folders.pdfFolder()).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files);
    if (written.size() != 1 || written.first().size() <= 0) {
      state.SkipWithError("The job wrote no PDF.");
      return;
    }
    QFile::remove(written.first().filePath());
    printed += labels;
    state.ResumeTiming();
  }
  state.counters["labels/s"] = benchmark::Counter(static_cast<double>(printed), benchmark::Counter::kIsRate);
  state.counters["peak_rss_MiB"] = static_cast<double>(PeakResidentBytes()) / kMebibyte;
}

}  // namespace

}  // namespace qlt::bench

int main(int argc, char** argv) {
  const qlt::bench::PrivateRunFolders folders;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (!folders.isValid() ||
      !qlt::SettingsStore::write(QStringLiteral("PdfPrinter"), QStringLiteral("Folder"), folders.pdfFolder()) ||
      !QDir().mkpath(folders.pdfFolder())) {
    std::fprintf(stderr, "server_print_bench: no private folders\n");
    return 1;
  }
  // The library makes its own application object and services, as under any client.
  qlt::bench::LibraryClient client;
  if (!client.create() || !client.load(QUILLET_SAMPLE_DOCUMENT)) {
    std::fprintf(stderr, "server_print_bench: the sample document could not be loaded\n");
    return 1;
  }
  const auto run = [&](benchmark::State& state) { qlt::bench::ServerPrint(state, folders, client); };
  benchmark::RegisterBenchmark("ServerPrint", run)->Arg(1000)->Unit(benchmark::kSecond)->UseRealTime();
  benchmark::RegisterBenchmark("ServerPrint", run)->Arg(10000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
