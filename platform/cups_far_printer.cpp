#include "platform/cups_far_printer.h"

#include <cups/cups.h>

#include <QSet>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "platform/cups_connection.h"
#include "platform/paper_numbers.h"

namespace qlt {

namespace {

constexpr int kIppPort = 631;

// The margins of the first entry of `database` (media-col-database) of exactly this size; none
// when it lists none.
void TakeMargins(ipp_attribute_t* database, PaperDescription& paper) {
  for (int i = 0; database != nullptr && i < ippGetCount(database); ++i) {
    ipp_t* medium = ippGetCollection(database, i);
    ipp_t* size = ippGetCollection(ippFindAttribute(medium, "media-size", IPP_TAG_BEGIN_COLLECTION), 0);
    ipp_attribute_t* x = ippFindAttribute(size, "x-dimension", IPP_TAG_INTEGER);
    ipp_attribute_t* y = ippFindAttribute(size, "y-dimension", IPP_TAG_INTEGER);
    if (x == nullptr || y == nullptr || ippGetInteger(x, 0) != paper.width || ippGetInteger(y, 0) != paper.length) {
      continue;
    }
    const auto margin = [medium](const char* name) {
      ipp_attribute_t* value = ippFindAttribute(medium, name, IPP_TAG_INTEGER);
      return value != nullptr ? std::max(0, ippGetInteger(value, 0)) : 0;
    };
    paper.left = margin("media-left-margin");
    paper.right = margin("media-right-margin");
    paper.top = margin("media-top-margin");
    paper.bottom = margin("media-bottom-margin");
    return;
  }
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

FarPrinter Described(ipp_t* response) {
  FarPrinter printer;
  printer.dpi = IppResolutionDpi(ippFindAttribute(response, "printer-resolution-default", IPP_TAG_RESOLUTION));
  for (const char* listed : {"printer-resolution-supported", "pwg-raster-document-resolution-supported"}) {
    if (printer.dpi <= 0) printer.dpi = IppResolutionDpi(ippFindAttribute(response, listed, IPP_TAG_RESOLUTION));
  }

  ipp_attribute_t* database = ippFindAttribute(response, "media-col-database", IPP_TAG_BEGIN_COLLECTION);
  ipp_attribute_t* supported = ippFindAttribute(response, "media-supported", IPP_TAG_ZERO);
  MediaNumbers numbers;
  QSet<int16_t> listed;
  bool customSizes = ListsSizeRange(database);
  for (int i = 0; supported != nullptr && i < ippGetCount(supported); ++i) {
    const char* name = ippGetString(supported, i, nullptr);
    if (name == nullptr) continue;
    if (std::strncmp(name, "custom_min_", 11) == 0 || std::strncmp(name, "custom_max_", 11) == 0) {
      customSizes = true;
      continue;
    }
    const pwg_media_t* size = pwgMediaForPWG(name);
    if (size == nullptr || size->width <= 0 || size->length <= 0) continue;
    PaperDescription paper = MediumPaper(numbers, QString::fromUtf8(name), size->width, size->length);
    if (paper.number == 0 || listed.contains(paper.number)) continue;
    listed.insert(paper.number);
    TakeMargins(database, paper);
    printer.papers.append(paper);
  }
  if (customSizes) printer.papers.append(UserSizePaper());
  if (const char* fallback = ippGetString(ippFindAttribute(response, "media-default", IPP_TAG_ZERO), 0, nullptr)) {
    if (const pwg_media_t* size = pwgMediaForPWG(fallback)) {
      printer.defaultPaper = numbers.numberFor(QString::fromUtf8(fallback), size->width, size->length);
    }
  }
  return printer;
}

}  // namespace

int IppResolutionDpi(ipp_attribute_t* attribute) {
  if (attribute == nullptr || ippGetValueTag(attribute) != IPP_TAG_RESOLUTION || ippGetCount(attribute) < 1) {
    return 0;
  }
  int y = 0;
  ipp_res_t units = IPP_RES_PER_INCH;
  const int x = ippGetResolution(attribute, 0, &y, &units);
  return units == IPP_RES_PER_CM ? static_cast<int>(std::lround(x * 2.54)) : x;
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
  ipp_t* response = nullptr;
  bool sent = false;
  connection.exchange([&] {
    sent = true;
    response = cupsDoRequest(connection.http(), request, resource.constData());
  });
  if (!sent) ippDelete(request);
  if (response != nullptr && ippGetStatusCode(response) <= IPP_STATUS_OK_EVENTS_COMPLETE) {
    answer.printer = Described(response);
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
