#include "platform/pdf/truetype_font.h"

#include <QtEndian>
#include <algorithm>
#include <array>
#include <limits>
#include <utility>
#include <vector>

namespace qlt::pdf {

namespace {

void Put16(QByteArray& data, int value) {
  const auto word = static_cast<quint16>(value);
  data.append(static_cast<char>(word >> 8));
  data.append(static_cast<char>(word & 0xFF));
}

void Put32(QByteArray& data, quint32 value) {
  Put16(data, static_cast<int>(value >> 16));
  Put16(data, static_cast<int>(value & 0xFFFF));
}

quint32 CheckSum(const QByteArray& table) {
  quint32 sum = 0;
  for (qsizetype at = 0; at < table.size(); at += 4) {
    std::array<uchar, 4> word{};
    for (qsizetype i = 0; i < 4 && at + i < table.size(); ++i) word[static_cast<std::size_t>(i)] = static_cast<uchar>(table[at + i]);
    sum += (quint32{word[0]} << 24) | (quint32{word[1]} << 16) | (quint32{word[2]} << 8) | word[3];
  }
  return sum;
}

void PadToFour(QByteArray& data) {
  while (data.size() % 4 != 0) data.append('\0');
}

}  // namespace

QByteArray MakeTrueTypeFont(const TrueTypeMetrics& metrics, const std::map<unsigned, ShownGlyph>& glyphs) {
  const unsigned count = glyphs.empty() ? 1 : glyphs.rbegin()->first + 1;
  QByteArray glyf;
  QByteArray loca;
  QByteArray hmtx;
  QRect box;
  int widest = 0;
  int mostPoints = 0;
  int mostContours = 0;
  int leastLeft = std::numeric_limits<int>::max();
  int leastRight = std::numeric_limits<int>::max();
  int farthest = 0;
  for (unsigned g = 0; g < count; ++g) {
    Put32(loca, static_cast<quint32>(glyf.size()));
    const auto shown = glyphs.find(g);
    const int advance = shown != glyphs.end() ? std::max(0, shown->second.advance) : 0;
    const TrueTypeGlyph* outline = shown != glyphs.end() ? &shown->second.outline : nullptr;
    Put16(hmtx, advance);
    Put16(hmtx, outline != nullptr && !outline->data.isEmpty() ? outline->box.left() : 0);
    widest = std::max(widest, advance);
    if (outline == nullptr || outline->data.isEmpty()) continue;
    glyf.append(outline->data);
    box = box.isNull() ? outline->box : box.united(outline->box);
    mostPoints = std::max(mostPoints, outline->points);
    mostContours = std::max(mostContours, outline->contours);
    leastLeft = std::min(leastLeft, outline->box.left());
    leastRight = std::min(leastRight, advance - outline->box.right());
    farthest = std::max(farthest, outline->box.right());
  }
  Put32(loca, static_cast<quint32>(glyf.size()));
  if (leastLeft == std::numeric_limits<int>::max()) leastLeft = leastRight = 0;

  QByteArray head;
  Put32(head, 0x00010000);  // version
  Put32(head, 0x00010000);  // font revision
  Put32(head, 0);           // checksum adjustment, set below
  Put32(head, 0x5F0F3CF5);  // magic number
  Put16(head, 0x000B);      // baseline at y 0, left side bearing at x 0, integer scaling
  Put16(head, metrics.unitsPerEm);
  for (int i = 0; i < 4; ++i) Put32(head, 0);  // created and modified: not known
  Put16(head, box.left());
  Put16(head, box.top());
  Put16(head, box.right());
  Put16(head, box.bottom());
  Put16(head, (metrics.bold ? 1 : 0) | (metrics.italic ? 2 : 0));
  Put16(head, 8);  // smallest readable size
  Put16(head, 2);  // font direction hint
  Put16(head, 1);  // long offsets in loca
  Put16(head, 0);  // glyph data format

  QByteArray hhea;
  Put32(hhea, 0x00010000);
  Put16(hhea, metrics.ascent);
  Put16(hhea, metrics.descent);
  Put16(hhea, metrics.lineGap);
  Put16(hhea, widest);
  Put16(hhea, leastLeft);
  Put16(hhea, leastRight);
  Put16(hhea, farthest);
  Put16(hhea, 1);  // caret rise and run: upright
  Put16(hhea, 0);
  Put16(hhea, 0);  // caret offset
  for (int i = 0; i < 4; ++i) Put16(hhea, 0);
  Put16(hhea, 0);  // metric data format
  Put16(hhea, static_cast<int>(count));

  QByteArray maxp;
  Put32(maxp, 0x00010000);
  Put16(maxp, static_cast<int>(count));
  Put16(maxp, mostPoints);
  Put16(maxp, mostContours);
  Put16(maxp, 0);  // composite points and contours: none
  Put16(maxp, 0);
  Put16(maxp, 2);  // zones
  for (int i = 0; i < 5; ++i) Put16(maxp, 0);  // twilight points, storage, functions, instruction defs, stack
  Put16(maxp, 0);  // size of instructions
  Put16(maxp, 0);  // component elements and depth
  Put16(maxp, 0);

  // In the order of their tags, as the table directory lists them.
  const std::array<std::pair<quint32, const QByteArray*>, 6> tables{{{0x676C7966, &glyf},
                                                                     {0x68656164, &head},
                                                                     {0x68686561, &hhea},
                                                                     {0x686D7478, &hmtx},
                                                                     {0x6C6F6361, &loca},
                                                                     {0x6D617870, &maxp}}};
  QByteArray font;
  Put32(font, 0x00010000);
  Put16(font, static_cast<int>(tables.size()));
  Put16(font, 4 * 16);  // search range: the largest power of two tables, times 16
  Put16(font, 2);       // its logarithm
  Put16(font, static_cast<int>(tables.size()) * 16 - 4 * 16);
  qsizetype offset = 12 + 16 * static_cast<qsizetype>(tables.size());
  for (const auto& [tag, table] : tables) {
    Put32(font, tag);
    Put32(font, CheckSum(*table));
    Put32(font, static_cast<quint32>(offset));
    Put32(font, static_cast<quint32>(table->size()));
    offset += (table->size() + 3) / 4 * 4;
  }
  qsizetype headAt = 0;
  for (const auto& [tag, table] : tables) {
    if (table == &head) headAt = font.size();
    font.append(*table);
    PadToFour(font);
  }
  qToBigEndian(0xB1B0AFBAu - CheckSum(font), font.data() + headAt + 8);
  return font;
}

}  // namespace qlt::pdf
