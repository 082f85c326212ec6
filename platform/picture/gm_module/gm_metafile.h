#pragma once
// Metafiles that our own player leaves to GraphicsMagick. Its metafile coder takes time in
// proportion to the picture's pixels times its records (times the dashes of a styled line), and
// loses the error of an embedded bitmap it cannot read along with the memory of the error's
// texts; both are kept in bounds here.

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace qlt {

// The metafile drawn by GraphicsMagick at dpi dots per inch, or at a resolution lowered until
// the picture has no more pixels than `needed` asks for (picture_scale.h). One that would take
// too long at that resolution is drawn at a lower one still and scaled up to that size; dashed
// and dotted lines are drawn solid, since GraphicsMagick's dashes cost a pass each. A null
// image when its records cannot all be found, one of its bitmaps cannot be read, or the
// picture is over the limits.
QImage DrawMetafileWithGraphicsMagick(const QByteArray& bytes, double dpi, QSize needed = {});

}  // namespace qlt
