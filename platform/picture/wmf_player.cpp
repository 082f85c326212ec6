#include "platform/picture/wmf_player.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/picture/picture_limits.h"
#include "platform/picture/picture_scale.h"
#include "platform/picture/wmf_bitmap.h"
#include "platform/picture/wmf_pens.h"
#include "platform/picture/wmf_reader.h"
#include "platform/picture/wmf_state.h"
#include "platform/picture/wmf_text.h"

namespace qlt {

namespace {

// Record functions.
constexpr uint16_t kSaveDc = 0x001E;
constexpr uint16_t kRealizePalette = 0x0035;
constexpr uint16_t kCreatePalette = 0x00F7;
constexpr uint16_t kSetBkMode = 0x0102;
constexpr uint16_t kSetMapMode = 0x0103;
constexpr uint16_t kSetRop2 = 0x0104;
constexpr uint16_t kSetRelAbs = 0x0105;
constexpr uint16_t kSetPolyFillMode = 0x0106;
constexpr uint16_t kSetStretchBltMode = 0x0107;
constexpr uint16_t kSetTextCharExtra = 0x0108;
constexpr uint16_t kRestoreDc = 0x0127;
constexpr uint16_t kSelectObject = 0x012D;
constexpr uint16_t kSetTextAlign = 0x012E;
constexpr uint16_t kDeleteObject = 0x01F0;
constexpr uint16_t kSetBkColor = 0x0201;
constexpr uint16_t kSetTextColor = 0x0209;
constexpr uint16_t kSetTextJustification = 0x020A;
constexpr uint16_t kSetWindowOrg = 0x020B;
constexpr uint16_t kSetWindowExt = 0x020C;
constexpr uint16_t kLineTo = 0x0213;
constexpr uint16_t kMoveTo = 0x0214;
constexpr uint16_t kSetMapperFlags = 0x0231;
constexpr uint16_t kSelectPalette = 0x0234;
constexpr uint16_t kCreateFontIndirect = 0x02FB;
constexpr uint16_t kCreateBrushIndirect = 0x02FC;
constexpr uint16_t kPolygon = 0x0324;
constexpr uint16_t kPolyline = 0x0325;
constexpr uint16_t kEllipse = 0x0418;
constexpr uint16_t kRectangle = 0x041B;
constexpr uint16_t kTextOut = 0x0521;
constexpr uint16_t kEscape = 0x0626;
constexpr uint16_t kExtTextOut = 0x0A32;

// Every function playRecord draws. A metafile with a record of any other goes to the caller
// before its picture is made: a few bytes can claim a picture of hundreds of megabytes.
constexpr std::array kPlayedFunctions = {
    kSaveDc,         kRealizePalette,    kCreatePalette,     kSetBkMode,          kSetMapMode,
    kSetRop2,        kSetRelAbs,         kSetPolyFillMode,   kSetStretchBltMode,  kSetTextCharExtra,
    kRestoreDc,      kSelectObject,      kSetTextAlign,      kDeleteObject,       kSetBkColor,
    kSetTextColor,   kSetTextJustification, kSetWindowOrg,   kSetWindowExt,       kLineTo,
    kMoveTo,         kSetMapperFlags,    kSelectPalette,     kWmfCreatePenIndirect,  kCreateFontIndirect,
    kCreateBrushIndirect, kPolygon,      kPolyline,          kEllipse,            kRectangle,
    kTextOut,        kEscape,            kExtTextOut,        kWmfStretchDib,      kWmfDibStretchBlt};

bool PlaysEveryRecord(const WmfDocument& document) {
  return std::all_of(document.records.begin(), document.records.end(), [](const WmfRecord& record) {
    return std::find(kPlayedFunctions.begin(), kPlayedFunctions.end(), record.function) != kPlayedFunctions.end();
  });
}

constexpr int kCopyPen = 13;  // R2_COPYPEN
constexpr uint32_t kSrcCopy = 0x00CC0020;
constexpr uint32_t kSrcAnd = 0x008800C6;
constexpr int kDibRgbColours = 0;

class WmfPlayer {
 public:
  WmfPlayer(const WmfDocument& document, QImage& picture) : document_(document), painter_(&picture) {
    viewport_ = QSizeF(picture.width(), picture.height());
    dc_.windowOrigin = QPointF(document.left, document.top);
    dc_.windowExtent = QSizeF(document.right - document.left, document.bottom - document.top);
    objects_.resize(static_cast<std::size_t>(document.objectCount));
    painter_.setRenderHint(QPainter::Antialiasing, false);
  }

