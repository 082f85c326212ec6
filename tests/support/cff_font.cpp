/*
 * Builds an OpenType font with CFF outlines byte by byte from a list of glyphs, and makes the test
 * outlines it is fed. MakeCffFont derives the PostScript name and glyph metrics, has one function
 * build each table, lays the tables out in tag order behind a table directory, and finally patches
 * the head table's checksum adjustment over the whole file. CffTable turns each outline into
 * contours of relative strokes with ContoursOf, so a contour repeated at another position yields
 * the same bytes and is stored once as a global subroutine. Glyph 0 is an empty glyph, so
 * glyphs[g] is glyph g + 1 in every table.
 */
#include "tests/support/cff_font.h"

#include <QRect>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

namespace qlt::test {

namespace {

constexpr int kUnitsPerEm = 1000;
constexpr int kAscent = 800;
constexpr int kDescent = -200;

// Put16 and Put32 write big-endian and keep only the low bits, so a negative value such as
// kDescent (-200) is written as its two's complement, 0xFF38.
void Put8(QByteArray& out, int value) { out.append(static_cast<char>(value & 0xFF)); }
void Put16(QByteArray& out, int value) {
  Put8(out, value >> 8);
  Put8(out, value);
}
void Put32(QByteArray& out, quint32 value) {
  Put16(out, static_cast<int>(value >> 16));
  Put16(out, static_cast<int>(value & 0xFFFF));
}

// --- The CFF table -------------------------------------------------------------------------

// A number of a charstring: a whole number in the shortest form, any other as 16.16.
void PutCharstringNumber(QByteArray& out, double value) {
  // Worked values: 5 becomes the byte 144; 500 is 392 past 108, written as 248 and 136; -300 is
  // written as 251 and 192; 0.5 is not whole, so it takes 255 and then the fixed value 32768.
  const double whole = std::round(value);
  if (whole != value || std::abs(whole) > 32767) {
    Put8(out, 255);
    Put32(out, static_cast<quint32>(static_cast<qint32>(std::lround(value * 65536))));
    return;
  }
  const int v = static_cast<int>(whole);
  if (v >= -107 && v <= 107) {
    Put8(out, v + 139);
  } else if (v >= 108 && v <= 1131) {
    Put8(out, (v - 108) / 256 + 247);
    Put8(out, (v - 108) % 256);
  } else if (v >= -1131 && v <= -108) {
    Put8(out, (-v - 108) / 256 + 251);
    Put8(out, (-v - 108) % 256);
  } else {
    // Whole values from 1132 up to 32767 in size take the three-byte form, 28 followed by a 16-bit
    // value.
    Put8(out, 28);
    Put16(out, v);
  }
}

// A number of a DICT in five bytes, so that offsets can be set once the layout is known.
void PutDictNumber(QByteArray& out, int value) {
  Put8(out, 29);
  Put32(out, static_cast<quint32>(value));
}

// Writes a CFF INDEX: the count, then offsets of four bytes each counted from 1 (the byte before
// the data), one after each item, then the items themselves. Two items of 3 and 5 bytes give the
// offsets 1, 4 and 9. An empty list is just a count of zero, with no offset size and no offsets.
QByteArray Index(const std::vector<QByteArray>& items) {
  QByteArray out;
  Put16(out, static_cast<int>(items.size()));
  if (items.empty()) return out;
  Put8(out, 4);
  quint32 offset = 1;
  Put32(out, offset);
  for (const QByteArray& item : items) {
    offset += static_cast<quint32>(item.size());
    Put32(out, offset);
  }
  for (const QByteArray& item : items) out.append(item);
  return out;
}

enum Operator { kRlineto = 5, kRrcurveto = 8, kReturn = 11, kEndchar = 14, kRmoveto = 21, kCallgsubr = 29 };

// A contour after its move: its lines and curves from the point before each, and where it ends.
struct Contour {
  QPointF start;
  QPointF end;
  QByteArray strokes;
};

// Walks the path's elements, keeping the last point in at; every stroke is written relative to it,
// so a contour's bytes do not depend on where the contour lies. A move starts a new contour with
// empty strokes, and elements before any move are dropped.
std::vector<Contour> ContoursOf(const QPainterPath& path) {
  std::vector<Contour> contours;
  QPointF at;
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element element = path.elementAt(i);
    const QPointF point(element);
    if (element.type == QPainterPath::MoveToElement) {
      contours.push_back({point, point, {}});
      at = point;
      continue;
    }
    if (contours.empty()) continue;
    Contour& contour = contours.back();
    if (element.type == QPainterPath::LineToElement) {
      // The closing line is the font's own.
      const bool closing = point == contour.start && (i + 1 == path.elementCount() ||
                                                      path.elementAt(i + 1).type == QPainterPath::MoveToElement);
      if (closing) continue;
      PutCharstringNumber(contour.strokes, point.x() - at.x());
      PutCharstringNumber(contour.strokes, point.y() - at.y());
      Put8(contour.strokes, kRlineto);
    } else if (element.type == QPainterPath::CurveToElement && i + 2 < path.elementCount()) {
      for (const QPointF next : {point, QPointF(path.elementAt(i + 1)), QPointF(path.elementAt(i + 2))}) {
        PutCharstringNumber(contour.strokes, next.x() - at.x());
        PutCharstringNumber(contour.strokes, next.y() - at.y());
        at = next;
      }
      Put8(contour.strokes, kRrcurveto);
      contour.end = at;
      i += 2;
      continue;
    }
    // After a line, at and the contour's end move to its point. A closing line dropped above
    // leaves them on the point before it, and CffTable measures the next contour's move from
    // there.
    at = point;
    contour.end = at;
  }
  return contours;
}

QByteArray CffTable(const QString& postScriptName, const std::vector<CffGlyph>& glyphs) {
  // Contours drawn more than once go to the global subroutines.
  std::map<QByteArray, int> uses;
  std::vector<std::vector<Contour>> outlines;
  for (const CffGlyph& glyph : glyphs) {
    outlines.push_back(ContoursOf(glyph.outline));
    // Counts are keyed by the stroke bytes alone, so the same contour shape in two places, in one
    // glyph or in two, counts twice; the equal bands of WavyBands share one key.
    for (const Contour& contour : outlines.back()) ++uses[contour.strokes];
  }
  std::map<QByteArray, int> subroutine;
  std::vector<QByteArray> subroutines;
  // std::map iterates in the byte order of the strokes, which fixes each shared contour's
  // subroutine number. Each subroutine ends with return, so the charstring resumes after the call.
  for (const auto& [strokes, count] : uses) {
    if (count < 2) continue;
    subroutine[strokes] = static_cast<int>(subroutines.size());
    subroutines.push_back(strokes + QByteArray(1, static_cast<char>(kReturn)));
  }
  // Fewer than 1,240 subroutines are called by their number less 107.
  constexpr int kBias = 107;

  std::vector<QByteArray> charstrings;
  // Glyph 0 is a width of 0 and endchar alone: an empty glyph ahead of the caller's glyphs.
  QByteArray empty;
  PutCharstringNumber(empty, 0);
  Put8(empty, kEndchar);
  charstrings.push_back(empty);
  for (std::size_t g = 0; g < glyphs.size(); ++g) {
    QByteArray charstring;
    PutCharstringNumber(charstring, glyphs[g].advance);  // its width, before the first move
    QPointF at;
    // Each move is relative to where the previous contour ended, or to the origin for the first
    // contour, because the strokes themselves are relative and the current point carries over from
    // one contour to the next.
    for (const Contour& contour : outlines[g]) {
      PutCharstringNumber(charstring, contour.start.x() - at.x());
      PutCharstringNumber(charstring, contour.start.y() - at.y());
      Put8(charstring, kRmoveto);
      const auto stored = subroutine.find(contour.strokes);
      if (stored != subroutine.end()) {
        // The operand is the subroutine's number less the bias; the reader adds the bias back, so
        // subroutine 0 is called with -107.
        PutCharstringNumber(charstring, stored->second - kBias);
        Put8(charstring, kCallgsubr);
      } else {
        charstring.append(contour.strokes);
      }
      at = contour.end;
    }
    Put8(charstring, kEndchar);
    charstrings.push_back(charstring);
  }

  // The private DICT: default and nominal widths 0.
  QByteArray privateDict;
  // PutCharstringNumber's one-byte form for small whole numbers (0 as 139) is also the DICT form,
  // so it serves here too.
  PutCharstringNumber(privateDict, 0);
  Put8(privateDict, 20);
  PutCharstringNumber(privateDict, 0);
  Put8(privateDict, 21);

  const QByteArray header("\x01\x00\x04\x04", 4);
  // The Name INDEX holds this one font's PostScript name. The String INDEX is empty because no
  // DICT refers to a custom string.
  const QByteArray names = Index({postScriptName.toLatin1()});
  const QByteArray strings = Index({});
  const QByteArray globalSubroutines = Index(subroutines);
  const QByteArray charstringIndex = Index(charstrings);
  // The top DICT: where the charstrings and the private DICT lie. Its size does not depend on
  // the offsets it holds.
  const auto topDict = [&](int charstringsAt, int privateAt) {
    QByteArray dict;
    PutDictNumber(dict, charstringsAt);
    Put8(dict, 17);
    PutDictNumber(dict, static_cast<int>(privateDict.size()));
    PutDictNumber(dict, privateAt);
    Put8(dict, 18);
    return dict;
  };
  // Measured with offsets of zero. Every DICT number takes five bytes, so the real Top DICT INDEX
  // is the same size and the offsets computed from this size hold.
  const int topSize = static_cast<int>(Index({topDict(0, 0)}).size());
  // Offsets count from the CFF table's first byte. The charstrings follow the header and the Name,
  // Top DICT, String and Global Subr INDEXes in that order, and the private DICT follows the
  // charstrings, matching the concatenation below.
  const int charstringsAt = static_cast<int>(header.size() + names.size() + topSize + strings.size() +
                                             globalSubroutines.size());
  const int privateAt = charstringsAt + static_cast<int>(charstringIndex.size());
  return header + names + Index({topDict(charstringsAt, privateAt)}) + strings + globalSubroutines +
         charstringIndex + privateDict;
}

// --- The other tables ----------------------------------------------------------------------

// The box is y up: its top is the glyphs' lowest point.
QByteArray Head(const QRect& box) {
  QByteArray head;
  Put32(head, 0x00010000);
  Put32(head, 0x00010000);
  Put32(head, 0);  // checksum adjustment, set once the file is put together
  Put32(head, 0x5F0F3CF5);
  Put16(head, 0x0003);
  Put16(head, kUnitsPerEm);
  for (int i = 0; i < 4; ++i) Put32(head, 0);
  Put16(head, box.left());
  Put16(head, box.top());
  Put16(head, box.right());
  Put16(head, box.bottom());
  Put16(head, 0);  // regular
  Put16(head, 8);
  Put16(head, 2);
  Put16(head, 0);
  Put16(head, 0);
  return head;
}

// Every glyph has its own full metric in hmtx, so the last field, the metric count, is the glyph
// count including glyph 0. The widest advance stands for both the largest advance and the largest
// extent.
QByteArray Hhea(int glyphCount, int widest) {
  QByteArray hhea;
  Put32(hhea, 0x00010000);
  Put16(hhea, kAscent);
  Put16(hhea, kDescent);
  Put16(hhea, 0);
  Put16(hhea, widest);
  Put16(hhea, 0);
  Put16(hhea, 0);
  Put16(hhea, widest);
  Put16(hhea, 1);
  Put16(hhea, 0);
  Put16(hhea, 0);
  for (int i = 0; i < 4; ++i) Put16(hhea, 0);
  Put16(hhea, 0);
  Put16(hhea, glyphCount);
  return hhea;
}

// first and last are the lowest and highest characters mapped, as MakeCffFont gathers them.
QByteArray Os2(QChar first, QChar last) {
  QByteArray os2;
  Put16(os2, 4);
  Put16(os2, 500);  // average width
  Put16(os2, 400);  // weight
  Put16(os2, 5);    // width
  Put16(os2, 0);    // embedding allowed
  for (int i = 0; i < 10; ++i) Put16(os2, 0);  // sub- and superscripts, strikeout
  Put16(os2, 0);
  for (int i = 0; i < 10; ++i) Put8(os2, 0);  // PANOSE
  for (int i = 0; i < 4; ++i) Put32(os2, 0);
  os2.append("QLLT");
  Put16(os2, 0x0040);  // regular
  Put16(os2, first.unicode());
  Put16(os2, last.unicode());
  Put16(os2, kAscent);
  Put16(os2, kDescent);
  Put16(os2, 0);
  Put16(os2, kAscent);
  Put16(os2, -kDescent);
  Put32(os2, 1);  // Latin 1
  Put32(os2, 0);
  Put16(os2, 500);  // x height
  Put16(os2, 700);  // cap height
  Put16(os2, 0);
  Put16(os2, 32);
  Put16(os2, 1);
  return os2;
}

// A format 4 map of each character to its glyph, one segment a character.
QByteArray Cmap(const std::vector<CffGlyph>& glyphs) {
  std::vector<std::pair<int, int>> mapped;  // character, glyph
  for (std::size_t g = 0; g < glyphs.size(); ++g) {
    mapped.emplace_back(glyphs[g].character.unicode(), static_cast<int>(g + 1));
  }
  std::sort(mapped.begin(), mapped.end());
  // There is one segment for each character plus the final segment for 0xFFFF that format 4
  // requires. With three glyphs there are four segments, so power is 4 and log is 2, and the
  // header carries 8, 8, 2 and a range shift of 0.
  const int segments = static_cast<int>(mapped.size()) + 1;
  int power = 1;
  int log = 0;
  while (power * 2 <= segments) {
    power *= 2;
    ++log;
  }
  QByteArray table;
  Put16(table, 4);
  // The subtable's length: 16 bytes of header and padding, plus four arrays of 2 * segments bytes
  // each.
  Put16(table, 16 + 8 * segments);
  Put16(table, 0);
  Put16(table, 2 * segments);
  Put16(table, 2 * power);
  Put16(table, log);
  Put16(table, 2 * segments - 2 * power);
  for (const auto& [character, glyph] : mapped) Put16(table, character);
  Put16(table, 0xFFFF);
  Put16(table, 0);
  for (const auto& [character, glyph] : mapped) Put16(table, character);
  Put16(table, 0xFFFF);
  // Each segment covers one character, and its delta is added to the character modulo 65536 to
  // give the glyph: 'A' (65) as glyph 1 gets 0xFFC0. The last segment's delta of 1 takes 0xFFFF to
  // glyph 0.
  for (const auto& [character, glyph] : mapped) Put16(table, (glyph - character) & 0xFFFF);
  Put16(table, 1);
  // All range offsets are zero, so glyphs come from the deltas alone.
  for (int i = 0; i < segments; ++i) Put16(table, 0);
  QByteArray cmap;
  // One encoding record, platform 3 encoding 1 (Windows, Unicode BMP), whose subtable starts 12
  // bytes in, just after this header.
  Put16(cmap, 0);
  Put16(cmap, 1);
  Put16(cmap, 3);
  Put16(cmap, 1);
  Put32(cmap, 12);
  return cmap + table;
}

// Four Windows US English records: family, subfamily, full name (the family again) and PostScript
// name, each in UTF-16 big-endian. Each record's offset points into the string storage, which
// starts after the 6-byte header and the 12-byte records.
QByteArray Name(const QString& family, const QString& postScriptName) {
  const std::array<std::pair<int, QString>, 4> names{
      {{1, family}, {2, QStringLiteral("Regular")}, {4, family}, {6, postScriptName}}};
  QByteArray strings;
  QByteArray records;
  for (const auto& [id, text] : names) {
    QByteArray utf16;
    for (const QChar c : text) Put16(utf16, c.unicode());
    Put16(records, 3);
    Put16(records, 1);
    Put16(records, 0x0409);
    Put16(records, id);
    Put16(records, static_cast<int>(utf16.size()));
    Put16(records, static_cast<int>(strings.size()));
    strings.append(utf16);
  }
  QByteArray name;
  Put16(name, 0);
  Put16(name, static_cast<int>(names.size()));
  Put16(name, 6 + static_cast<int>(records.size()));
  return name + records + strings;
}

// Version 3.0 carries no glyph names; the rest is zero.
QByteArray Post() {
  QByteArray post;
  Put32(post, 0x00030000);
  for (int i = 0; i < 7; ++i) Put32(post, 0);
  return post;
}

// Adds the data as big-endian 32-bit words, padding the last with zeros and wrapping modulo 2^32,
// so padding a table with zeros never changes its sum.
quint32 CheckSum(const QByteArray& data) {
  quint32 sum = 0;
  for (qsizetype at = 0; at < data.size(); at += 4) {
    quint32 word = 0;
    for (qsizetype i = 0; i < 4; ++i) {
      word = (word << 8) | (at + i < data.size() ? static_cast<uchar>(data[at + i]) : 0u);
    }
    sum += word;
  }
  return sum;
}

}  // namespace

