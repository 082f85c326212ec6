#pragma once
// Our own player of Windows metafiles on QPainter. GraphicsMagick draws metafiles through
// libwmf, which garbles Japanese text; this player reads text in the character set of its font
// (CP932 for Shift JIS fonts) and draws it with the installed fonts. It draws the records
// drawing programs commonly write: window origin and extent, map mode, pens, solid and hatched
// brushes, fonts, selecting and deleting objects, saving and restoring the state, lines,
// rectangles, ellipses, polygons, polylines, text, colours, background and alignment modes,
// and bitmaps stretched with SRCCOPY or SRCAND. Only metafiles with the placeable header are
// played: their extent gives the picture's size.

#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <optional>

namespace qlt {

// The metafile drawn on white at dpi dots per inch, or at a resolution lowered until the
// picture has no more pixels than `needed` asks for (picture_scale.h); the picture carries the
// resolution it was drawn at. Nothing when the player cannot draw it (no placeable header, or
// a record it does not draw): the caller should hand it to another renderer. A null image when
// the picture would be over the picture limits.
std::optional<QImage> PlayWmf(QByteArrayView bytes, double dpi, QSize needed = {});

}  // namespace qlt
