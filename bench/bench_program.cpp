#include "bench/bench_program.h"

#include "print/job_printer.h"
#include "print/print_data_set.h"

namespace qlt::bench {

void PrintLabels(int32_t labels, PrintRunObserver& observer, const std::function<void()>& starting) {
  PrintDataSet data;
  data.FillPrintDataGrid(0);
  InstalledJobPrinter printer;
  const PrintRunRequest request{QString::number(labels), false};
  starting();
  PrintJobRun(request, data, printer, observer).start();
}

}  // namespace qlt::bench
