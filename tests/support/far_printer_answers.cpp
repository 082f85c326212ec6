#include "tests/support/far_printer_answers.h"

#include <algorithm>
#include <cstring>

namespace qlt::test {

namespace {

constexpr int kMargin = 100;  // hundredths of a millimetre

void AddDatabaseEntry(ipp_attribute_t*& database, ipp_t* response, int width, int length) {
  ipp_t* size = ippNew();
  ippAddInteger(size, IPP_TAG_ZERO, IPP_TAG_INTEGER, "x-dimension", width);
  ippAddInteger(size, IPP_TAG_ZERO, IPP_TAG_INTEGER, "y-dimension", length);
  ipp_t* medium = ippNew();
  ippAddCollection(medium, IPP_TAG_ZERO, "media-size", size);
  for (const char* margin : {"media-bottom-margin", "media-left-margin", "media-right-margin", "media-top-margin"}) {
    ippAddInteger(medium, IPP_TAG_ZERO, IPP_TAG_INTEGER, margin, kMargin);
  }
  if (database == nullptr) {
    database = ippAddCollection(response, IPP_TAG_PRINTER, "media-col-database", medium);
  } else {
    ippSetCollection(response, &database, ippGetCount(database), medium);
  }
  ippDelete(medium);
  ippDelete(size);
}

// Writes into a byte array, as ippWriteIO asks.
ssize_t Append(void* context, ipp_uchar_t* bytes, size_t length) {
  static_cast<QByteArray*>(context)->append(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(length));
  return static_cast<ssize_t>(length);
}

// An attribute of `keywords` distinct keyword values as an IPP message holds it: the first value
// with its name, the others with an empty one.
QByteArray FloodBytes(int keywords) {
  constexpr char kKeywordTag = 0x44;
  QByteArray bytes;
  const auto field = [&bytes](const QByteArray& text) {
    bytes.append(static_cast<char>(text.size() >> 8)).append(static_cast<char>(text.size() & 0xff)).append(text);
  };
  for (int i = 0; i < keywords; ++i) {
    bytes.append(kKeywordTag);
    field(i == 0 ? QByteArrayLiteral("printer-flood") : QByteArray());
    field(QByteArrayLiteral("flood-") + QByteArray::number(i).rightJustified(7, '0'));
  }
  return bytes;
}

}  // namespace

ScriptedMedium ScriptedMediumAt(int index) {
  // Labels from 20 x 10 mm up, 0.5 mm apart across and 1 mm apart along: every one its own size.
  ScriptedMedium medium;
  medium.width = 2000 + (index % 400) * 50;
  medium.length = 1000 + (index / 400) * 100;
  medium.name = QStringLiteral("custom_label%1_%2x%3mm")
                    .arg(index)
                    .arg(medium.width / 100.0, 0, 'f', 2)
                    .arg(medium.length / 100.0, 0, 'f', 2);
  return medium;
}

void AddFarPrinterAttributes(ipp_t* response, const FarAnswerScript& script) {
  if (script.mediaNames > 0) {
    ipp_attribute_t* names = nullptr;
    for (int i = 0; i < script.mediaNames; ++i) {
      const QByteArray name = ScriptedMediumAt(i).name.toUtf8();
      if (names == nullptr) {
        names = ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_KEYWORD, "media-supported", nullptr, name.constData());
      } else {
        ippSetString(response, &names, ippGetCount(names), name.constData());
      }
    }
    for (const QString& more : script.moreMedia) {
      ippSetString(response, &names, ippGetCount(names), more.toUtf8().constData());
    }
    if (script.sizeRange) {
      ippSetString(response, &names, ippGetCount(names), "custom_min_10x10mm");
      ippSetString(response, &names, ippGetCount(names), "custom_max_100x1000mm");
    }
    const QByteArray fallback = ScriptedMediumAt(0).name.toUtf8();
    ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_KEYWORD, "media-default", nullptr, fallback.constData());
  }
  // Sizes nothing lists first, then the listed ones: a medium looked for entry by entry is found
  // last.
  const int entries = script.databaseEntries < 0 ? script.mediaNames : script.databaseEntries;
  const int listed = std::min(entries, script.mediaNames);
  ipp_attribute_t* database = nullptr;
  for (int i = 0; i < entries - listed; ++i) {
    const ScriptedMedium medium = ScriptedMediumAt(script.mediaNames + i);
    AddDatabaseEntry(database, response, medium.width, medium.length + 7);
  }
  for (int i = 0; i < listed; ++i) {
    const ScriptedMedium medium = ScriptedMediumAt(i);
    AddDatabaseEntry(database, response, medium.width, medium.length);
  }
  if (script.dpi) {
    const ipp_res_t units = script.dotsPerCentimetre ? IPP_RES_PER_CM : IPP_RES_PER_INCH;
    ippAddResolution(response, IPP_TAG_PRINTER, "printer-resolution-default", units, *script.dpi, *script.dpi);
    ippAddResolution(response, IPP_TAG_PRINTER, "printer-resolution-supported", units, *script.dpi, *script.dpi);
  }
}

QByteArray FarPrinterAnswerBytes(const FarAnswerScript& script) {
  ipp_t* response = ippNew();
  ippSetVersion(response, 2, 0);
  ippSetStatusCode(response, IPP_STATUS_OK);
  ippSetRequestId(response, 1);
  ippAddString(response, IPP_TAG_OPERATION, IPP_TAG_CHARSET, "attributes-charset", nullptr, "utf-8");
  ippAddString(response, IPP_TAG_OPERATION, IPP_TAG_LANGUAGE, "attributes-natural-language", nullptr, "en");
  AddFarPrinterAttributes(response, script);
  QByteArray bytes;
  ippSetState(response, IPP_STATE_IDLE);
  const ipp_state_t state = ippWriteIO(&bytes, &Append, 1, nullptr, response);
  ippDelete(response);
  if (state != IPP_STATE_DATA) return {};
  // The flood goes in before the end of the attributes, the message's last byte.
  bytes.insert(bytes.size() - 1, FloodBytes(script.floodKeywords));
  return bytes;
}

QByteArray HttpIppAnswer(const QByteArray& body) {
  return QByteArrayLiteral("HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: ") +
         QByteArray::number(body.size()) + QByteArrayLiteral("\r\n\r\n") + body;
}

}  // namespace qlt::test
