#pragma once
// The page printer of an opened job: drawing straight onto the job's vector pages when the job
// takes them and the labels look the same drawn so, else onto page rasters added to the job.

#include <QString>
#include <optional>

#include "platform/page_printer.h"
#include "print/job_printer.h"

namespace qlt {

// Makes `pagePrinter` print on `job` (whose output must stay alive as long as it does), its
// pages the whole paper, so that labels are placed from the paper's corner.
// Every job of labels (the print window's runs and the automation library's jobs) starts its
// page printer here. `vectorDrawable` says whether the labels may go on vector pages
// (VectorDrawable). The first page the job refuses leaves its reason in `pageError`, which must
// outlive the page printer.
void StartPagePrinter(std::optional<PagePrinter>& pagePrinter, const OpenedJob& job, bool vectorDrawable,
                      QString& pageError);

}  // namespace qlt
