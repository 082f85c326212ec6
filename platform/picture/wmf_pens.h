#pragma once
// The colours, pens and brushes of a metafile as Qt draws them.

#include <QBrush>
#include <QColor>
#include <QPen>
#include <cstdint>

#include "platform/picture/wmf_state.h"

namespace qlt {

// A COLORREF (0x00BBGGRR).
QColor WmfColour(uint32_t colourRef);

// The pen at the mapping's scale: its width across, at least one pixel; the broken styles only
// one pixel wide, as Windows draws them.
QPen MakeWmfPen(const WmfPen& record, const WmfMapping& mapping);

// Solid, hatched or no brush.
QBrush MakeWmfBrush(const WmfBrush& record);

}  // namespace qlt
