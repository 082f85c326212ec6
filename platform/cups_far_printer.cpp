#include "platform/cups_far_printer.h"

#include <cups/cups.h>

#include <QHash>
#include <QPair>
#include <QSet>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <iterator>

#include "platform/cups_connection.h"
#include "platform/media_size_bounds.h"
#include "platform/paper_numbers.h"

namespace qlt {

namespace {

constexpr int kIppPort = 631;

struct Margins {
  int32_t left = 0;
  int32_t right = 0;
  int32_t top = 0;
  int32_t bottom = 0;
};

// The margins of each size the database (media-col-database) lists, from its first entry of
// that size: one walk over the database, however many media are then looked up in it.
QHash<QPair<int, int>, Margins> MarginsBySize(ipp_attribute_t* database) {
  QHash<QPair<int, int>, Margins> margins;
  for (int i = 0; database != nullptr && i < ippGetCount(database); ++i) {
    ipp_t* medium = ippGetCollection(database, i);
    ipp_t* size = ippGetCollection(ippFindAttribute(medium, "media-size", IPP_TAG_BEGIN_COLLECTION), 0);
    ipp_attribute_t* x = ippFindAttribute(size, "x-dimension", IPP_TAG_INTEGER);
    ipp_attribute_t* y = ippFindAttribute(size, "y-dimension", IPP_TAG_INTEGER);
    if (x == nullptr || y == nullptr) continue;
    const QPair<int, int> key(ippGetInteger(x, 0), ippGetInteger(y, 0));
    if (margins.contains(key)) continue;
    const auto margin = [medium](const char* name) {
      ipp_attribute_t* value = ippFindAttribute(medium, name, IPP_TAG_INTEGER);
      return value != nullptr ? std::max(0, ippGetInteger(value, 0)) : 0;
    };
    margins.insert(key, Margins{margin("media-left-margin"), margin("media-right-margin"), margin("media-top-margin"),
                                margin("media-bottom-margin")});
  }
  return margins;
}

// Whether `database` holds a range of sizes: the printer takes sizes of its own.
bool ListsSizeRange(ipp_attribute_t* database) {
  for (int i = 0; database != nullptr && i < ippGetCount(database); ++i) {
    ipp_t* size = ippGetCollection(ippFindAttribute(ippGetCollection(database, i), "media-size",
                                                    IPP_TAG_BEGIN_COLLECTION), 0);
    if (ippFindAttribute(size, "x-dimension", IPP_TAG_RANGE) != nullptr) return true;
  }
  return false;
}

// The printer's resolution as it names it first (its default, else the first it supports),
// taken when it lies within the resolutions a job is drawn at.
void TakeResolution(ipp_t* response, const QString& uri, FarPrinter& printer) {
  int named = 0;
  for (const char* listed : {"printer-resolution-default", "printer-resolution-supported",
                             "pwg-raster-document-resolution-supported"}) {
    if (named <= 0) named = IppResolutionDpi(ippFindAttribute(response, listed, IPP_TAG_RESOLUTION));
  }
  if (named <= 0) return;
  if (UsablePrintDpi(named)) {
    printer.dpi = named;
    return;
  }
  printer.dpiProblem = QStringLiteral("The printer %1 answers a resolution of %2 dpi, outside %3 to %4 dpi.")
                           .arg(uri)
                           .arg(named)
                           .arg(kLowestPrintDpi)
                           .arg(kHighestPrintDpi);
}

}  // namespace

int IppResolutionDpi(ipp_attribute_t* attribute) {
  if (attribute == nullptr || ippGetValueTag(attribute) != IPP_TAG_RESOLUTION || ippGetCount(attribute) < 1) {
    return 0;
  }
  int y = 0;
  ipp_res_t units = IPP_RES_PER_INCH;
  const int x = ippGetResolution(attribute, 0, &y, &units);
  // libcups stores the units byte as the peer sent it, which may be no unit at all: read it as a
  // number, since reading a stray value as the enumeration is undefined.
  static_assert(sizeof(ipp_res_t) <= sizeof(int));
  int unitsNumber = 0;
  std::memcpy(&unitsNumber, &units, sizeof units);
  if (unitsNumber == IPP_RES_PER_INCH) return x;
  if (unitsNumber != IPP_RES_PER_CM) return 0;
  // Per centimetre, as a whole number of dots per inch that an int holds.
  return static_cast<int>(std::clamp(std::round(x * 2.54), double{INT_MIN}, double{INT_MAX}));
}

FarPrinter DescribeFarPrinter(ipp_t* response, const QString& uri) {
  FarPrinter printer;
  TakeResolution(response, uri, printer);

  ipp_attribute_t* database = ippFindAttribute(response, "media-col-database", IPP_TAG_BEGIN_COLLECTION);
  ipp_attribute_t* supported = ippFindAttribute(response, "media-supported", IPP_TAG_ZERO);
  const QHash<QPair<int, int>, Margins> margins = MarginsBySize(database);
  MediaNumbers numbers;
  QSet<int16_t> listed;
  bool customSizes = ListsSizeRange(database);
  LeftOutMedia leftOut(QStringLiteral("The printer %1").arg(uri));
  for (int i = 0; supported != nullptr && i < ippGetCount(supported); ++i) {
    const char* name = ippGetString(supported, i, nullptr);
    if (name == nullptr || std::strlen(name) > std::size_t{kLongestMediaName}) continue;
    if (std::strncmp(name, "custom_min_", 11) == 0 || std::strncmp(name, "custom_max_", 11) == 0) {
      customSizes = true;
      continue;
    }
    // The first media it lists are all a paper list shows; the rest are only looked through for
    // the size range that says it takes sizes of its own.
    if (printer.papers.size() == kMostMediaOfAPrinter) continue;
    const pwg_media_t* size = pwgMediaForPWG(name);
    if (size == nullptr || !leftOut.taken(QString::fromUtf8(name), size->width, size->length)) continue;
    const auto margin = margins.constFind({size->width, size->length});
    // A size the database does not describe is taken as printed to its edges, as one it lists
    // without margins.
    const Margins edges = margin != margins.cend() ? *margin : Margins{};
    const bool borderless = edges.left == 0 && edges.right == 0 && edges.top == 0 && edges.bottom == 0;
    PaperDescription paper = MediumPaper(numbers, QString::fromUtf8(name), size->width, size->length,
                                         margin != margins.cend() ? std::optional(borderless) : std::nullopt);
    if (paper.number == 0 || listed.contains(paper.number)) continue;
    listed.insert(paper.number);
    paper.left = edges.left;
    paper.right = edges.right;
    paper.top = edges.top;
    paper.bottom = edges.bottom;
    printer.papers.append(paper);
  }
  if (customSizes) printer.papers.append(UserSizePaper());
  printer.mediaProblem = leftOut.told();
  if (const char* fallback = ippGetString(ippFindAttribute(response, "media-default", IPP_TAG_ZERO), 0, nullptr)) {
    const QString name = QString::fromUtf8(fallback);
    for (const PaperDescription& paper : printer.papers) {
      if (paper.mediaName == name) printer.defaultPaper = paper.number;
    }
  }
  return printer;
}

std::optional<FarPrinterAddress> ForwardsTo(const QString& deviceUri) {
  char scheme[32];
  char user[256];
  char host[256];
  char resource[1024];
  int port = 0;
  const QByteArray uri = deviceUri.toUtf8();
  if (httpSeparateURI(HTTP_URI_CODING_ALL, uri.constData(), scheme, sizeof scheme, user, sizeof user, host,
                      sizeof host, &port, resource, sizeof resource) < HTTP_URI_STATUS_OK) {
    return std::nullopt;
  }
  const bool encrypted = std::strcmp(scheme, "ipps") == 0;
  if (!encrypted && std::strcmp(scheme, "ipp") != 0) return std::nullopt;
  FarPrinterAddress address;
  address.host = QString::fromUtf8(host);
  address.port = port > 0 ? port : kIppPort;
  address.encrypted = encrypted;
  // The queue's own options ("?waitjob=false") are for its backend, not the printer's address.
  address.resource = QString::fromUtf8(resource).section(u'?', 0, 0);
  if (address.host.isEmpty() || address.resource.isEmpty()) return std::nullopt;
  char assembled[HTTP_MAX_URI];
  if (httpAssembleURI(HTTP_URI_CODING_ALL, assembled, sizeof assembled, scheme, nullptr, host, address.port,
                      address.resource.toUtf8().constData()) < HTTP_URI_STATUS_OK) {
    return std::nullopt;
  }
  address.uri = QString::fromUtf8(assembled);
  return address;
}

FarPrinterAnswer AskFarPrinter(const FarPrinterAddress& address) {
  FarPrinterAnswer answer;
  const QString asked = QStringLiteral("for the resolution of the printer %1").arg(address.uri);
  CupsConnection connection(address.host, address.port, address.encrypted);
  if (connection.http() == nullptr) {
    answer.failure = connection.failure(asked);
    return answer;
  }
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  const QByteArray uri = address.uri.toUtf8();
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  static const char* const kAsked[] = {"media-col-database",
                                       "media-default",
                                       "media-supported",
                                       "printer-resolution-default",
                                       "printer-resolution-supported",
                                       "pwg-raster-document-resolution-supported"};
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                static_cast<int>(std::size(kAsked)), nullptr, kAsked);
  const QByteArray resource = address.resource.toUtf8();
  // The answer is read and parsed within bounds (CupsConnection::receive), not as the library
  // would read it.
  http_status_t sent = HTTP_STATUS_ERROR;
  const bool exchanged = connection.exchange(
      [&] { sent = cupsSendRequest(connection.http(), request, resource.constData(), ippLength(request)); });
  ippDelete(request);
  ipp_t* response = exchanged ? connection.receive(sent) : nullptr;
  if (response != nullptr && ippGetStatusCode(response) <= IPP_STATUS_OK_EVENTS_COMPLETE) {
    answer.printer = DescribeFarPrinter(response, address.uri);
  } else {
    answer.failure = connection.failure(asked);
    if (answer.failure.isEmpty()) {
      answer.failure = QStringLiteral("The printer %1 did not say what it prints at: %2")
                           .arg(address.uri, connection.lastMessage());
    }
  }
  ippDelete(response);
  return answer;
}

}  // namespace qlt
