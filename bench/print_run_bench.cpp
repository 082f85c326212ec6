// Whole print runs of one realistic label to the built-in PDF printer, through the print
// library's run (PrintJobRun) as a program without windows makes it, with a QGuiApplication
// and no widget: labels per second, the process's peak resident memory, the peak of the run
// itself, and how far resident memory grew from the run's first tenth of pages to its last. A
// run of 10,000 labels must need no more memory than one of 1,000. After each run, untimed,
// sampled pages of its PDF must decode to every label's symbols.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <utility>

#include "bench/private_run_folders.h"
#include "bench/process_memory.h"
#include "bench/realistic_label.h"
#include "bench/sampled_symbols.h"
#include "core/document_slots.h"
#include "platform/message_box.h"
#include "platform/pdf_printer.h"
#include "platform/resources.h"
#include "platform/settings_store.h"
#include "print/job_printer.h"
#include "print/print_data_set.h"
#include "print/print_job.h"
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

// Keeps the first message of a run: any message means the run did not print.
class FirstMessage : public MessageSink {
 public:
  FirstMessage() : previous_(SetMessageSink(this)) {}
  ~FirstMessage() override { SetMessageSink(previous_); }
  FirstMessage(const FirstMessage&) = delete;
  FirstMessage& operator=(const FirstMessage&) = delete;

  int16_t show(const MessageRequest& request) override {
    if (text.isEmpty()) text = request.text.isEmpty() ? QStringLiteral("message %1").arg(request.number) : request.text;
    return kAnswerOk;
  }

  QString text;

 private:
  MessageSink* previous_;
};

// Makes the document a run prints, with the picture of its picture part.
using MakeDocument = bool (*)(const QString& picture);

void PrintRun(benchmark::State& state, const PrivateRunFolders& folders, const QString& picture, MakeDocument make,
              const LabelGrid& grid) {
  const auto labels = static_cast<int32_t>(state.range(0));
  FirstMessage message;
  int64_t printed = 0;
  int64_t runPeak = 0;
  int64_t processPeak = 0;  // before the check, whose rasters are not the run's
  int64_t growth = 0;
  int64_t pdfBytes = 0;
  double firstPage = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!make(picture)) {
      state.SkipWithError("The label could not be made.");
      break;
    }
    PrintDataSet data;
    data.FillPrintDataGrid(0);
    MemoryWatch watch;
    InstalledJobPrinter printer;
    // A run counted in labels, without start offsets.
    const PrintRunRequest request{QString::number(labels), false};
    ResetResidentPeak();
    state.ResumeTiming();

    PrintJobRun(request, data, printer, watch).start();

    state.PauseTiming();
    firstPage = std::max(firstPage, watch.firstPageSeconds());
    runPeak = std::max(runPeak, ResidentPeakSinceReset());
    growth = printed == 0 ? watch.growth() : std::max(growth, watch.growth());
    const QString written = QDir(folders.pdfFolder()).filePath(DocTitle[0] + QStringLiteral(".pdf"));
    pdfBytes = QFileInfo(written).size();
    processPeak = std::max(processPeak, PeakResidentBytes());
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
}

}  // namespace

}  // namespace qlt::bench

int main(int argc, char** argv) {
  const qlt::bench::PrivateRunFolders folders;
  qlt::UseShippedFontConfig();
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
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
  };
  const Document documents[] = {{"PrintRun/Label", qlt::bench::MakeRealisticLabel, {1, 1, 0, 0, 100, 60}},
                                {"PrintRun/Sheet", qlt::bench::MakeRealisticSheet, {3, 4, 15, 28, 60, 60}},
                                {"PrintRun/BannerSheet", qlt::bench::MakeBannerSheet, {3, 4, 15, 28, 60, 60}}};
  for (const Document& document : documents) {
    const auto run = [&folders, &picture, document](benchmark::State& state) {
      qlt::bench::PrintRun(state, folders, picture, document.make, document.grid);
    };
    benchmark::RegisterBenchmark(document.name, run)->Arg(1000)->Unit(benchmark::kSecond)->UseRealTime();
    benchmark::RegisterBenchmark(document.name, run)->Arg(10000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
