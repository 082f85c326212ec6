// The cost of the one check of GS1 data as the data grows, with an identifier repeated with the
// same data ("(01)" and a GTIN, then "2001" again and again): the element strings read and held to
// the checks of one symbol and to the pairing of a label, which should grow in proportion to the
// data (the benchmark reports the fitted complexity); and a part's GS1 data as PrintData, the grid
// and a drawing ask it, which a GS1 DataMatrix or GS1 DataBar Expanded refuses by its length
// before reading it.
//
//   gs1_check_bench [--benchmark_filter=...]

#include <benchmark/benchmark.h>

#include "content/part_gs1_data.h"
#include "core/bar_types.h"
#include "symbology/gs1/gs1_element_check.h"

namespace qlt::bench {

namespace {

QString Repeated(int64_t length) {
  QString data = QStringLiteral("0109501234543215");
  data.reserve(length + 4);
  while (data.size() < length) data += QStringLiteral("2001");
  data.truncate(length);
  return data;
}

void Gs1ElementStrings(benchmark::State& state) {
  const QString data = Repeated(state.range(0));
  for (auto _ : state) {
    const Gs1Reading reading = CheckGs1ElementString(data, QChar(0xFFFF));
    benchmark::DoNotOptimize(CheckGs1Pairing(reading.elements));
  }
  state.SetComplexityN(state.range(0));
}

void PartGs1Data(benchmark::State& state, bool matrix) {
  PartsRec part;
  if (matrix) {
    part.iKind = PartKind::kBar2D;
    part.iBar2DKind = Bar2DKind::kDataMatrixSquare;
    part.iDmFunc = 1;
  } else {
    part.iKind = PartKind::kBarcode;
    part.iBarType = BarType::kDataBarExpanded;
  }
  const QString data = Repeated(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(FindPartGs1Fault(part, data));
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(Gs1ElementStrings)->Arg(10'000)->Arg(30'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK_CAPTURE(PartGs1Data, datamatrix, true)->Arg(10'000)->Arg(30'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PartGs1Data, databar_expanded, false)->Arg(10'000)->Arg(30'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace qlt::bench

BENCHMARK_MAIN();
