// The open dialog's preview of one document, as the dialog makes it when the user selects the
// file: the document read into a document of the box's own with its pictures, then its first label drawn
// into the 200-pixel preview box, in a process that has read the installed fonts as the program
// showing the box has. Time of each preview, its page faults (a first touch of a page each,
// whose cost varies widely between machines), and the peak resident memory above what the
// process held before it; run it once per document (scripts and bench/hostile_documents.py
// do), so that one document's peak is not another's. `work_files_created` counts the files a
// preview made in the process's work folder (a file written anew counts again): a preview needs
// none.
//
//   file_preview_bench DOCUMENT [benchmark options]

#include <benchmark/benchmark.h>

#include <sys/stat.h>

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QImage>
#include <cstdio>
#include <set>
#include <tuple>

#include "bench/private_run_folders.h"
#include "bench/process_memory.h"
#include "core/document.h"
#include "render/document_preview.h"
#include "core/document.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "light/light_services.h"
#include "platform/resources.h"
#include "platform/work_folder.h"
#include "render/file_preview.h"
#include "services/program_start.h"

namespace {

constexpr double kPreviewBoxTwips = 3000;
constexpr int kPreviewBoxPixels = 200;
constexpr double kMebibyte = 1024.0 * 1024.0;

// A file of the work folder as it stands: its path, and the inode and change time that tell a
// file written anew under an old name from the old file.
using WorkFile = std::tuple<QString, ino_t, int64_t, int64_t>;

std::set<WorkFile> WorkFiles() {
  std::set<WorkFile> files;
  QDirIterator entries(qlt::WorkFolder::path(), QDir::Files | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
  while (entries.hasNext()) {
    const QString path = entries.next();
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0) continue;
    files.emplace(path, status.st_ino, status.st_ctim.tv_sec, status.st_ctim.tv_nsec);
  }
  return files;
}

// The files of `after` that `before` does not hold.
int64_t CreatedFiles(const std::set<WorkFile>& before, const std::set<WorkFile>& after) {
  int64_t created = 0;
  for (const WorkFile& file : after) created += before.count(file) == 0 ? 1 : 0;
  return created;
}

void FilePreview(benchmark::State& state, const QString& document) {
  const int64_t before = qlt::bench::ResidentBytes();
  qlt::bench::ResetResidentPeak();
  const int64_t faultsBefore = qlt::bench::PageFaults();
  int16_t loaded = 0;
  int64_t created = 0;
  // The box reads every preview into the one document it holds.
  qlt::Document preview;
  for (auto _ : state) {
    state.PauseTiming();
    const std::set<WorkFile> filesBefore = WorkFiles();
    state.ResumeTiming();
    QElapsedTimer clock;
    clock.start();
    QString comment;
    loaded = qlt::LoadPreviewDocument(preview, document, comment);
    if (loaded == 0) {
      QImage thumbnail(kPreviewBoxPixels, kPreviewBoxPixels, QImage::Format_RGB32);
      thumbnail.fill(Qt::white);
      qlt::DrawFilePreview(preview, thumbnail, qlt::FilePreviewPercent(kPreviewBoxTwips, preview.pageInfo()));
    }
    state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    state.PauseTiming();
    created += CreatedFiles(filesBefore, WorkFiles());
    state.ResumeTiming();
  }
  state.counters["work_files_created"] = static_cast<double>(created);
  state.counters["page_faults"] = static_cast<double>(qlt::bench::PageFaults() - faultsBefore);
  state.counters["result"] = loaded;
  state.counters["peak_MiB"] = static_cast<double>(qlt::bench::ResidentPeakSinceReset() - before) / kMebibyte;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: file_preview_bench DOCUMENT [benchmark options]\n");
    return 2;
  }
  const QString document = QString::fromLocal8Bit(argv[1]);
  const qlt::bench::PrivateRunFolders folders;
  qlt::UseShippedFontConfig();
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const qlt::light::LightServices services;
  qlt::PrepareProgramState();
  if (!qlt::UsableStartPrinter()) return 1;
  // The open box belongs to a program that has drawn its window's text, which made Qt read the
  // installed fonts; a bare process would otherwise pay that once-a-process scan in its first
  // preview.
  (void)QFontDatabase::families();
  benchmark::RegisterBenchmark("FilePreview", FilePreview, document)
      ->UseManualTime()
      ->Iterations(1)
      ->Repetitions(3)
      ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
