#pragma once
// What a printer a queue forwards to answers when asked for its attributes, scripted: as many
// media as a test, a fuzz seed or a benchmark wants, a media database of any length and any
// resolution, as a hostile printer may answer.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include <cups/ipp.h>

namespace qlt::test {

// Distinct keywords of a flooding answer: more than an answer may hold.
inline constexpr int kFloodKeywords = 60000;

struct FarAnswerScript {
  int mediaNames = 3;  // media-supported: label sizes of their own, each named by the PWG
  // media-col-database entries (with 1 mm margins): sizes nothing lists, then the listed sizes
  // (as many as fit); -1: one per name.
  int databaseEntries = -1;
  std::optional<int> dpi = 203;  // printer-resolution-default, per inch; nothing: none named
  bool dotsPerCentimetre = false;  // the resolution given per centimetre (dpi then per cm)
  bool sizeRange = false;          // a custom size range: it takes sizes of its own
  QStringList moreMedia;           // media-supported names listed after the scripted ones
  // Distinct keywords ("flood-0000000", ...) of an attribute of their own, as a hostile printer
  // floods them; written as bytes, not through the library, which would take minutes to.
  int floodKeywords = 0;
  // Collections, each nested this deep (a collection in a collection ...), of an attribute of
  // their own, as a hostile printer nests them: written as bytes too, as the library writes them
  // by calling itself once a level. Left open (`nestingClosed` false), the answer breaks off
  // after the innermost one begins, in a fraction of the bytes.
  int nestedCollections = 0;
  int nestingDepth = 0;
  bool nestingClosed = true;
};

// The medium the script lists `index`-th (from 0): its PWG name and size (hundredths of a mm).
struct ScriptedMedium {
  QString name;
  int width = 0;
  int length = 0;
};
ScriptedMedium ScriptedMediumAt(int index);

// Adds the printer attributes of the script to `response` (an answer whose header is set).
void AddFarPrinterAttributes(ipp_t* response, const FarAnswerScript& script);

// The whole answer to a Get-Printer-Attributes request, as the IPP message a printer sends.
QByteArray FarPrinterAnswerBytes(const FarAnswerScript& script);

// `ipp` (an IPP message) as an HTTP answer of success, announced as `announced` bytes long (-1:
// as long as it is).
QByteArray HttpIppAnswer(const QByteArray& ipp, qsizetype announced = -1);

}  // namespace qlt::test
