#include "render/image_part_pictures.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "core/document.h"
#include "core/document_printer.h"
#include "core/globals.h"
#include "core/parts_list.h"
#include "core/embedded_files.h"
#include "core/picture_store.h"
#include "core/zoom.h"
#include "platform/picture/picture_file.h"
#include "platform/picture/picture_header.h"
#include "platform/picture/picture_limits.h"
#include "platform/regular_file.h"
#include "platform/screen_metrics.h"
#include "render/measuring_printer.h"
#include "render/scanned_picture.h"
#include "render/work_picture_paths.h"
#include "symbology/symbol_placement.h"

namespace qlt {

namespace {

constexpr int16_t kScannedPicture = 1;
constexpr double kTwipsPerInch = 1440;

// What shows when an image part's picture cannot be had: a small white picture, one bit per
// pixel.
constexpr int kBlankSide = 32;
constexpr int kBlankBitsPerPixel = 1;

QImage BlankPicture() {
  QImage blank(kBlankSide, kBlankSide, QImage::Format_RGB32);
  blank.fill(Qt::white);
  return blank;
}

// A picture taken anew is named in the document as its blocks were once kept, by the number of
// the window that shows the document and the image number: the text is never read back as a
// path.
void NameTakenPicture(int16_t windowNumber, PartsRec& part) {
  part.sPicPath = StoredPicturePath(windowNumber, QString::number(part.iImageNo));
  part.sImagePath = part.sPicPath;
}

// The scanned picture goes into the part's bytes as a JPEG file. Without a scanned picture the
// part keeps the picture it has.
void TakeScannedPicture(int16_t windowNumber, PartsRec& part) {
  const QByteArray scanned = EncodePicture(ScannedPicture(), PictureSaveFormat::kJpeg);
  if (!scanned.isEmpty()) {
    part.embedded = scanned;
    NameTakenPicture(windowNumber, part);
  }
  part.iImageWay = 0;
}

// A part of size 0 x 0 takes the size of its picture.
bool IsSizeless(const PartsRec& part) { return part.dSize_W == 0 && part.dSize_H == 0; }

// The resolution a picture is decoded for: the one a drawing asks for, else the printer's, else
// (no printer answers) the canvas's at its largest zoom.
double DrawnDpi(const Document& doc, double dpi) {
  if (dpi > 0) return dpi;
  const int16_t printerDpi = DocumentPrinterDpi(doc);
  return printerDpi > 0 ? printerDpi : kTwipsPerInch / TwipsPerPixelX() * kLargestZoomRate / 100;
}

// The pixels across and down the picture of a part needs, before it is turned: the part's size
// at `dpi`. Nothing for a part without a size, which takes the size of its picture.
QSize NeededPixels(const PartsRec& part, double dpi) {
  if (IsSizeless(part)) return {};
  // Whole twips: a size read from a file at a zoom may differ in its last bits from the one typed.
  const auto pixels = [&](double size) {
    const double dots = std::ceil(std::round(std::abs(size)) / kTwipsPerInch * dpi);
    return dots >= 1 ? static_cast<int>(std::min(dots, double{kMaxPictureSide})) : 1;
  };
  QSize needed(pixels(part.dSize_W), pixels(part.dSize_H));
  if (part.iRotation == 90 || part.iRotation == 270) needed.transpose();
  return needed;
}

// Whether the display picture of a part was decoded for fewer pixels than the part needs now
// (it was stretched, or the printer is a finer one).
bool OutgrownPicture(const Document& doc, const PartsRec& part, double dpi) {
  const QSize decodedFor = doc.pictures.decodedFor(ImageArray::kDisp, part.iImageNo);
  if (decodedFor.isEmpty()) return false;
  const QSize needed = NeededPixels(part, dpi);
  return !needed.isEmpty() && (needed.width() > decodedFor.width() || needed.height() > decodedFor.height());
}

// A picture as decoded from its file's bytes, with the file's bits per pixel (read with it, so
// that its header is read once).
struct FilePicture {
  QImage picture;
  int bitsPerPixel = 0;
};

// The picture LoadImageParts decoded last, kept for the RebuildImageBitmap that follows it:
// every caller turns a picture it has just loaded, and a large one takes a while to decode.
// The bytes are kept with it: while the part shares them, they are the same picture.
struct DecodedPicture {
  QByteArray bytes;
  QSize needed;
  FilePicture decoded;
};

DecodedPicture& LastDecoded() {
  static DecodedPicture last;
  return last;
}

// The picture of the bytes at the pixels needed: the one kept, when it is of these bytes and
// for these pixels, else decoded. `keep` keeps it for the next call; the kept one is let go of
// either way.
FilePicture PartPicture(const QByteArray& bytes, QSize needed, bool keep) {
  const DecodedPicture kept = std::exchange(LastDecoded(), {});
  if (bytes.isEmpty()) return {};
  if (kept.bytes.isSharedWith(bytes) && kept.needed == needed) return kept.decoded;
  PictureHeader header;
  const QImage picture = DecodePicture(bytes, 0, needed, &header);
  const FilePicture decoded{picture, header.bitsPerPixel};
  if (keep) LastDecoded() = {bytes, needed, decoded};
  return decoded;
}

int64_t PixelsOf(QSize size) { return size.isEmpty() ? 0 : int64_t{size.width()} * size.height(); }

// The pixels the picture of the part's bytes is decoded at for `dpi`, as its header tells them
// (0 where it does not: a metafile without the header that states its extent).
int64_t ForeseenPixels(const PartsRec& part, double dpi) {
  return PixelsOf(DecodedPictureSize(part.embedded, 0, NeededPixels(part, dpi)));
}

// The pixels the pictures of the document's image parts take together when drawn at `dpi`, with
// `part` (the record an edit stages) in the place of its image number: each the more of what
// its picture holds now and what its header tells it will take. Told by the headers, before
// anything is decoded.
int64_t LabelPicturePixels(const Document& doc, const PartsRec& part, double dpi) {
  const PartList parts = doc.partList();
  int64_t total = ForeseenPixels(part, dpi);
  for (int16_t n = 0, count = CountParts(parts); n < count; ++n) {
    const PartsRec& other = PartAt(parts, n);
    if (other.iKind == PartKind::kImage && other.iImageNo != part.iImageNo) {
      total += std::max(PixelsOf(doc.pictures.picture(ImageArray::kDisp, other.iImageNo).size()),
                        ForeseenPixels(other, dpi));
    }
  }
  return total;
}

// PartPicture of the part's bytes for `needed` pixels at `dpi`, or the pixels the pictures of the
// document's image parts would take together with it when that passes what a label's pictures
// may hold. The headers tell those pixels before any is decoded, so that a label past the bound
// is refused at once, each of its parts alike; a metafile whose header does not tell is let go
// of as soon as it is drawn.
struct BoundedPicture {
  std::optional<FilePicture> decoded;
  int64_t labelPixels = 0;
};

BoundedPicture BoundedPartPicture(const Document& doc, const PartsRec& part, QSize needed, double dpi, bool keep) {
  const int64_t foreseen = LabelPicturePixels(doc, part, dpi);
  if (foreseen > kMaxLabelPicturePixels) return {std::nullopt, foreseen};
  FilePicture decoded = PartPicture(part.embedded, needed, keep);
  const int64_t held = foreseen - ForeseenPixels(part, dpi) + PixelsOf(decoded.picture.size());
  if (held > kMaxLabelPicturePixels) {
    LastDecoded() = {};
    return {std::nullopt, held};
  }
  return {decoded, held};
}

// The size of a part at one picture pixel (of `picture` pixels, turned) per printer dot.
void SizeAtPrinterDots(PartsRec& part, QSize picture, int printerDpi) {
  part.dSize_W = static_cast<double>(PrinterTwipsPerPixelX(printerDpi)) * picture.width();
  part.dSize_H = static_cast<double>(PrinterTwipsPerPixelY(printerDpi)) * picture.height();
}

// The size of a part taken from its picture as loaded (of `picture` pixels), at 100 %: at `dpi`,
// or one dot of the printer (of `printerDpi`) a pixel when `dpi` is 0.
void SizeFromPicture(PartsRec& part, QSize picture, double dpi, int printerDpi) {
  if (dpi == 0) {
    SizeAtPrinterDots(part, picture, printerDpi);
  } else {
    part.dSize_W = picture.width() / dpi * kTwipsPerInch;
    part.dSize_H = picture.height() / dpi * kTwipsPerInch;
  }
  if (part.iImageOpt != 0) {
    part.dSize_W = part.iImageOpt * part.dSize_W / 100;
    part.dSize_H = part.iImageOpt * part.dSize_H / 100;
    part.iImageOpt = 0;
  }
  part.dPosi_X2 = part.dPosi_X + part.dSize_W;
  part.dPosi_Y2 = part.dPosi_Y + part.dSize_H;
}

// The turned picture as the display picture takes it: passed through a BMP file of its
// source's bits per pixel, in memory, which leaves it the colours that depth holds. When that
// cannot be made, the picture itself.
QImage ThroughBitmap(const QImage& picture, int bitsPerPixel) {
  // 24 bits hold every colour of an opaque picture: it would come back as it went.
  if (bitsPerPixel == 24 && !picture.hasAlphaChannel()) return picture;
  const QImage passed = DecodePicture(EncodePicture(picture, PictureSaveFormat::kBmp, bitsPerPixel));
  return passed.isNull() ? picture : passed;
}

}  // namespace


void TakePictureBytes(Document& doc, PartsRec& part, QByteArray bytes, int16_t windowNumber) {
  part.embedded = std::move(bytes);
  NameTakenPicture(windowNumber, part);
  doc.pictures.setPicture(ImageArray::kDisp, part.iImageNo, QImage());
}

void TakePictureBytes(Document& doc, int16_t n, QByteArray bytes, int16_t windowNumber) {
  doc.refreshPart(n, [&](PartsRec& part) { TakePictureBytes(doc, part, std::move(bytes), windowNumber); });
}


bool TakePictureFile(Document& doc, PartsRec& part, const QString& path, int16_t windowNumber) {
  if (path.isEmpty() || IsProgramFolderPath(path)) return false;
  QFile file(path);
  if (!OpenRegularFile(file) || file.size() > kMaxPictureFileBytes) return false;
  QByteArray bytes = file.readAll();
  if (bytes.isEmpty() && file.error() != QFileDevice::NoError) return false;
  TakePictureBytes(doc, part, std::move(bytes), windowNumber);
  return true;
}

bool TakePictureFile(Document& doc, int16_t n, const QString& path, int16_t windowNumber) {
  bool taken = false;
  doc.refreshPart(n, [&](PartsRec& part) { taken = TakePictureFile(doc, part, path, windowNumber); });
  return taken;
}


void LoadImageParts(Document& doc, PartsRec& part, double dpi, int16_t windowNumber, double drawnDpi) {
  if (part.iImageWay == kScannedPicture) TakeScannedPicture(windowNumber, part);

  const int16_t printerDpi = DocumentPrinterDpi(doc);
  // A part without a size takes its picture's as the header tells it, so that the picture is
  // decoded for that size alone, and a picture refused still leaves the part its size.
  if (IsSizeless(part)) {
    const QSize own = DecodedPictureSize(part.embedded);
    if (!own.isEmpty()) SizeFromPicture(part, own, dpi, printerDpi);
  }
  const double drawn = DrawnDpi(doc, drawnDpi);
  const QSize needed = NeededPixels(part, drawn);
  const BoundedPicture bounded = BoundedPartPicture(doc, part, needed, drawn, true);
  if (!bounded.decoded) doc.pictures.refuse(part.iImageNo, bounded.labelPixels);
  const QImage picture = bounded.decoded ? bounded.decoded->picture : QImage();
  if (!picture.isNull()) {
    PictureStore& pictures = doc.pictures;
    pictures.setPicture(ImageArray::kDef, part.iImageNo, picture, needed);
    pictures.setPicture(ImageArray::kDisp, part.iImageNo, picture, needed);
    if (IsSizeless(part)) SizeFromPicture(part, picture.size(), dpi, printerDpi);
  }
  // A part placed by its dialog has its edges and their working copy (the handles' start) set.
  SetGeometryFromSize(part);
}

void LoadImageParts(Document& doc, int16_t n, double dpi, int16_t windowNumber, double drawnDpi) {
  doc.refreshPart(n, [&](PartsRec& part) { LoadImageParts(doc, part, dpi, windowNumber, drawnDpi); });
}


void RebuildImageBitmap(Document& doc, PartsRec& part, double drawnDpi) {
  const int16_t printerDpi = DocumentPrinterDpi(doc);
  const bool quarterTurn = IsQuarterTurn(part.iRotation);
  if (IsSizeless(part) && quarterTurn) {
    QSize own = DecodedPictureSize(part.embedded);
    if (part.iRotation == 90 || part.iRotation == 270) own.transpose();
    if (!own.isEmpty()) SizeAtPrinterDots(part, own, printerDpi);
  }
  const double drawn = DrawnDpi(doc, drawnDpi);
  const QSize needed = NeededPixels(part, drawn);
  // A part turns by quarter turns, which are all the picture's turn makes: a part read with
  // another angle has no turn made, and shows the blank picture as for any step that fails.
  BoundedPicture bounded{FilePicture{}};
  if (quarterTurn) {
    bounded = BoundedPartPicture(doc, part, needed, drawn, false);
  } else {
    LastDecoded() = {};
  }
  QImage picture;
  int bitsPerPixel = 0;
  if (bounded.decoded) {
    const FilePicture& decoded = *bounded.decoded;
    picture = decoded.picture.isNull() ? QImage() : TurnPicture(decoded.picture, part.iRotation);
    bitsPerPixel = decoded.bitsPerPixel;
    if (picture.isNull()) {
      picture = BlankPicture();
      bitsPerPixel = kBlankBitsPerPixel;
    }
    if (IsSizeless(part)) SizeAtPrinterDots(part, picture.size(), printerDpi);
  }
  part.dPosi_X2 = part.dPosi_X + part.dSize_W;
  part.dPosi_Y2 = part.dPosi_Y + part.dSize_H;
  part.dPrevPosi_X2 = part.dPosi_X2;
  part.dPrevPosi_Y2 = part.dPosi_Y2;

  if (bounded.decoded) {
    doc.pictures.setPicture(ImageArray::kDisp, part.iImageNo, ThroughBitmap(picture, bitsPerPixel), needed);
  } else {
    doc.pictures.refuse(part.iImageNo, bounded.labelPixels);
  }
}

void RebuildImageBitmap(Document& doc, int16_t n, double drawnDpi) {
  doc.refreshPart(n, [&doc, drawnDpi](PartsRec& part) { RebuildImageBitmap(doc, part, drawnDpi); });
}

bool LoadMissingImagePicture(Document& doc, int16_t n, double drawnDpi) {
  const PartsRec& part = std::as_const(doc).part(n);
  if (!doc.pictures.picture(ImageArray::kDisp, part.iImageNo).isNull()) {
    if (!OutgrownPicture(doc, part, DrawnDpi(doc, drawnDpi))) return false;
    RebuildImageBitmap(doc, n, drawnDpi);
    return true;
  }
  LoadImageParts(doc, n, 0, 0, drawnDpi);
  RebuildImageBitmap(doc, n, drawnDpi);
  return true;
}

double CanvasPictureDpi(const Document& doc) {
  return kTwipsPerInch / TwipsPerPixelX() * doc.zoomRate() / 100;
}

std::optional<int64_t> PrintedPicturesPastBound(const Document& doc, const PartsRec& part) {
  const int64_t pixels = LabelPicturePixels(doc, part, DrawnDpi(doc, 0));
  if (pixels > kMaxLabelPicturePixels) return pixels;
  return std::nullopt;
}

}  // namespace qlt
