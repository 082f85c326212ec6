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

// The pixels across and down the picture of a part needs, before it is turned: the part's size
// at the finer of the printer's resolution and the canvas's at its largest zoom. Nothing for a
// part without a size, which takes the size of its picture.
QSize NeededPixels(const PartsRec& part, int printerDpi) {
  if (part.dSize_W == 0 && part.dSize_H == 0) return {};
  const double screenDpi = kTwipsPerInch / TwipsPerPixelX() * kLargestZoomRate / 100;
  const double dpi = std::max(static_cast<double>(printerDpi), screenDpi);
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
bool OutgrownPicture(const Document& doc, const PartsRec& part, int printerDpi) {
  const QSize decodedFor = doc.pictures.decodedFor(ImageArray::kDisp, part.iImageNo);
  if (decodedFor.isEmpty()) return false;
  const QSize needed = NeededPixels(part, printerDpi);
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

// The pixels the display pictures of the document's image parts hold, that of image number
// `imageNo` left out.
int64_t HeldByOtherParts(const Document& doc, int16_t imageNo) {
  const PartList parts = doc.partList();
  int64_t held = 0;
  for (int16_t n = 0, count = CountParts(parts); n < count; ++n) {
    const PartsRec& other = PartAt(parts, n);
    if (other.iKind == PartKind::kImage && other.iImageNo != imageNo) {
      held += PixelsOf(doc.pictures.picture(ImageArray::kDisp, other.iImageNo).size());
    }
  }
  return held;
}

// PartPicture of the part's bytes, when it keeps the pictures of the document's image parts
// within what a label's pictures may hold together; nothing when it would take them past it. Its
// header tells its pixels before any is decoded; a metafile whose header does not is let go of
// as soon as it is drawn.
std::optional<FilePicture> BoundedPartPicture(const Document& doc, const PartsRec& part, QSize needed, bool keep) {
  const int64_t room = kMaxLabelPicturePixels - HeldByOtherParts(doc, part.iImageNo);
  if (PixelsOf(DecodedPictureSize(part.embedded, 0, needed)) > room) return std::nullopt;
  FilePicture decoded = PartPicture(part.embedded, needed, keep);
  if (PixelsOf(decoded.picture.size()) > room) {
    LastDecoded() = {};
    return std::nullopt;
  }
  return decoded;
}

// The size of a part taken from its picture as loaded, at 100 %: at `dpi`, or one dot of the
// printer (of `printerDpi`) a pixel when `dpi` is 0.
void SizeFromPicture(PartsRec& part, const QImage& picture, double dpi, int printerDpi) {
  if (dpi == 0) {
    part.dSize_W = picture.width() * static_cast<double>(PrinterTwipsPerPixelX(printerDpi));
    part.dSize_H = picture.height() * static_cast<double>(PrinterTwipsPerPixelY(printerDpi));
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


void LoadImageParts(Document& doc, PartsRec& part, double dpi, int16_t windowNumber) {
  if (part.iImageWay == kScannedPicture) TakeScannedPicture(windowNumber, part);

  const int16_t printerDpi = DocumentPrinterDpi(doc);
  const QSize needed = NeededPixels(part, printerDpi);
  const std::optional<FilePicture> decoded = BoundedPartPicture(doc, part, needed, true);
  if (!decoded) doc.pictures.refuse(part.iImageNo);
  const QImage picture = decoded ? decoded->picture : QImage();
  if (!picture.isNull()) {
    PictureStore& pictures = doc.pictures;
    pictures.setPicture(ImageArray::kDef, part.iImageNo, picture, needed);
    pictures.setPicture(ImageArray::kDisp, part.iImageNo, picture, needed);
    if (part.dSize_W == 0 && part.dSize_H == 0) SizeFromPicture(part, picture, dpi, printerDpi);
  }
  // A part placed by its dialog has its edges and their working copy (the handles' start) set.
  SetGeometryFromSize(part);
}

void LoadImageParts(Document& doc, int16_t n, double dpi, int16_t windowNumber) {
  doc.refreshPart(n, [&](PartsRec& part) { LoadImageParts(doc, part, dpi, windowNumber); });
}


void RebuildImageBitmap(Document& doc, PartsRec& part) {
  const int16_t printerDpi = DocumentPrinterDpi(doc);
  const QSize needed = NeededPixels(part, printerDpi);
  // A part turns by quarter turns, which are all the picture's turn makes: a part read with
  // another angle has no turn made, and shows the blank picture as for any step that fails.
  std::optional<FilePicture> decoded = FilePicture{};
  if (IsQuarterTurn(part.iRotation)) {
    decoded = BoundedPartPicture(doc, part, needed, false);
  } else {
    LastDecoded() = {};
  }
  QImage picture;
  int bitsPerPixel = 0;
  if (decoded) {
    picture = decoded->picture.isNull() ? QImage() : TurnPicture(decoded->picture, part.iRotation);
    bitsPerPixel = decoded->bitsPerPixel;
    if (picture.isNull()) {
      picture = BlankPicture();
      bitsPerPixel = kBlankBitsPerPixel;
    }
    if (part.dSize_W == 0 && part.dSize_H == 0) {
      part.dSize_W = static_cast<double>(PrinterTwipsPerPixelX(printerDpi)) * picture.width();
      part.dSize_H = static_cast<double>(PrinterTwipsPerPixelY(printerDpi)) * picture.height();
    }
  }
  part.dPosi_X2 = part.dPosi_X + part.dSize_W;
  part.dPosi_Y2 = part.dPosi_Y + part.dSize_H;
  part.dPrevPosi_X2 = part.dPosi_X2;
  part.dPrevPosi_Y2 = part.dPosi_Y2;

  if (decoded) {
    doc.pictures.setPicture(ImageArray::kDisp, part.iImageNo, ThroughBitmap(picture, bitsPerPixel), needed);
  } else {
    doc.pictures.refuse(part.iImageNo);
  }
}

void RebuildImageBitmap(Document& doc, int16_t n) {
  doc.refreshPart(n, [&doc](PartsRec& part) { RebuildImageBitmap(doc, part); });
}

bool LoadMissingImagePicture(Document& doc, int16_t n, int printerDpi) {
  const PartsRec& part = std::as_const(doc).part(n);
  if (!doc.pictures.picture(ImageArray::kDisp, part.iImageNo).isNull()) {
    if (!OutgrownPicture(doc, part, printerDpi)) return false;
    RebuildImageBitmap(doc, n);
    return true;
  }
  LoadImageParts(doc, n, 0);
  RebuildImageBitmap(doc, n);
  return true;
}

}  // namespace qlt