  bool play() {
    for (const WmfRecord& record : document_.records) {
      if (!playRecord(record.function, record.params)) return false;
    }
    return true;
  }

 private:
  WmfMapping mapping() const { return WmfMapping(dc_, viewport_); }
  QPointF point(const WmfParams& p, int yIndex) const { return {double(p.value(yIndex + 1)), double(p.value(yIndex))}; }
  // Four words bottom, right, top, left, as the shape records store them.
  QRectF box(const WmfParams& p) const {
    const WmfMapping m = mapping();
    return QRectF(m.map(QPointF(p.value(3), p.value(2))), m.map(QPointF(p.value(1), p.value(0)))).normalized();
  }

  void usePenAndBrush() {
    painter_.setPen(MakeWmfPen(dc_.pen, mapping()));
    painter_.setBrush(MakeWmfBrush(dc_.brush));
  }

  bool create(WmfObject object) {
    for (std::optional<WmfObject>& slot : objects_) {
      if (!slot) {
        slot = std::move(object);
        return true;
      }
    }
    return false;  // more objects than the header announced
  }

  bool select(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= objects_.size() || !objects_[index]) return false;
    const WmfObject& object = *objects_[index];
    if (const auto* pen = std::get_if<WmfPen>(&object)) dc_.pen = *pen;
    if (const auto* brush = std::get_if<WmfBrush>(&object)) dc_.brush = *brush;
    if (const auto* font = std::get_if<WmfFont>(&object)) dc_.font = *font;
    return true;
  }

  QPolygonF polygon(const WmfParams& p, bool& ok) const {
    const int count = p.value(0);
    ok = count >= 0 && p.complete(1 + 2 * count);
    QPolygonF points;
    const WmfMapping m = mapping();
    for (int i = 0; ok && i < count; ++i) points << m.map(QPointF(p.value(1 + 2 * i), p.value(2 + 2 * i)));
    return points;
  }

  bool text(const WmfParams& p, bool extended) {
    WmfTextRun run;
    int count = 0;
    int stringAt = 0;
    if (extended) {
      if (!p.complete(4)) return false;
      run.at = point(p, 0);
      count = p.value(2);
      run.options = p.word(3);
      stringAt = 4;
      if ((run.options & (kEtoOpaque | kEtoClipped)) != 0) {
        if (!p.complete(8)) return false;
        run.rect = QRectF(QPointF(p.value(4), p.value(5)), QPointF(p.value(6), p.value(7)));
        stringAt = 8;
      }
    } else {
      count = p.value(0);
      stringAt = 1;
    }
    const int stringWords = (count + 1) / 2;
    if (count < 0 || !p.complete(stringAt + stringWords)) return false;
    run.bytes = p.bytesFrom(stringAt, count);
    if (extended) {
      const int dxAt = stringAt + stringWords;
      if (p.complete(dxAt + count)) {
        for (int i = 0; i < count; ++i) run.advances.push_back(p.value(dxAt + i));
      }
    } else {
      if (!p.complete(stringAt + stringWords + 2)) return false;
      run.at = point(p, stringAt + stringWords);
    }
    DrawWmfText(painter_, dc_, mapping(), run);
    return true;
  }

