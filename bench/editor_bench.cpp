// The editor with the document of 200 parts (bench/many_parts_document.h):
//   OpenDocument/FreshProgram  the document opened in a program just started (each start a
//                              new process of this benchmark, started as the editor starts,
//                              without a splash window, left to show its window for a fifth
//                              of a second, the quickest a person reaches for a command): the
//                              time of the open into its window's document;
//                              counters: its processor time, the time until its window has
//                              drawn it, and the program's resident memory and part tables
//                              before the open.
//   CanvasRedraw/<zoom>        the canvas drawn anew (its picture cleared, every part drawn,
//                              the marks, then the widget painted) at 100 % and 600 %.
//   DragStep/20                one step of a drag of 20 selected parts: the pointer moved by
//                              a pixel, the feedback drawn and the widget painted.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <optional>
#include <utility>

#include "bench/bench_program.h"
#include "bench/many_parts_document.h"
#include "bench/private_run_folders.h"
#include "bench/process_memory.h"
#include "services/document_opening.h"
#include "core/document.h"
#include "core/globals.h"
#include "core/parts_list.h"
#include "editor/bar_commands.h"
#include "editor/document_form.h"
#include "editor/editor_hosts.h"
#include "editor/editor_services.h"
#include "editor/layout_canvas.h"
#include "editor/main_window.h"
#include "editor/start_app.h"

namespace qlt::bench {

namespace {

constexpr double kMebibyte = 1024.0 * 1024.0;
constexpr int kSelected = 20;
// How long the program runs before the open: the quickest a person reaches for a command after
// the window has shown.
constexpr int kReachForCommandMs = 200;
const QString kOpenOnce = QStringLiteral("--open-once");

// The records the part tables hold (the open documents', the clipboard's and the undo steps'),
// in bytes.
int64_t PartTableBytes(MainWindow& main) {
  int64_t records = 0;
  for (const DocumentForm* window : main.openDocuments()) records += window->document().upperBound() + 1;
  const PartsClipboard& clipboard = main.clipboard();
  records += clipboard.count();
  records += 2 * static_cast<int64_t>(main.undoHistory().steps().size());
  return records * static_cast<int64_t>(sizeof(PartsRec));
}

// The editor as it starts, without a splash window and without a document.
struct Editor {
  MainWindow main;
  EditorServices services{main};

  bool start() { return StartApp(main, false, QString()); }

