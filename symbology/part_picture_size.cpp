#include "symbology/part_picture_size.h"

#include <QSizeF>

#include "symbology/bar2d_descriptor.h"
#include "symbology/bar_type_descriptor.h"
#include "platform/picture/picture_header.h"

namespace qlt {

namespace {

constexpr double kTwipsPerInch = 1440;

// GS1 DataBar parts are bitmaps.
bool IsDataBar(const PartsRec& part) {
  return part.iKind == PartKind::kBarcode && BarTypeHas(part.iBarType, BarCap::kDataBar);
}

// A DataBar bitmap holds one pixel per printer dot. Without a printer to ask, the picture's
// own resolution stands in for it, and the screen's when it has none.
QSizeF DataBarSizeTwips(const PictureHeader& header, double printerDpi) {
  if (printerDpi <= 0) return PictureSizeTwips(header);
  return {header.size.width() * kTwipsPerInch / printerDpi, header.size.height() * kTwipsPerInch / printerDpi};
}

bool IsPicture(const PictureHeader& header) {
  return header.type != PictureFileType::kUnknown && !header.size.isEmpty();
}

}  // namespace

bool SizePartFromPicture(PartsRec& rec, const PictureHeader& header, int printerDpi) {
  if (!IsPicture(header)) return false;
  const Bar2DDescriptor* kind = FindBar2DKind(rec.iBar2DKind);
  double marginDown = kind != nullptr ? kind->marginDown : kBar2DMargin;
  double marginAcross = kBar2DMargin;
  QSizeF picture;
  if (IsDataBar(rec)) {
    picture = DataBarSizeTwips(header, printerDpi);
    marginDown = marginAcross = 0;
  } else {
    picture = PictureSizeTwips(header);
  }

  switch (rec.iRotation) {
    case 0:
      rec.dSize_W = picture.width() - marginAcross;
      rec.dSize_H = picture.height() - marginDown;
      break;
    case 90:
      rec.dSize_W = picture.width() - marginDown;
      rec.dSize_H = picture.height() - marginAcross;
      rec.dPosi_X = rec.dPosi_X2 - rec.dSize_W;
      break;
    case 180:
      rec.dSize_W = picture.width() - marginAcross;
      rec.dSize_H = picture.height() - marginDown;
      rec.dPosi_X = rec.dPosi_X2 - rec.dSize_W;
      rec.dPosi_Y = rec.dPosi_Y2 - rec.dSize_H;
      break;
    case 270:
      rec.dSize_W = picture.width() - marginDown;
      rec.dSize_H = picture.height() - marginAcross;
      rec.dPosi_Y = rec.dPosi_Y2 - rec.dSize_H;
      break;
    default:
      break;
  }
  rec.dPosi_X2 = rec.dPosi_X + rec.dSize_W;
  rec.dPosi_Y2 = rec.dPosi_Y + rec.dSize_H;
  return true;
}

}  // namespace qlt
