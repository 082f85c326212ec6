#include "tests/support/zpl_graphics.h"

#include <QFile>
#include <QList>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>

#include "tests/support/wait_until.h"

namespace qlt::test {

namespace {

// The hex digits of a ~DG graphic's data, rows of `rowDigits` digits, from ZPL's compressed
// form: G to Y repeat the next digit 1 to 19 times, g to z 20 to 400 times (added up), a comma
// fills the row with zeros, an exclamation mark with ones (F), a colon repeats the row before.
std::optional<QByteArray> ExpandedDigits(const QByteArray& data, int rowDigits, int rows) {
  QByteArray out;
  QByteArray row;
  QByteArray previous(rowDigits, '0');
  int count = 0;
  const auto endRow = [&] {
    out += row;
    previous = row;
    row.clear();
  };
  for (const char c : data) {
    if (c >= 'G' && c <= 'Y') {
      count += c - 'G' + 1;
    } else if (c >= 'g' && c <= 'z') {
      count += (c - 'g' + 1) * 20;
    } else if (c == ',' || c == '!') {
      row += QByteArray(rowDigits - static_cast<int>(row.size()), c == ',' ? '0' : 'F');
      endRow();
    } else if (c == ':') {
      if (!row.isEmpty()) return std::nullopt;
      row = previous;
      endRow();
    } else if (std::isxdigit(static_cast<unsigned char>(c)) != 0) {
      row += QByteArray(count == 0 ? 1 : count, c);
      count = 0;
      if (row.size() > rowDigits) return std::nullopt;
      if (row.size() == rowDigits) endRow();
    } else if (c != '\r' && c != '\n') {
      return std::nullopt;
    }
  }
  if (!row.isEmpty() || out.size() != static_cast<qsizetype>(rowDigits) * rows) return std::nullopt;
  return out;
}

}  // namespace

std::vector<QImage> ZplGraphics(const QByteArray& job) {
  std::vector<QImage> graphics;
  qsizetype at = job.indexOf("~DG");
  while (at >= 0) {
    // ~DGname,total bytes,bytes a row,data up to the next command.
    const qsizetype next = job.indexOf('^', at + 3);
    const qsizetype tilde = job.indexOf('~', at + 3);
    const qsizetype end = tilde >= 0 && (next < 0 || tilde < next) ? tilde : next;
    const QList<QByteArray> fields = job.mid(at + 3, end < 0 ? -1 : end - at - 3).split(',');
    QImage picture;
    if (fields.size() >= 4) {
      const int total = fields[1].toInt();
      const int perRow = fields[2].toInt();
      const int rows = perRow > 0 ? total / perRow : 0;
      const std::optional<QByteArray> digits =
          rows > 0 ? ExpandedDigits(fields.mid(3).join(','), perRow * 2, rows) : std::nullopt;
      if (digits) {
        const QByteArray bytes = QByteArray::fromHex(*digits);
        picture = QImage(perRow * 8, rows, QImage::Format_Mono);
        picture.setColor(0, qRgb(255, 255, 255));
        picture.setColor(1, qRgb(0, 0, 0));
        for (int y = 0; y < rows; ++y) {
          std::memcpy(picture.scanLine(y), bytes.constData() + static_cast<qsizetype>(y) * perRow,
                      static_cast<std::size_t>(perRow));
        }
      }
    }
    graphics.push_back(picture);
    at = end < 0 ? -1 : job.indexOf("~DG", end);
  }
  return graphics;
}

std::vector<QImage> WaitForZplGraphics(const QStringList& files, std::size_t count, int seconds) {
  std::vector<QImage> graphics;
  WaitUntil(
      [&] {
        graphics.clear();
        for (const QString& path : files) {
          QFile file(path);
          if (!file.open(QIODevice::ReadOnly)) continue;
          for (const QImage& graphic : ZplGraphics(file.readAll())) graphics.push_back(graphic);
        }
        // A queue may still be writing its last graphic, which then reads as a null picture.
        return graphics.size() >= count &&
               std::none_of(graphics.begin(), graphics.end(), [](const QImage& graphic) { return graphic.isNull(); });
      },
      std::chrono::seconds(seconds));
  return graphics;
}

}  // namespace qlt::test