  // Opens the document as the open command does; false when it could not be read.
  bool open(const QString& path) {
    if (OpenDocument(path, main.openCurrentDocument(), PictureDecoding::kWhenFirstDrawn) != 0) return false;
    ShowOpenedDocument(main);
    return CurrentDocumentForm(main) != nullptr;
  }
  DocumentForm& form() { return *CurrentDocumentForm(main); }
};

// The processor time of this thread, in nanoseconds: what the open costs whatever else the
// machine runs.
int64_t ThreadCpuNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The child's part: the program started, the document opened once. Prints "open shown rss
// tables cpu" (nanoseconds, nanoseconds, bytes, bytes, nanoseconds).
int OpenOnce(const QString& path) {
  Editor editor;
  if (!editor.start()) return 1;
  QEventLoop waiting;
  QTimer::singleShot(kReachForCommandMs, &waiting, &QEventLoop::quit);
  waiting.exec();
  const int64_t resident = ResidentBytes();
  const int64_t tables = PartTableBytes(editor.main);
  const int64_t cpuBefore = ThreadCpuNanoseconds();
  QElapsedTimer clock;
  clock.start();
  if (OpenDocument(path, editor.main.openCurrentDocument(), PictureDecoding::kWhenFirstDrawn) != 0) return 1;
  const qint64 opened = clock.nsecsElapsed();
  const int64_t cpu = ThreadCpuNanoseconds() - cpuBefore;
  ShowOpenedDocument(editor.main);
  QCoreApplication::processEvents();
  const qint64 shown = clock.nsecsElapsed();
  std::printf("%lld %lld %lld %lld %lld\n", static_cast<long long>(opened), static_cast<long long>(shown),
              static_cast<long long>(resident), static_cast<long long>(tables), static_cast<long long>(cpu));
  return 0;
}

void OpenInFreshProgram(benchmark::State& state, const QString& document) {
  double shown = 0;
  double resident = 0;
  double tables = 0;
  double cpu = 0;
  int64_t runs = 0;
  for (auto _ : state) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUILLET_NO_SPLASH"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {kOpenOnce, document});
    const QStringList figures =
        child.waitForFinished(60000) && child.exitCode() == 0
            ? QString::fromLatin1(child.readAllStandardOutput()).split(QLatin1Char(' '), Qt::SkipEmptyParts)
            : QStringList();
    if (figures.size() != 5) {
      state.SkipWithError("The program could not open the document.");
      return;
    }
    state.SetIterationTime(figures[0].toDouble() / 1e9);
    shown += figures[1].toDouble() / 1e6;
    resident += figures[2].toDouble() / kMebibyte;
    tables += figures[3].toDouble() / 1024.0;
    cpu += figures[4].toDouble() / 1e6;
    ++runs;
  }
  if (runs == 0) return;
  state.counters["shown_ms"] = shown / static_cast<double>(runs);
  state.counters["rss_before_MiB"] = resident / static_cast<double>(runs);
  state.counters["part_tables_KiB"] = tables / static_cast<double>(runs);
  state.counters["open_cpu_ms"] = cpu / static_cast<double>(runs);
}

void CanvasRedraw(benchmark::State& state, Editor& editor) {
  BarComboChange(editor.main, QStringLiteral("miZoom"), QString::number(state.range(0)));
  QCoreApplication::processEvents();
  DocumentForm& form = editor.form();
  LayoutCanvas& canvas = form.canvas();
  if (!canvas.isVisible()) {
    state.SkipWithError("The canvas is not shown.");
    return;
  }
  for (auto _ : state) {
    form.Cls();
    form.RedrawLayout();
    canvas.repaint();
  }
  state.counters["canvas_MPixel"] = static_cast<double>(canvas.image().width()) * canvas.image().height() / 1e6;
  BarComboChange(editor.main, QStringLiteral("miZoom"), QStringLiteral("100"));
  QCoreApplication::processEvents();
}

void DragStep(benchmark::State& state, Editor& editor) {
  DocumentForm& form = editor.form();
  LayoutCanvas& canvas = form.canvas();
  form.ClearSelection(-1);
  // Every tenth part, down the grid's first column: texts spread over the whole label.
  Document& doc = form.document();
  for (int i = 0; i < kSelected; ++i) doc.setSelected(i * kManyParts / kSelected, true);
  form.DrawSelectFrames();
  const PartsRec& first = std::as_const(doc).part(0);
  const auto x = static_cast<float>((first.dPosi_X + first.dPosi_X2) / 2);
  const auto y = static_cast<float>((first.dPosi_Y + first.dPosi_Y2) / 2);
  form.MouseDown(1, 0, x, y);
  if (form.input().mouseDownFlag == 0) {
    state.SkipWithError("The press began no drag.");
    return;
  }
  const float pixel = 15.0f;
  float dx = 0;
  for (auto _ : state) {
    // Back and forth along a millimetre, so that the parts stay where they were.
    dx = dx >= 60 * pixel ? 0 : dx + pixel;
    form.MouseMove(1, x + dx, y);
    canvas.repaint();
  }
  form.MouseUp(1, x, y);
  form.ClearSelection(-1);
}

}  // namespace

}  // namespace qlt::bench

int main(int argc, char** argv) {
  const qlt::bench::PrivateRunFolders folders;
  qlt::bench::PrepareBenchmarkProgram();
  qputenv("QUILLET_NO_SPLASH", "1");
  QApplication app(argc, argv);
  if (argc == 3 && QString::fromLocal8Bit(argv[1]) == qlt::bench::kOpenOnce) {
    return qlt::bench::OpenOnce(QString::fromLocal8Bit(argv[2]));
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const QString document = QDir(folders.scratchFolder()).filePath(QStringLiteral("parts.qlt"));
  if (!folders.isValid() || !QDir().mkpath(folders.scratchFolder()) ||
      !qlt::bench::WriteManyPartsDocument(document)) {
    std::fprintf(stderr, "editor_bench: the document could not be written\n");
    return 1;
  }
  benchmark::RegisterBenchmark("OpenDocument/FreshProgram", [&document](benchmark::State& state) {
    qlt::bench::OpenInFreshProgram(state, document);
  })->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

  qlt::bench::Editor editor;
  if (!editor.start() || !editor.open(document)) {
    std::fprintf(stderr, "editor_bench: the editor could not open the document\n");
    return 1;
  }
  for (const int zoom : {100, 600}) {
    benchmark::RegisterBenchmark("CanvasRedraw", [&editor](benchmark::State& state) {
      qlt::bench::CanvasRedraw(state, editor);
    })->Arg(zoom)->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("DragStep/20", [&editor](benchmark::State& state) {
    qlt::bench::DragStep(state, editor);
  })->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
