#pragma once
// Writes small Windows metafiles with the placeable header, record by record.

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace qlt::test {

class WmfBuilder {
 public:
  // The extent in logical units and the units per inch of the placeable header.
  WmfBuilder(int16_t right, int16_t bottom, uint16_t unitsPerInch, uint16_t objects = 8)
      : right_(right), bottom_(bottom), unitsPerInch_(unitsPerInch), objects_(objects) {}

  WmfBuilder& record(uint16_t function, const std::vector<uint16_t>& words) {
    records_.push_back({function, words});
    return *this;
  }
  // Words, then bytes padded to a whole word, then more words.
  WmfBuilder& record(uint16_t function, const std::vector<uint16_t>& before, const QByteArray& bytes,
                     const std::vector<uint16_t>& after = {}) {
    std::vector<uint16_t> words = before;
    for (qsizetype i = 0; i < bytes.size(); i += 2) {
      const auto low = static_cast<uint8_t>(bytes[i]);
      const auto high = i + 1 < bytes.size() ? static_cast<uint8_t>(bytes[i + 1]) : uint8_t{0};
      words.push_back(static_cast<uint16_t>(low | (high << 8)));
    }
    words.insert(words.end(), after.begin(), after.end());
    return record(function, words);
  }

  static uint16_t w(int value) { return static_cast<uint16_t>(static_cast<int16_t>(value)); }
  static std::vector<uint16_t> colour(uint32_t bgr) {
    return {static_cast<uint16_t>(bgr & 0xFFFF), static_cast<uint16_t>(bgr >> 16)};
  }

  WmfBuilder& windowOrg(int x, int y) { return record(0x020B, {w(y), w(x)}); }
  WmfBuilder& windowExt(int x, int y) { return record(0x020C, {w(y), w(x)}); }
  WmfBuilder& mapMode(int mode) { return record(0x0103, {w(mode)}); }
  WmfBuilder& pen(int style, int width, uint32_t bgr) {
    const std::vector<uint16_t> c = colour(bgr);
    return record(0x02FA, {w(style), w(width), 0, c[0], c[1]});
  }
  WmfBuilder& brush(int style, uint32_t bgr, int hatch = 0) {
    const std::vector<uint16_t> c = colour(bgr);
    return record(0x02FC, {w(style), c[0], c[1], w(hatch)});
  }
  // A font of this height (negative: character height) in the character set; face in its bytes.
  WmfBuilder& font(int height, int charset, const QByteArray& face) {
    QByteArray tail(8, '\0');
    tail[3] = static_cast<char>(charset);
    QByteArray name = face.left(31);
    name.append(QByteArray(32 - name.size(), '\0'));
    return record(0x02FB, {w(height), 0, 0, 0, 400}, tail + name);
  }
  WmfBuilder& select(int index) { return record(0x012D, {w(index)}); }
  WmfBuilder& remove(int index) { return record(0x01F0, {w(index)}); }
  WmfBuilder& backMode(int mode) { return record(0x0102, {w(mode)}); }
  WmfBuilder& textColour(uint32_t bgr) { return record(0x0209, colour(bgr)); }
  WmfBuilder& textAlign(int align) { return record(0x012E, {w(align)}); }
  WmfBuilder& rectangle(int left, int top, int right, int bottom) {
    return record(0x041B, {w(bottom), w(right), w(top), w(left)});
  }
  WmfBuilder& ellipse(int left, int top, int right, int bottom) {
    return record(0x0418, {w(bottom), w(right), w(top), w(left)});
  }
  WmfBuilder& moveTo(int x, int y) { return record(0x0214, {w(y), w(x)}); }
  WmfBuilder& lineTo(int x, int y) { return record(0x0213, {w(y), w(x)}); }
  WmfBuilder& textOut(int x, int y, const QByteArray& text) {
    return record(0x0521, {w(static_cast<int>(text.size()))}, text, {w(y), w(x)});
  }
  WmfBuilder& backColour(uint32_t bgr) { return record(0x0201, colour(bgr)); }
  WmfBuilder& saveDc() { return record(0x001E, {}); }
  WmfBuilder& restoreDc(int which) { return record(0x0127, {w(which)}); }
  WmfBuilder& polygon(const std::vector<QPoint>& points) {
    std::vector<uint16_t> words{w(static_cast<int>(points.size()))};
    for (const QPoint& p : points) {
      words.push_back(w(p.x()));
      words.push_back(w(p.y()));
    }
    return record(0x0324, words);
  }
  // With an opaque rectangle (options 2) and an advance per byte when given.
  WmfBuilder& extTextOut(int x, int y, const QByteArray& text, int options = 0, QRect rect = {},
                         const std::vector<int>& advances = {}) {
    std::vector<uint16_t> before{w(y), w(x), w(static_cast<int>(text.size())), w(options)};
    if (options & 0x06) {
      for (int v : {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1}) before.push_back(w(v));
    }
    std::vector<uint16_t> after;
    for (int advance : advances) after.push_back(w(advance));
    return record(0x0A32, before, text, after);
  }
  // A bitmap stretched onto the rectangle with the raster operation (SRCCOPY 0x00CC0020).
  WmfBuilder& stretchDib(const QRect& to, const QImage& picture, uint32_t rop = 0x00CC0020) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    QByteArray dib;
    const int rowBytes = (rgb.width() * 3 + 3) & ~3;
    for (uint32_t v : {40u, static_cast<uint32_t>(rgb.width()), static_cast<uint32_t>(rgb.height())}) put32(dib, v);
    put16(dib, 1);
    put16(dib, 24);
    for (int i = 0; i < 6; ++i) put32(dib, 0);
    for (int y = rgb.height() - 1; y >= 0; --y) {  // bottom up, blue green red
      QByteArray row(rowBytes, '\0');
      for (int x = 0; x < rgb.width(); ++x) {
        const QRgb c = rgb.pixel(x, y);
        row[3 * x] = static_cast<char>(qBlue(c));
        row[3 * x + 1] = static_cast<char>(qGreen(c));
        row[3 * x + 2] = static_cast<char>(qRed(c));
      }
      dib += row;
    }
    return record(0x0F43,
                  {static_cast<uint16_t>(rop & 0xFFFF), static_cast<uint16_t>(rop >> 16), 0, w(rgb.height()),
                   w(rgb.width()), 0, 0, w(to.height()), w(to.width()), w(to.top()), w(to.left())},
                  dib);
  }
  // An arc: a record the player leaves to GraphicsMagick.
  WmfBuilder& arc(int left, int top, int right, int bottom) {
    // End point, start point, then the bounding box.
    return record(0x0817, {w(top), w(left), w(top), w(right), w(bottom), w(right), w(top), w(left)});
  }

  QByteArray bytes() const {
    QByteArray body;
    uint32_t largest = 0;
    for (const Record& r : records_) {
      const auto size = static_cast<uint32_t>(3 + r.words.size());
      largest = std::max(largest, size);
      put32(body, size);
      put16(body, r.function);
      for (uint16_t word : r.words) put16(body, word);
    }
    put32(body, 3);  // the end record
    put16(body, 0);
    const auto totalWords = static_cast<uint32_t>(9 + body.size() / 2);

    QByteArray file;
    put32(file, 0x9AC6CDD7u);
    put16(file, 0);  // handle
    put16(file, 0);  // left, top, right, bottom
    put16(file, 0);
    put16(file, static_cast<uint16_t>(right_));
    put16(file, static_cast<uint16_t>(bottom_));
    put16(file, unitsPerInch_);
    put32(file, 0);
    uint16_t checksum = 0;
    for (int i = 0; i < 10; ++i) {
      checksum ^=
          static_cast<uint16_t>(static_cast<uint8_t>(file[2 * i]) | (static_cast<uint8_t>(file[2 * i + 1]) << 8));
    }
    put16(file, checksum);
    put16(file, 1);  // in memory
    put16(file, 9);  // header words
    put16(file, 0x0300);
    put32(file, totalWords);
    put16(file, objects_);
    put32(file, largest);
    put16(file, 0);
    return file + body;
  }

  bool save(const QString& path) const {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes()) >= 0;
  }

 private:
  struct Record {
    uint16_t function;
    std::vector<uint16_t> words;
  };
  static void put16(QByteArray& b, uint16_t v) {
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>(v >> 8));
  }
  static void put32(QByteArray& b, uint32_t v) {
    put16(b, static_cast<uint16_t>(v & 0xFFFF));
    put16(b, static_cast<uint16_t>(v >> 16));
  }

  int16_t right_;
  int16_t bottom_;
  uint16_t unitsPerInch_;
  uint16_t objects_;
  std::vector<Record> records_;
};

}  // namespace qlt::test