QByteArray MakeCffFont(const QString& family, const std::vector<CffGlyph>& glyphs) {
  // Keeps letters and digits only: the family "Test Font 2" gives "TestFont2-Regular".
  QString postScriptName;
  for (const QChar c : family) {
    if (c.isLetterOrNumber()) postScriptName.append(c);
  }
  postScriptName += QStringLiteral("-Regular");
  QRect box;
  int widest = 0;
  QByteArray hmtx;
  // Glyph 0's metric: advance 0 and left side bearing 0.
  Put16(hmtx, 0);
  Put16(hmtx, 0);
  // first starts at 0xFFFF and last at 0, so the first glyph sets both; with no glyphs they stay
  // at those values.
  QChar first(0xFFFF);
  QChar last(0);
  for (const CffGlyph& glyph : glyphs) {
    // controlPointRect includes curve control points, so the box can reach past the drawn outline;
    // for TallCurves it spans 16,000 units each way.
    const QRect bounds = glyph.outline.controlPointRect().toAlignedRect();
    box = box.united(bounds);
    widest = std::max(widest, glyph.advance);
    Put16(hmtx, glyph.advance);
    Put16(hmtx, bounds.left());
    first = std::min(first, glyph.character);
    last = std::max(last, glyph.character);
  }
  QByteArray maxp;
  // Version 0.5 holds only the glyph count, which is the maxp form for CFF outlines.
  Put32(maxp, 0x00005000);
  Put16(maxp, static_cast<int>(glyphs.size()) + 1);

  // In the order of their tags.
  const std::array<std::pair<const char*, QByteArray>, 9> tables{{
      {"CFF ", CffTable(postScriptName, glyphs)},
      {"OS/2", Os2(first, last)},
      {"cmap", Cmap(glyphs)},
      {"head", Head(box)},
      {"hhea", Hhea(static_cast<int>(glyphs.size()) + 1, widest)},
      {"hmtx", hmtx},
      {"maxp", maxp},
      {"name", Name(family, postScriptName)},
      {"post", Post()},
  }};
  QByteArray font;
  Put32(font, 0x4F54544F);  // "OTTO"
  Put16(font, static_cast<int>(tables.size()));
  // The directory's search fields for nine tables: 128 is the largest power of two (8) times 16, 3
  // is its log, and 16 is the rest.
  Put16(font, 8 * 16);
  Put16(font, 3);
  Put16(font, static_cast<int>(tables.size()) * 16 - 8 * 16);
  // Tables start after the 12-byte header and one 16-byte record each, 156 bytes in, and each
  // starts at the next multiple of four.
  qsizetype offset = 12 + 16 * static_cast<qsizetype>(tables.size());
  for (const auto& [tag, table] : tables) {
    font.append(tag, 4);
    // The head table's sum is taken while its checksum adjustment is still zero.
    Put32(font, CheckSum(table));
    Put32(font, static_cast<quint32>(offset));
    Put32(font, static_cast<quint32>(table.size()));
    offset += (table.size() + 3) / 4 * 4;
  }
  qsizetype headAt = 0;
  for (const auto& [tag, table] : tables) {
    if (QByteArrayView(tag) == "head") headAt = font.size();
    font.append(table);
    while (font.size() % 4 != 0) font.append('\0');
  }
  // The adjustment is the constant less the sum of the whole file, written big-endian into bytes 8
  // to 11 of head, where Head left a zero. It must come last, after every table and pad is in
  // place.
  qToBigEndian(0xB1B0AFBAu - CheckSum(font), font.data() + headAt + 8);
  return font;
}

