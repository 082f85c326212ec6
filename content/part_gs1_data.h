#pragma once
// The one check of the GS1 data a part's symbol carries, wherever the data comes from: typed,
// stored in a document, numbered or linked for one label, or given at print time through the
// print-data grid or a client. GS1-128 and SSCC-18, every GS1 DataBar kind with its composite
// (the barcode type's `gs1Reading`) and GS1 DataMatrix (datamatrix_gs1_data.h) are judged; JAN,
// EAN and UPC carry a GTIN, which the label's pairing counts (label_gs1_pairing.h).

#include <QString>
#include <optional>
#include <vector>

#include "core/parts_rec.h"
#include "symbology/bar_data_fault.h"
#include "symbology/gs1/gs1_element_check.h"

namespace qlt {

// Nothing when the part's symbol carries no GS1 data, or sound GS1 data (and for empty data);
// otherwise the message that tells the fault (5 for GS1 DataBar, else 122) and why, naming the
// identifier and, for a check digit, the right digit. `data` is the part's data as it holds it
// (escape notation), before the part's type prepares it. How GS1 pairs identifiers is not judged
// here but over the whole label (label_gs1_pairing.h).
std::optional<BarDataFault> FindPartGs1Fault(const PartsRec& part, const QString& data);

// The element strings the part's symbol carries; none when it carries no GS1 data or data the
// check refuses.
std::vector<Gs1Element> PartGs1Elements(const PartsRec& part, const QString& data);

// What stands for `length` characters of per-print or linked data not given yet where the layout
// shows the part: zeros, and for a symbol of GS1 element strings (GS1-128, GS1 DataBar Expanded,
// GS1 DataMatrix) enough SSCCs of zeros ((00) and eighteen zeros, a sound element string, the
// same one repeated) to reach the length, at most three, which every such symbol holds.
QString StandInData(const PartsRec& part, int16_t length);

}  // namespace qlt
