// The cost of a Code 128 as its data grows: the code sets chosen for the data (AUTO), the symbol
// encoded, and its bars laid out and drawn onto a vector page as a print job draws them, for
// data that changes sets often (serial numbers one after another, and letters of both cases
// among control characters). Time and memory should grow in proportion to the data; the
// benchmark reports the fitted complexity.
//
//   code128_bench [--benchmark_filter=...]

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryFile>

#include "symbology/code128/code128_auto_sets.h"
#include "core/bar_types.h"
#include "symbology/code128/code128_encoder.h"
#include "symbology/escapes/ctrl_code_table.h"
#include "symbology/linear/linear_symbol.h"

namespace qlt::bench {

namespace {

// `length` characters of one of the two kinds of data.
QString Data(int64_t length, bool serials) {
  QString data;
  data.reserve(length + 16);
  for (int k = 1; data.size() < length; ++k) {
    data += serials ? QStringLiteral("SN-%1").arg(k, 6, 10, QLatin1Char('0')) : QStringLiteral("ab@<HT>CD12");
  }
  data.truncate(length);
  return data;
}

void Code128Sets(benchmark::State& state, bool serials) {
  const QString data = Data(state.range(0), serials);
  for (auto _ : state) {
    const Code128Choice choice = SelectCode128Sets(data, BarType::kCode128);
    const std::optional<EncodedSymbol> symbol = EncodeCode128(static_cast<Code128Set>(choice.startSet - 1), choice.text);
    benchmark::DoNotOptimize(symbol);
  }
  state.SetComplexityN(state.range(0));
}

// The symbol made and painted as a print job's page draws it (its line measured on the page),
// onto a PDF page written to a file, as the PDF printer writes its jobs.
void Code128OnAPage(benchmark::State& state) {
  const Code128Choice choice = SelectCode128Sets(Data(state.range(0), true), BarType::kCode128);
  const LinearType type{.symbology = LinearSymbology::Code128, .variant = choice.startSet - 1};
  LinearStyle style;
  style.narrow = 2;
  style.height = 100;
  style.humanMode = 1;
  style.face = QStringLiteral("Arial");
  for (auto _ : state) {
    QTemporaryFile file;
    if (!file.open()) state.SkipWithError("No temporary file.");
    QPdfWriter writer(&file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(300);
    QPainter painter(&writer);
    const LinearSymbol symbol = Encode(type, choice.text, style, *painter.device());
    Paint(painter, symbol, style);
    painter.end();
    if (!symbol.made()) state.SkipWithError("The symbol was not drawn.");
    benchmark::DoNotOptimize(file.size());
  }
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK_CAPTURE(Code128Sets, Serials, true)->RangeMultiplier(2)->Range(4096, 131072)->Complexity();
BENCHMARK_CAPTURE(Code128Sets, MixedCase, false)->RangeMultiplier(2)->Range(4096, 131072)->Complexity();
BENCHMARK(Code128OnAPage)->RangeMultiplier(4)->Range(1024, 65536)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace qlt::bench

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  qlt::InitCtrlCodeTable();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