// Each band runs along its lower edge in 80 curves of 24 units (1920 in all), goes up to its top
// right, comes back along its upper edge and closes. The closing line returns to the start, so
// ContoursOf drops it. Bands differ only in height, so with two or more bands their contour is
// stored once as a global subroutine.
QPainterPath WavyBands(int bands) {
  constexpr int kCurves = 80;
  constexpr double kStep = 24;     // a curve's length along the band
  constexpr double kBend = 36;     // how far its control points lie off the band's edge
  constexpr double kHeight = 48;
  QPainterPath path;
  for (int band = 0; band < bands; ++band) {
    const double bottom = band * double{kWavyBandPitch};
    path.moveTo(0, bottom);
    for (int k = 0; k < kCurves; ++k) {
      const double x = k * kStep;
      // Control points alternate 36 units below and above the edge, so each curve bends both ways
      // like an S.
      path.cubicTo(x + kStep / 3, bottom + kBend, x + 2 * kStep / 3, bottom - kBend, x + kStep, bottom);
    }
    path.lineTo(kWavyBandWidth, bottom + kHeight);
    for (int k = kCurves; k > 0; --k) {
      const double x = k * kStep;
      path.cubicTo(x - kStep / 3, bottom + kHeight - kBend, x - 2 * kStep / 3, bottom + kHeight + kBend, x - kStep,
                   bottom + kHeight);
    }
    path.closeSubpath();
  }
  return path;
}

// Control points 16,000 above and below the baseline make relative steps of 32,000 between them,
// written in the three-byte form. The line to (0, -24) runs back under the curves, and the close
// to the origin is dropped by ContoursOf.
QPainterPath TallCurves(int curves) {
  constexpr double kStep = 24;
  constexpr double kReach = 16000;
  QPainterPath path;
  path.moveTo(0, 0);
  for (int k = 0; k < curves; ++k) {
    const double x = k * kStep;
    path.cubicTo(x + kStep / 3, kReach, x + 2 * kStep / 3, -kReach, x + kStep, 0);
  }
  path.lineTo(0, -kStep);
  path.closeSubpath();
  return path;
}

// Only three lines reach the font, because the close back to (0, 0) is dropped.
QPainterPath PlainSquare() {
  QPainterPath path;
  path.moveTo(0, 0);
  path.lineTo(600, 0);
  path.lineTo(600, 600);
  path.lineTo(0, 600);
  path.closeSubpath();
  return path;
}

}  // namespace qlt::test
