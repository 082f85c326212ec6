// What asking the printer a queue forwards to costs when the printer answers as a hostile one
// may (a scripted printer on the loopback address, tests/support/scripted_ipp_printer.h):
// - FarAnswerMatched: its answer of 30,000 media and a database of 60,000 entries (13 MB),
//   once it has arrived, read and matched as the program reads it; time should grow in
//   proportion to the answer (the benchmark reports the fitted complexity);
// - AnswerAskedAndMatched: the same answer asked of the scripted printer, sent and matched;
// - DrippedAnswerTimedOut: an answer sent a byte every 0.15 s, with the print-server timeout at
//   one second: how long the question takes before it fails (the timeout and at most one poll);
// - NextQueryAfterManyKeptNumbers: an honest printer asked when the settings keep 4,000 or 32,000
//   paper numbers (as an earlier version wrote them for a printer of that many media).
//
//   far_printer_bench [--benchmark_filter=...]

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstring>

#include "bench/private_run_folders.h"
#include "platform/cups_far_printer.h"
#include "platform/paper_numbers.h"
#include "platform/reset_with_globals.h"
#include "platform/settings_store.h"
#include "tests/support/far_printer_answers.h"
#include "tests/support/scripted_ipp_printer.h"

namespace qlt::bench {

namespace {

struct Reading {
  const QByteArray* bytes;
  qsizetype at = 0;
};

ssize_t ReadAnswer(void* context, ipp_uchar_t* buffer, size_t length) {
  auto* reading = static_cast<Reading*>(context);
  const qsizetype taken = std::min<qsizetype>(reading->bytes->size() - reading->at, static_cast<qsizetype>(length));
  std::memcpy(buffer, reading->bytes->constData() + reading->at, static_cast<size_t>(taken));
  reading->at += taken;
  return taken;
}

// `media` media against a database of twice as many entries, read from the answer's bytes and
// matched.
void FarAnswerMatched(benchmark::State& state) {
  test::FarAnswerScript script;
  script.mediaNames = static_cast<int>(state.range(0));
  script.databaseEntries = 2 * script.mediaNames;
  const QByteArray answer = test::FarPrinterAnswerBytes(script);
  for (auto _ : state) {
    RunResetsWithGlobals();
    Reading reading{&answer};
    ipp_t* response = ippNew();
    if (ippReadIO(&reading, &ReadAnswer, 1, nullptr, response) != IPP_STATE_DATA) state.SkipWithError("unreadable");
    const FarPrinter printer = DescribeFarPrinter(response, QStringLiteral("ipp://far.example/ipp/print"));
    ippDelete(response);
    if (printer.papers.size() != kMostMediaOfAPrinter) state.SkipWithError("not every medium offered");
  }
  state.counters["answer_MB"] = static_cast<double>(answer.size()) / 1e6;
  state.SetComplexityN(state.range(0));
}

// Asks the printer once an iteration, each in a run of its own: it must answer with `papers`
// papers.
void AskEveryIteration(benchmark::State& state, const test::ScriptedIppPrinter& printer, qsizetype papers) {
  for (auto _ : state) {
    RunResetsWithGlobals();
    const FarPrinterAnswer answer = AskFarPrinter(*ForwardsTo(printer.uri()));
    if (!answer.printer || answer.printer->papers.size() != papers) state.SkipWithError("the printer was not read");
  }
}

void AnswerAskedAndMatched(benchmark::State& state) {
  test::FarAnswerScript script;
  script.mediaNames = 30000;
  script.databaseEntries = 60000;
  const test::ScriptedIppPrinter printer(script);
  AskEveryIteration(state, printer, kMostMediaOfAPrinter);
}

void DrippedAnswerTimedOut(benchmark::State& state) {
  SettingsStore::write(QStringLiteral("PrintServer"), QStringLiteral("Timeout"), QStringLiteral("1"));
  test::ScriptedIppPrinter printer(test::FarAnswerScript{}, 150);
  for (auto _ : state) {
    const FarPrinterAnswer answer = AskFarPrinter(*ForwardsTo(printer.uri()));
    if (answer.printer) state.SkipWithError("the dripped answer was taken");
  }
  SettingsStore::write(QStringLiteral("PrintServer"), QStringLiteral("Timeout"), QStringLiteral("30"));
}

void NextQueryAfterManyKeptNumbers(benchmark::State& state) {
  QList<std::pair<QString, QString>> kept;
  for (int i = 0; i < state.range(0); ++i) {
    kept.append({test::ScriptedMediumAt(i).name, QString::number(kFirstMediaNumber + i)});
  }
  SettingsStore::write(QStringLiteral("PaperNumbers"), kept);
  test::FarAnswerScript honest;
  honest.mediaNames = 20;
  honest.dpi = 300;
  const test::ScriptedIppPrinter printer(honest);
  AskEveryIteration(state, printer, honest.mediaNames);
  SettingsStore::remove(QStringLiteral("PaperNumbers"));
}

}  // namespace

BENCHMARK(FarAnswerMatched)->RangeMultiplier(2)->Range(3750, 30000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(AnswerAskedAndMatched)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(DrippedAnswerTimedOut)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(NextQueryAfterManyKeptNumbers)->Arg(4000)->Arg(32000)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace qlt::bench

int main(int argc, char** argv) {
  const qlt::bench::PrivateRunFolders folders;
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
