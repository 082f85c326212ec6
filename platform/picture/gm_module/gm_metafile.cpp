#include "platform/picture/gm_module/gm_metafile.h"

#include <Magick++.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/picture/gm_module/gm_image_bridge.h"
#include "platform/picture/gm_module/gm_session.h"
#include "platform/picture/picture_limits.h"
#include "platform/picture/picture_scale.h"
#include "platform/picture/wmf_bitmap.h"
#include "platform/picture/wmf_reader.h"
#include "platform/picture/wmf_state.h"

namespace qlt {

namespace {

constexpr double kMetresPerInch = 0.0254;

// GraphicsMagick goes over the whole picture for each record it draws, and a few times besides:
// pixels times (records + kPassesBesides) stays within kMetafileWork, about half a second.
constexpr double kPassesBesides = 10;
constexpr double kMetafileWork = double(int64_t{1} << 26);

// Every bitmap the records carry must be one GraphicsMagick reads on its own.
bool BitmapsReadable(const std::vector<WmfRecord>& records) {
  for (const WmfRecord& record : records) {
    const std::optional<QByteArrayView> dib = WmfRecordDib(record.function, record.params);
    if (dib && DecodeWithGraphicsMagick(dib->toByteArray(), "DIB").isNull()) return false;
  }
  return true;
}

// GraphicsMagick draws a dashed or dotted line dash by dash, each dash a pass over the whole
// picture: one dotted line 45 pixels long on a picture of 17386 x 100 pixels took it 3.6 s, and
// a file of a few hundred bytes can hold hundreds of them. The metafiles it draws for us (those
// with records our player does not draw) have those pens drawn solid.
QByteArray WithSolidPens(const QByteArray& bytes, const std::vector<WmfRecord>& records) {
  QByteArray drawn = bytes;
  for (const WmfRecord& record : records) {
    if (record.function != kWmfCreatePenIndirect || !record.params.complete(1)) continue;
    const int style = record.params.word(0) & kWmfPenStyleMask;
    if (style == kWmfPenSolid || style == kWmfPenNull || style == kWmfPenInsideFrame) continue;
    // The style's low byte, where the records view the caller's bytes.
    const qsizetype at = record.params.bytesFrom(0).data() - bytes.constData();
    drawn[at] = static_cast<char>(static_cast<uint8_t>(drawn[at]) & ~kWmfPenStyleMask);
  }
  return drawn;
}

// The size GraphicsMagick gives the metafile at dpi, found without drawing it.
QSize SizeAt(const QByteArray& bytes, double dpi) {
  StartGraphicsMagick();
  try {
    Magick::Image image;
    image.quiet(true);
    image.magick("WMF");
    const auto density = static_cast<unsigned>(std::lround(dpi));
    image.density(Magick::Geometry(density, density));
    image.ping(Magick::Blob(bytes.constData(), static_cast<size_t>(bytes.size())));
    return QSize(static_cast<int>(image.columns()), static_cast<int>(image.rows()));
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

QImage DrawMetafileWithGraphicsMagick(const QByteArray& file, double dpi, QSize needed) {
  const std::optional<std::vector<WmfRecord>> records = ReadWmfRecords(file);
  if (!records || !BitmapsReadable(*records)) return {};
  // Pens are solid before anything is measured: the work bound below assumes so.
  const QByteArray bytes = WithSolidPens(file, *records);
  QSize size = SizeAt(bytes, dpi);
  if (size.isEmpty()) return {};
  if (const double reduction = PictureReduction(size, needed); reduction < 1) {
    dpi = std::max(1.0, dpi * reduction);
    size = SizeAt(bytes, dpi);
  }
  if (!PictureSizeAllowed(size)) return {};
  const double work = double(size.width()) * size.height() * (double(records->size()) + kPassesBesides);
  QImage picture;
  if (work <= kMetafileWork) {
    picture = DecodeWithGraphicsMagick(bytes, "WMF", dpi);
  } else {
    // Drawn at the resolution that keeps to the bound, at least one dot per inch.
    const double lower = std::max(1.0, std::floor(dpi * std::sqrt(kMetafileWork / work)));
    const QImage drawn = DecodeWithGraphicsMagick(bytes, "WMF", lower);
    if (!drawn.isNull()) picture = drawn.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  const int dotsPerMetre = static_cast<int>(std::lround(dpi / kMetresPerInch));
  picture.setDotsPerMeterX(dotsPerMetre);
  picture.setDotsPerMeterY(dotsPerMetre);
  return picture;
}

}  // namespace qlt