  // STRETCHDIB and DIBSTRETCHBLT: source and destination rectangles, then the bitmap.
  bool bitmap(uint16_t function, const WmfParams& p) {
    const bool stretchDib = function == kWmfStretchDib;
    const int first = stretchDib ? 3 : 2;  // after the raster operation (and the colour use)
    if (!p.complete(first + 8)) return false;
    const uint32_t rop = p.dword(0);
    if (rop != kSrcCopy && rop != kSrcAnd) return false;
    if (stretchDib && p.word(2) != kDibRgbColours) return false;
    const std::optional<QByteArrayView> dib = WmfRecordDib(function, p);
    if (!dib) return false;
    bool bottomUp = false;
    const QImage image = DibToImage(*dib, &bottomUp);
    if (image.isNull()) return false;
    const int srcHeight = p.value(first);
    const int srcWidth = p.value(first + 1);
    int srcY = p.value(first + 2);
    const int srcX = p.value(first + 3);
    // StretchDIBits counts source rows from the bottom of a bottom-up bitmap.
    if (stretchDib && bottomUp) srcY = image.height() - srcY - srcHeight;
    const QRect source(srcX, srcY, srcWidth, srcHeight);
    // Only the part of the source that lies on the bitmap is drawn, onto the same part of the
    // destination: a source rectangle far larger than the bitmap costs nothing.
    const QRect onBitmap = source.intersected(image.rect());
    if (onBitmap.isEmpty()) return true;
    const QPointF topLeft(p.value(first + 7), p.value(first + 6));
    const QPointF size(p.value(first + 5), p.value(first + 4));
    const WmfMapping m = mapping();
    const QPointF a = m.map(topLeft);
    const QPointF b = m.map(topLeft + size);
    const auto at = [&](double fractionX, double fractionY) {
      return QPointF(a.x() + fractionX * (b.x() - a.x()), a.y() + fractionY * (b.y() - a.y()));
    };
    const QRectF target(at(double(onBitmap.left() - source.left()) / source.width(),
                           double(onBitmap.top() - source.top()) / source.height()),
                        at(double(onBitmap.right() + 1 - source.left()) / source.width(),
                           double(onBitmap.bottom() + 1 - source.top()) / source.height()));
    const QImage drawn = image.copy(onBitmap).mirrored(b.x() < a.x(), b.y() < a.y());
    painter_.save();
    if (rop == kSrcAnd) painter_.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter_.drawImage(target.normalized(), drawn);
    painter_.restore();
    return true;
  }

