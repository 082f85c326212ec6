// Whole print runs of one realistic label to the built-in PDF printer, through the print
// library's run (PrintJobRun) as a program without windows makes it, with a QGuiApplication
// and no widget: labels per second, the process's peak resident memory, the peak of the run
// itself, and how far resident memory grew from the run's first tenth of pages to its last. A
// run of 10,000 labels must need no more memory than one of 1,000. After each run, untimed,
// sampled pages of its PDF must decode to every label's symbols. The sheet's runs are held
// against the floor (bench/floor_sheet.h), run in the same process right before and right
// after each of ours: ours_over_floor is our run's time over the mean of the floor's two.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "bench/bench_program.h"
#include "bench/floor_sheet.h"
#include "bench/private_run_folders.h"
#include "bench/process_memory.h"
#include "bench/realistic_label.h"
#include "bench/sampled_symbols.h"
#include "core/document.h"
#include "platform/pdf_printer.h"
#include "platform/settings_store.h"
#include "services/program_services.h"

namespace qlt::bench {

namespace {

constexpr double kMebibyte = 1024.0 * 1024.0;
// Resident memory is compared between the run's first and last tenth of pages.
constexpr int32_t kTenths = 10;

// Watches a run. As each page begins it notes the resident memory, keeping the highest of the
// run's first tenth of pages and of its last: a single reading swings by megabytes as the
// allocator hands memory back.
class MemoryWatch : public PrintRunObserver {
 public:
  MemoryWatch() { clock_.start(); }
  void restartClock() { clock_.start(); }

  void runStarted(int32_t pageCount) override { pageCount_ = pageCount; }
  void pageBegun(int32_t page) override {
    // The first page has gone to the printer when the second begins.
    if (page == 2) firstPageSeconds_ = static_cast<double>(clock_.nsecsElapsed()) / 1e9;
    const int32_t tenth = std::max(1, pageCount_ / kTenths);
    if (page <= tenth) firstTenth_ = std::max(firstTenth_, ResidentBytes());
    if (page > pageCount_ - tenth) lastTenth_ = std::max(lastTenth_, ResidentBytes());
  }

  // How far the resident memory of the last tenth of pages rose above that of the first.
  int64_t growth() const { return lastTenth_ - firstTenth_; }
  // From the start of the run until its first page was finished.
  double firstPageSeconds() const { return firstPageSeconds_; }

 private:
  QElapsedTimer clock_;
  double firstPageSeconds_ = 0;
  int32_t pageCount_ = 0;
  int64_t firstTenth_ = 0;
  int64_t lastTenth_ = 0;
};

// Makes the document a run prints, with the picture of its picture part.
using MakeDocument = bool (*)(Document& doc, const QString& picture);

// The floor's run of `labels` labels of the sheet, in seconds; nothing when it failed.
std::optional<double> FloorRun(const PrivateRunFolders& folders, const QImage& logo, int32_t labels) {
  const QString path = QDir(folders.scratchFolder()).filePath(QStringLiteral("floor.pdf"));
  QElapsedTimer clock;
  clock.start();
  const bool drawn = DrawFloorSheet(path, labels, PdfPrinter::resolution(), logo);
  const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
  QFile::remove(path);
  return drawn ? std::optional<double>(seconds) : std::nullopt;
}

void PrintRun(benchmark::State& state, const PrivateRunFolders& folders, const QString& picture, MakeDocument make,
              const LabelGrid& grid, bool withFloor) {
  const auto labels = static_cast<int32_t>(state.range(0));
  const auto threads = static_cast<int>(state.range(1));
  const QImage logo(picture);
  double oursSeconds = 0;
  double floorSeconds = 0;
  FirstMessage message;
  int64_t printed = 0;
  int64_t runPeak = 0;
  int64_t processPeak = 0;  // before the check, whose rasters are not the run's
  int64_t growth = 0;
  int64_t pdfBytes = 0;
  double firstPage = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::optional<double> floorBefore;
    if (withFloor && !(floorBefore = FloorRun(folders, logo, labels))) {
      state.SkipWithError("The floor's sheet could not be drawn.");
      break;
    }
    // Each run prints a document made for it, as a program that opened it would.
    std::optional<Document> doc;
    if (!make(doc.emplace(), picture)) {
      state.SkipWithError("The label could not be made.");
      break;
    }
    std::optional<MemoryWatch> watch;
    QElapsedTimer clock;
    PrintLabels(*doc, labels, threads, watch.emplace(), [&] {
      ResetResidentPeak();
      watch->restartClock();
      clock.start();
      state.ResumeTiming();
    });
    state.PauseTiming();
    oursSeconds += static_cast<double>(clock.nsecsElapsed()) / 1e9;
    firstPage = std::max(firstPage, watch->firstPageSeconds());
    runPeak = std::max(runPeak, ResidentPeakSinceReset());
    growth = printed == 0 ? watch->growth() : std::max(growth, watch->growth());
    const QString written = QDir(folders.pdfFolder()).filePath(doc->title() + QStringLiteral(".pdf"));
    pdfBytes = QFileInfo(written).size();
    processPeak = std::max(processPeak, PeakResidentBytes());
    const std::optional<double> floorAfter = withFloor ? FloorRun(folders, logo, labels) : std::nullopt;
    if (withFloor && !floorAfter) {
      state.SkipWithError("The floor's sheet could not be drawn.");
      break;
    }
    if (withFloor) floorSeconds += (*floorBefore + *floorAfter) / 2;
    const QString unread = message.text.isEmpty() && pdfBytes > 0 ? CheckSampledSymbols(written, labels, grid) : QString();
    QFile::remove(written);
    if (!message.text.isEmpty() || pdfBytes <= 0 || !unread.isEmpty()) {
      const QString why = !message.text.isEmpty() ? message.text
                          : pdfBytes <= 0         ? QStringLiteral("The run wrote no PDF.")
                                                  : unread;
      state.SkipWithError(why.toStdString().c_str());
      break;
    }
    printed += labels;
    state.ResumeTiming();
  }
  state.counters["labels/s"] = benchmark::Counter(static_cast<double>(printed), benchmark::Counter::kIsRate);
  state.counters["peak_rss_MiB"] = static_cast<double>(processPeak) / kMebibyte;
  state.counters["run_peak_rss_MiB"] = static_cast<double>(runPeak) / kMebibyte;
  state.counters["rss_growth_MiB"] = static_cast<double>(growth) / kMebibyte;
  state.counters["pdf_MiB"] = static_cast<double>(pdfBytes) / kMebibyte;
  state.counters["pdf_KiB/label"] = static_cast<double>(pdfBytes) / 1024.0 / std::max(1, labels);
  state.counters["first_page_s"] = firstPage;
  if (withFloor && floorSeconds > 0) {
    state.counters["floor_labels/s"] = static_cast<double>(printed) / floorSeconds;
    state.counters["ours_over_floor"] = oursSeconds / floorSeconds;
  }
}

}  // namespace

}  // namespace qlt::bench

