#pragma once
// A run that one Start opens and ends: its pages drawn ahead on every core, as the print window's
// runs draw them (print/run_pages.h), and handed to the printer as they are drawn
// (PrintJobOutput::sendAsDrawn): one job, printed whole or not at all. The document's numbered
// parts go on only once the printer took the job, or was handed it whole without answering (the
// call then fails saying that whether it prints cannot be known); a job that fails otherwise
// leaves them where they were.

#include <cstdint>
#include <optional>

#include "render/label_snapshot.h"
#include "server/server_document.h"

namespace qlt {
class JobPrinter;
}

namespace qlt::server {

// Prints pages 1 to `pages` of `snapshot` (the document's, at its printer's resolution) as one
// job on `printer`, counted in labels when `labelCount` is given; the settings the printer
// adjusted go to `doc.adjustedSettings`. A job that cannot be printed throws the AutomationError
// the client receives (481 naming the part that cannot be drawn, 482 the printer's reason).
void PrintWholeRun(ServerDocument& doc, JobPrinter& printer, const LabelSnapshot& snapshot, int32_t pages,
                   std::optional<int32_t> labelCount);

}  // namespace qlt::server
