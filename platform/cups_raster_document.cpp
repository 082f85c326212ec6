#include "platform/cups_raster_document.h"

#include <cups/cups.h>
#include <cups/raster.h>

#include <unistd.h>

#include <QIODevice>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

// The PPD interface is marked deprecated for IPP attributes, which say nothing of a driver's
// raster page; the queue's own filters read the PPD just so.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <cups/ppd.h>
#pragma GCC diagnostic pop

#include "platform/anonymous_file.h"
#include "platform/page_shaping_ppd.h"

namespace qlt {

namespace {

constexpr double kPointsPerInch = 72;
constexpr double kMillimetresPerInch = 25.4;

// The kinds of raster line this writer makes.
enum class LineKind { kBlackDots, kBlack, kWhite, kRgb };

// A field of the header as the number the PPD put there: a driver may set an enumerated field
// to a value its type has no name for (a colour order of 4), which is read as a number, never
// as the enumeration.
template <typename Enum>
unsigned RawValue(const Enum& field) {
  static_assert(sizeof(Enum) == sizeof(unsigned));
  unsigned value = 0;
  std::memcpy(&value, &field, sizeof value);
  return value;
}

std::optional<LineKind> LineKindOf(const cups_page_header2_t& header) {
  // Only chunked colour is written; any other order, known or not, leaves the driver to the PDF.
  if (RawValue(header.cupsColorOrder) != CUPS_ORDER_CHUNKED) return std::nullopt;
  switch (RawValue(header.cupsColorSpace)) {
    case CUPS_CSPACE_K:
      if (header.cupsBitsPerColor == 1) return LineKind::kBlackDots;
      if (header.cupsBitsPerColor == 8) return LineKind::kBlack;
      return std::nullopt;
    case CUPS_CSPACE_W:
    case CUPS_CSPACE_SW:
      return header.cupsBitsPerColor == 8 ? std::optional(LineKind::kWhite) : std::nullopt;
    case CUPS_CSPACE_RGB:
    case CUPS_CSPACE_SRGB:
      return header.cupsBitsPerColor == 8 ? std::optional(LineKind::kRgb) : std::nullopt;
    default:
      return std::nullopt;
  }
}

unsigned BitsPerPixel(LineKind kind) {
  switch (kind) {
    case LineKind::kBlackDots: return 1;
    case LineKind::kRgb: return 24;
    default: return 8;
  }
}

// The halftone of a driver that prints dots only: an 8 x 8 ordered dither, whose thresholds lie
// between 2 and 254 so that black is always a dot and white never.
int Threshold(int x, int y) {
  static constexpr int kBayer[8][8] = {{0, 32, 8, 40, 2, 34, 10, 42},  {48, 16, 56, 24, 50, 18, 58, 26},
                                       {12, 44, 4, 36, 14, 46, 6, 38},  {60, 28, 52, 20, 62, 30, 54, 22},
                                       {3, 35, 11, 43, 1, 33, 9, 41},   {51, 19, 59, 27, 49, 17, 57, 25},
                                       {15, 47, 7, 39, 13, 45, 5, 37},  {63, 31, 55, 23, 61, 29, 53, 21}};
  return kBayer[y & 7][x & 7] * 4 + 2;
}

// The driver's page for the options, from its PPD; nothing when the PPD cannot be read or
// does not describe it.
std::optional<cups_page_header2_t> DriverPage(const QByteArray& ppdText, const QList<JobOption>& options) {
  // Read from a file without a name: nothing of the job is left on disk when its process dies.
  AnonymousFile ppdFile;
  if (!ppdFile.append(ppdText) || ::lseek(ppdFile.descriptor(), 0, SEEK_SET) != 0) return std::nullopt;
  const int descriptor = ::dup(ppdFile.descriptor());
  cups_file_t* file = descriptor >= 0 ? cupsFileOpenFd(descriptor, "r") : nullptr;
  if (file == nullptr) {
    if (descriptor >= 0) ::close(descriptor);
    return std::nullopt;
  }
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  ppd_file_t* ppd = ppdOpen2(file);
  cupsFileClose(file);
  if (ppd == nullptr) return std::nullopt;
  int count = 0;
  cups_option_t* marked = nullptr;
  for (const JobOption& option : options) {
    count = cupsAddOption(option.name.toUtf8().constData(), option.value.toUtf8().constData(), count, &marked);
  }
  ppdMarkDefaults(ppd);
  cupsMarkOptions(ppd, count, marked);
  cups_page_header2_t header{};
  const bool described = cupsRasterInterpretPPD(&header, ppd, count, marked, nullptr) == 0;
  cupsFreeOptions(count, marked);
  ppdClose(ppd);
#pragma GCC diagnostic pop
  if (!described) return std::nullopt;
  return header;
}

// The most dots a side of a medium can have at `dpi`.
int64_t MostDots(int dpi) {
  return static_cast<int64_t>(std::ceil(dpi * kLongestMediumMillimetres / kMillimetresPerInch));
}

// Whether the header's page, printable area and line length agree with each other and with a
// medium of at most kLongestMediumMillimetres a side: all arithmetic on them then fits.
bool WithinAMedium(const cups_page_header2_t& header, LineKind kind, int dpi) {
  const double mostPoints = kLongestMediumMillimetres / kMillimetresPerInch * kPointsPerInch;
  const double pageWidth = header.cupsPageSize[0];
  const double pageLength = header.cupsPageSize[1];
  if (!(pageWidth > 0 && pageWidth <= mostPoints && pageLength > 0 && pageLength <= mostPoints)) return false;
  for (int i = 0; i < 4; ++i) {
    const double edge = header.cupsImagingBBox[i];
    if (!(edge >= 0 && edge <= (i % 2 == 0 ? pageWidth : pageLength))) return false;
  }
  const int64_t width = header.cupsWidth;
  const int64_t height = header.cupsHeight;
  if (width <= 0 || height <= 0 || width > MostDots(dpi) || height > MostDots(dpi)) return false;
  int64_t bits = 0;
  return !__builtin_mul_overflow(width, static_cast<int64_t>(BitsPerPixel(kind)), &bits) &&
         static_cast<int64_t>(header.cupsBytesPerLine) == (bits + 7) / 8;
}

}  // namespace

bool PpdTakesCupsRaster(const QByteArray& ppd) {
  for (const QByteArray& line : ppd.split('\n')) {
    const QByteArray trimmed = line.trimmed();
    if (!trimmed.startsWith("*cupsFilter:") && !trimmed.startsWith("*cupsFilter2:")) continue;
    const qsizetype quote = trimmed.indexOf('"');
    if (quote >= 0 && trimmed.mid(quote + 1).startsWith(QByteArray(kCupsRasterFormat) + ' ')) return true;
  }
  return false;
}

int LandscapeTurn(const QByteArray& ppd) {
  for (const QByteArray& line : ppd.split('\n')) {
    const QByteArray trimmed = line.trimmed();
    if (trimmed.startsWith("*LandscapeOrientation:")) return trimmed.contains("Minus90") ? 90 : -90;
  }
  return -90;
}

struct CupsRasterDocument::Stream {
  cups_page_header2_t header{};
  LineKind kind = LineKind::kBlackDots;
  // The corner of the driver's printable area on the paper, in dots; the page's dots, within a
  // medium's (WithinAMedium), so that sums of them fit.
  int64_t left = 0;
  int64_t top = 0;
  int64_t width = 0;
  int64_t height = 0;
  QIODevice* output = nullptr;
  cups_raster_t* raster = nullptr;
  std::vector<unsigned char> line;

