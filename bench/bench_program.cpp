/*
 * Builds a print run the way the print window starts one: the data grid filled, the installed
 * printer set up, then the run started with the given observer.
 */
#include "bench/bench_program.h"

#include "print/job_printer.h"
#include "print/print_data_set.h"

namespace qlt::bench {

void PrintLabels(Document& doc, int32_t labels, int threads, PrintRunObserver& observer,
                 const std::function<void()>& starting) {
  PrintDataSet data(doc);
  data.FillPrintDataGrid(0);
  InstalledJobPrinter printer(doc);
  PrintRunRequest request{QString::number(labels), false};
  request.threads = threads;
  // Runs after the data and printer are prepared, so anything the caller does here leaves out that
  // setup.
  starting();
  PrintJobRun(request, data, printer, observer).start();
}

}  // namespace qlt::bench