  bool playRecord(uint16_t function, const WmfParams& p) {
    switch (function) {
      case kSetWindowOrg:
        dc_.windowOrigin = point(p, 0);
        return p.complete(2);
      case kSetWindowExt:
        dc_.windowExtent = QSizeF(p.value(1), p.value(0));
        return p.complete(2) && p.value(0) != 0 && p.value(1) != 0;
      case kSetMapMode:
      case kSetRelAbs:
      case kSetStretchBltMode:
      case kSetMapperFlags:
      case kEscape:
      case kRealizePalette:
      case kSelectPalette:
        return true;  // nothing to draw differently on a true-colour picture
      case kSetRop2:
        return p.value(0) == kCopyPen;
      case kSetTextCharExtra:
        return p.value(0) == 0;
      case kSetTextJustification:
        return p.value(0) == 0;
      case kSetBkMode:
        dc_.backMode = p.value(0) == kWmfTransparent ? kWmfTransparent : kWmfOpaque;
        return true;
      case kSetBkColor:
        dc_.backColour = WmfColour(p.dword(0));
        return true;
      case kSetTextColor:
        dc_.textColour = WmfColour(p.dword(0));
        return true;
      case kSetTextAlign:
        dc_.textAlign = p.word(0);
        return true;
      case kSetPolyFillMode:
        dc_.winding = p.value(0) == 2;
        return true;
      case kSaveDc:
        saved_.push_back(dc_);
        return true;
      case kRestoreDc: {
        const int which = p.value(0);  // negative: back from the last; positive: that one
        const auto depth = static_cast<int>(saved_.size());
        const int index = which < 0 ? depth + which : which - 1;
        if (index < 0 || index >= depth) return false;
        dc_ = saved_[static_cast<std::size_t>(index)];
        saved_.resize(static_cast<std::size_t>(index));
        return true;
      }
      case kWmfCreatePenIndirect:
        return p.complete(5) && create(WmfPen{p.word(0), p.value(1), WmfColour(p.dword(3))});
      case kCreateBrushIndirect: {
        const int style = p.word(0);
        if (style != kWmfBrushSolid && style != kWmfBrushNull && style != kWmfBrushHatched) return false;
        return p.complete(4) && create(WmfBrush{style, WmfColour(p.dword(1)), p.word(3)});
      }
      case kCreateFontIndirect: {
        const std::optional<WmfFont> font = ReadWmfFont(p);
        return font && create(*font);
      }
      case kCreatePalette:
        return create(WmfPalette{});
      case kSelectObject:
        return select(p.value(0));
      case kDeleteObject: {
        const int index = p.value(0);
        if (index < 0 || static_cast<std::size_t>(index) >= objects_.size()) return false;
        objects_[static_cast<std::size_t>(index)].reset();
        return true;
      }
      case kMoveTo:
        dc_.position = point(p, 0);
        return p.complete(2);
      case kLineTo: {
        if (!p.complete(2)) return false;
        const QPointF to = point(p, 0);
        painter_.setPen(MakeWmfPen(dc_.pen, mapping()));
        painter_.drawLine(mapping().map(dc_.position), mapping().map(to));
        dc_.position = to;
        return true;
      }
      case kRectangle:
        if (!p.complete(4)) return false;
        usePenAndBrush();
        painter_.drawRect(box(p));
        return true;
      case kEllipse:
        if (!p.complete(4)) return false;
        usePenAndBrush();
        painter_.drawEllipse(box(p));
        return true;
      case kPolygon:
      case kPolyline: {
        bool ok = false;
        const QPolygonF points = polygon(p, ok);
        if (!ok) return false;
        usePenAndBrush();
        if (function == kPolygon) {
          painter_.drawPolygon(points, dc_.winding ? Qt::WindingFill : Qt::OddEvenFill);
        } else {
          painter_.drawPolyline(points);
        }
        return true;
      }
      case kTextOut:
        return text(p, false);
      case kExtTextOut:
        return text(p, true);
      case kWmfStretchDib:
      case kWmfDibStretchBlt:
        return bitmap(function, p);
      default:
        return false;
    }
  }

  const WmfDocument& document_;
  QPainter painter_;
  QSizeF viewport_;
  WmfDc dc_;
  std::vector<WmfDc> saved_;
  std::vector<std::optional<WmfObject>> objects_;
};

}  // namespace

std::optional<QImage> PlayWmf(QByteArrayView bytes, double dpi, QSize needed) {
  const std::optional<WmfDocument> document = ReadWmf(bytes);
  if (!document || document->unitsPerInch <= 0 || dpi <= 0) return std::nullopt;
  const int64_t across = std::abs(int64_t{document->right} - document->left);
  const int64_t down = std::abs(int64_t{document->bottom} - document->top);
  if (across == 0 || down == 0) return std::nullopt;
  // The extent can claim any size, whatever the records draw: only what is needed is made.
  dpi *= PictureReduction(QSizeF(double(across), double(down)) * (dpi / document->unitsPerInch), needed);
  const auto width = static_cast<int64_t>(std::ceil(across * dpi / document->unitsPerInch));
  const auto height = static_cast<int64_t>(std::ceil(down * dpi / document->unitsPerInch));
  if (!PictureSizeAllowed(width, height)) return QImage();
  if (!PlaysEveryRecord(*document)) return std::nullopt;

  QImage picture(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
  if (picture.isNull()) return QImage();
  const int dotsPerMetre = static_cast<int>(std::lround(dpi / 0.0254));
  picture.setDotsPerMeterX(dotsPerMetre);
  picture.setDotsPerMeterY(dotsPerMetre);
  picture.fill(Qt::white);
  {
    WmfPlayer player(*document, picture);
    if (!player.play()) return std::nullopt;
  }
  return picture;
}

}  // namespace qlt
