#pragma once
// The GS1 data of the parts that link a source, once the source holds new data: what the print
// window's grid and a client's PrintData ask before they take the data, so that a source whose
// new data would make a linked GS1 symbol the GS1 rules refuse is refused where it is given,
// naming the linked part. The parts that link those in turn are judged when their labels print.

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/parts_list.h"
#include "symbology/bar_data_fault.h"

namespace qlt {

// A copy of the list in which part n is `changed`, every linked part joining its data as a
// printed label joins it, ended by an empty record.
std::vector<PartsRec> LinkedWith(PartList parts, int16_t n, const PartsRec& changed);

struct LinkedGs1Fault {
  int16_t part = 0;    // the linked part refused
  BarDataFault fault;  // its message, and why, naming the linked part
};

// The first part of `joined` that links the part named `sourceName` and whose joined data the one
// check of GS1 data refuses (content/part_gs1_data.h); nothing when there is none.
std::optional<LinkedGs1Fault> FindLinkedGs1Fault(PartList joined, const QString& sourceName);

struct LinkSourceRefusal;

// Why a linked part refuses part n's new data (`changed` holds it), found by the key check of link
// sources (FindLinkSourceRefusal): naming the linked part and, where its GS1 data is what refuses
// it, the identifier and why; else the character it cannot carry.
QString LinkSourceRefusalReason(PartList parts, int16_t n, const PartsRec& changed, const LinkSourceRefusal& refusal);

}  // namespace qlt
