// The cold start of the editor: from starting the program to the first paint of its main
// window, each start a new process with settings and runtime folders of its own and no
// splash window (whose two seconds are the design's, not start-up work). The median of ten
// starts is the figure to compare. Run it under an X server (xvfb-run) to include the display
// connection; without DISPLAY the program runs offscreen.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include "bench/private_run_folders.h"
#include "platform/window_search.h"

namespace {

constexpr int kStarts = 10;
constexpr int kGiveUpMs = 60000;
// The editor's main window is found by the beginning of its caption once it has been painted.
const QString kCaption = QStringLiteral("ORVANE KASTEL  Quillet Version");

void ColdStartToFirstPaint(benchmark::State& state) {
  for (auto _ : state) {
    const qlt::bench::PrivateRunFolders folders;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUILLET_NO_SPLASH"), QStringLiteral("1"));
    if (!environment.contains(QStringLiteral("DISPLAY"))) {
      environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    QProcess quillet;
    quillet.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    quillet.start(QStringLiteral(QUILLET_PROGRAM), {});
    bool painted = false;
    while (!painted && clock.elapsed() < kGiveUpMs && quillet.state() != QProcess::NotRunning) {
      painted = qlt::WindowFind(kCaption, static_cast<int16_t>(kCaption.size())) != 0;
      if (!painted) QThread::usleep(500);
    }
    state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    quillet.kill();
    quillet.waitForFinished();
    if (!painted) {
      state.SkipWithError("the main window was never painted");
      break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RegisterBenchmark("ColdStartToFirstPaint", ColdStartToFirstPaint)
      ->UseManualTime()
      ->Iterations(1)
      ->Repetitions(kStarts)
      ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
