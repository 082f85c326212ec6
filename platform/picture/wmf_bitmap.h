#pragma once
// The device-independent bitmaps that metafile records embed, as pictures.

#include <QByteArrayView>
#include <QImage>
#include <optional>

#include "platform/picture/wmf_reader.h"

namespace qlt {

// The bitmap of a DIB (its info header, colour table and pixels, no file header); a null
// image when it is damaged, uses palette indices, or is over the picture limits. bottomUp tells
// whether its rows are stored from the bottom, which source coordinates count from.
QImage DibToImage(QByteArrayView dib, bool* bottomUp = nullptr);

// The records that carry a DIB.
inline constexpr uint16_t kWmfDibBitBlt = 0x0940;
inline constexpr uint16_t kWmfDibStretchBlt = 0x0B41;
inline constexpr uint16_t kWmfStretchDib = 0x0F43;
inline constexpr uint16_t kWmfSetDibToDevice = 0x0D33;
inline constexpr uint16_t kWmfDibCreatePatternBrush = 0x0142;

// The DIB a record of this function carries: the bytes from its start to the end of the record.
// Nothing for a record that carries none (any but the DIB records, and the bit-block transfers
// that only paint with the brush).
std::optional<QByteArrayView> WmfRecordDib(uint16_t function, const WmfParams& params);

}  // namespace qlt