int main(int argc, char** argv) {
  const qlt::bench::PrivateRunFolders folders;
  qlt::bench::PrepareBenchmarkProgram();
  QGuiApplication app(argc, argv);
  // Each run installs its own message sink over these.
  qlt::WindowlessServices services;
  qlt::InstallServices(services.set());
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (!folders.isValid() ||
      !qlt::SettingsStore::write(QStringLiteral("PdfPrinter"), QStringLiteral("Folder"), folders.pdfFolder())) {
    fprintf(stderr, "print_run_bench: no private folders\n");
    return 1;
  }
  const QString picture = qlt::bench::WriteLogoPicture(folders.scratchFolder());
  if (picture.isEmpty()) {
    fprintf(stderr, "print_run_bench: the label's picture could not be written\n");
    return 1;
  }
  // The label on a roll (one label a page, 100 x 60 mm), the sheet of 3 x 4 labels of
  // 60 x 60 mm from 15 mm left and 28 mm down, and the same sheet with labels that invert and
  // AND what lies below (each drawn as a raster of its cell).
  struct Document {
    const char* name;
    qlt::bench::MakeDocument make;
    qlt::bench::LabelGrid grid;
    bool withFloor;
  };
  const Document documents[] = {{"PrintRun/Label", qlt::bench::MakeRealisticLabel, {1, 1, 0, 0, 100, 60}, false},
                                {"PrintRun/Sheet", qlt::bench::MakeRealisticSheet, {3, 4, 15, 28, 60, 60}, true},
                                {"PrintRun/BannerSheet", qlt::bench::MakeBannerSheet, {3, 4, 15, 28, 60, 60}, false}};
  for (const Document& document : documents) {
    const auto run = [&folders, &picture, document](benchmark::State& state) {
      qlt::bench::PrintRun(state, folders, picture, document.make, document.grid, document.withFloor);
    };
    // Threads 0: one for each processor, as the programs draw. The sheet's long run also on 1,
    // 2, 4 and 8 threads, and 100,000 labels to show that memory stays flat however long the
    // run (about a minute).
    const std::vector<int64_t> threads = document.withFloor ? std::vector<int64_t>{0, 1, 2, 4, 8} : std::vector<int64_t>{0};
    benchmark::RegisterBenchmark(document.name, run)
        ->ArgNames({"labels", "threads"})
        ->Args({1000, 0})
        ->Unit(benchmark::kSecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(document.name, run)
        ->ArgNames({"labels", "threads"})
        ->ArgsProduct({{10000}, threads})
        ->Iterations(1)
        ->Unit(benchmark::kSecond)
        ->UseRealTime();
    if (document.withFloor) {
      benchmark::RegisterBenchmark(document.name, run)
          ->ArgNames({"labels", "threads"})
          ->Args({100000, 0})
          ->Iterations(1)
          ->Unit(benchmark::kSecond)
          ->UseRealTime();
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
