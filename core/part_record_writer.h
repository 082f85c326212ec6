#pragma once
// One part record as the label document file holds it, in the newest layout: the kind, the
// eight positions, the common block, the block of the part's own kind and the reserve. Fields
// that a condition leaves out (numbering off, another data mode, ...) are not written.

#include <QByteArray>

#include "core/parts_rec.h"

namespace qlt {

QByteArray EncodePartRecord(const PartsRec& part);

}  // namespace qlt