  ~Stream() {
    if (raster != nullptr) cupsRasterClose(raster);
  }

  static ssize_t write(void* context, unsigned char* bytes, size_t length) {
    return static_cast<ssize_t>(static_cast<Stream*>(context)->output->write(reinterpret_cast<const char*>(bytes),
                                                                              static_cast<qint64>(length)));
  }

  // Row y of the driver's page from the paper's raster `page` (RGB32).
  void fillLine(const QImage& page, int64_t y) {
    std::fill(line.begin(), line.end(), kind == LineKind::kBlackDots || kind == LineKind::kBlack ? 0 : 0xFF);
    const int64_t paperY = top + y;
    if (paperY < 0 || paperY >= page.height()) return;
    // The part of the row that lies on the paper, x counted on the driver's row.
    const auto* row = reinterpret_cast<const QRgb*>(page.constScanLine(static_cast<int>(paperY)));
    const int64_t first = std::max<int64_t>(0, -left);
    const int64_t end = std::min<int64_t>(width, page.width() - left);
    const QRgb* at = row + left;  // the paper's pixel under the driver's dot x is at[x]
    unsigned char* out = line.data();
    switch (kind) {
      case LineKind::kBlackDots:
        for (int64_t x = first; x < end; ++x) {
          // Labels are mostly white and black: only what lies between is halftoned.
          const QRgb pixel = at[x] | 0xFF000000u;
          if (pixel == 0xFFFFFFFFu) continue;
          if (pixel == 0xFF000000u || qGray(pixel) < Threshold(static_cast<int>((left + x) & 7), static_cast<int>(paperY & 7))) {
            out[x >> 3] |= static_cast<unsigned char>(0x80 >> (x & 7));
          }
        }
        break;
      case LineKind::kBlack:
        for (int64_t x = first; x < end; ++x) out[x] = static_cast<unsigned char>(255 - qGray(at[x]));
        break;
      case LineKind::kWhite:
        for (int64_t x = first; x < end; ++x) out[x] = static_cast<unsigned char>(qGray(at[x]));
        break;
      case LineKind::kRgb:
        for (int64_t x = first; x < end; ++x) {
          out[3 * x] = static_cast<unsigned char>(qRed(at[x]));
          out[3 * x + 1] = static_cast<unsigned char>(qGreen(at[x]));
          out[3 * x + 2] = static_cast<unsigned char>(qBlue(at[x]));
        }
        break;
    }
  }
};

CupsRasterDocument::CupsRasterDocument(QIODevice* output, const QByteArray& ppd, const QList<JobOption>& options,
                                       int dpi, int turn, const QString& queue)
    : turn_(turn) {
  const PageShapingDriver driver = PageShapingPpd(ppd);
  if (QString refusal = PageShapingDriverRefusal(driver, queue); !refusal.isEmpty()) {
    error_ = std::move(refusal);
    return;
  }
  const std::optional<cups_page_header2_t> header = DriverPage(driver.ppd, options);
  if (!header || dpi <= 0) return;
  const std::optional<LineKind> kind = LineKindOf(*header);
  const auto resolution = static_cast<unsigned>(dpi);
  if (!kind || header->HWResolution[0] != resolution || header->HWResolution[1] != resolution) return;
  if (!WithinAMedium(*header, *kind, dpi)) {
    error_ = QStringLiteral("The driver of the printer \"%1\" describes a page of %2 x %3 points, larger than any "
                            "label medium (%4 mm a side at most).")
                 .arg(queue)
                 .arg(static_cast<double>(header->cupsPageSize[0]))
                 .arg(static_cast<double>(header->cupsPageSize[1]))
                 .arg(kLongestMediumMillimetres);
    return;
  }
  auto stream = std::make_unique<Stream>();
  stream->header = *header;
  stream->kind = *kind;
  const double dotsPerPoint = dpi / kPointsPerInch;
  stream->left = std::llround(header->cupsImagingBBox[0] * dotsPerPoint);
  stream->top = std::llround((header->cupsPageSize[1] - header->cupsImagingBBox[3]) * dotsPerPoint);
  stream->width = header->cupsWidth;
  stream->height = header->cupsHeight;
  stream->line.resize(header->cupsBytesPerLine);
  stream->output = output;
  // Through the output's buffer: the library writes each row on its own.
  stream->raster = cupsRasterOpenIO(&Stream::write, stream.get(), CUPS_RASTER_WRITE_COMPRESSED);
  if (stream->raster == nullptr) {
    error_ = QStringLiteral("The raster of the print job could not be started.");
    return;
  }
  stream_ = std::move(stream);
}

CupsRasterDocument::~CupsRasterDocument() { discard(); }

bool CupsRasterDocument::isUsable() const { return stream_ != nullptr; }

QSize CupsRasterDocument::driverPage() const {
  return stream_ ? QSize(static_cast<int>(stream_->width), static_cast<int>(stream_->height)) : QSize();
}

bool CupsRasterDocument::addPage(const QImage& page) {
  if (!stream_ || !error_.isEmpty()) return false;
  // A page printed across the medium is turned onto it as the queue's own filters turn one.
  const QImage turned = turn_ == 0 ? page : page.transformed(QTransform().rotate(turn_));
  const QImage rgb = turned.format() == QImage::Format_RGB32 ? turned : turned.convertToFormat(QImage::Format_RGB32);
  Stream& out = *stream_;
  bool written = cupsRasterWriteHeader2(out.raster, &out.header) != 0;
  for (int64_t y = 0; written && y < out.height; ++y) {
    out.fillLine(rgb, y);
    written = cupsRasterWritePixels(out.raster, out.line.data(), out.header.cupsBytesPerLine) ==
              out.header.cupsBytesPerLine;
  }
  if (!written) {
    // Why the output refused it is the output's to tell.
    error_ = QStringLiteral("The raster of the print job could not be written.");
    return false;
  }
  ++pages_;
  return true;
}

bool CupsRasterDocument::commit() {
  if (!stream_ || !error_.isEmpty()) return false;
  cupsRasterClose(stream_->raster);
  stream_->raster = nullptr;
  stream_.reset();
  return true;
}

void CupsRasterDocument::discard() { stream_.reset(); }

}  // namespace qlt
