#include "tests/corpus/printed_modules.h"

#include <QStringList>
#include <algorithm>
#include <map>
#include <numeric>
#include <vector>

namespace qlt::test {

namespace {

bool IsInk(QRgb pixel) { return (pixel & 0xFFFFFFu) != 0xFFFFFFu; }

// The box round every dot of ink: any colour but white, for bars may be printed in colour.
QRect InkBoxOf(const QImage& rgb) {
  int left = rgb.width();
  int right = -1;
  int top = -1;
  int bottom = -1;
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    int x = 0;
    while (x < rgb.width() && !IsInk(row[x])) ++x;
    if (x == rgb.width()) continue;
    int last = rgb.width() - 1;
    while (!IsInk(row[last])) --last;
    left = std::min(left, x);
    right = std::max(right, last);
    if (top < 0) top = y;
    bottom = y;
  }
  return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Where the ink is within its box, line by line. Read across, a line is a row of the box; the
// map of its lines down is the box turned, so that either way a line lies in one piece of memory.
class InkLines {
 public:
  InkLines(const QImage& rgb, const QRect& box) : count_(box.height()), length_(box.width()), offset_(box.topLeft()) {
    ink_.resize(static_cast<std::size_t>(count_) * static_cast<std::size_t>(length_));
    uint8_t* out = ink_.data();
    for (int y = box.top(); y <= box.bottom(); ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
      for (int x = box.left(); x <= box.right(); ++x) *out++ = IsInk(row[x]) ? 1 : 0;
    }
  }

  // The lines down this map's lines.
  InkLines turned() const {
    InkLines down(length_, count_, QPoint(offset_.y(), offset_.x()));
    const uint8_t* in = ink_.data();
    uint8_t* out = down.ink_.data();
    for (int line = 0; line < count_; ++line) {
      for (int at = 0; at < length_; ++at) out[static_cast<std::size_t>(at) * count_ + line] = *in++;
    }
    return down;
  }

  int count() const { return count_; }
  int length() const { return length_; }
  const uint8_t* line(int n) const { return ink_.data() + static_cast<std::size_t>(n) * length_; }
  // Where the first line and the first dot of each line lie on the page.
  int firstLine() const { return offset_.y(); }
  int firstDot() const { return offset_.x(); }

 private:
  InkLines(int count, int length, QPoint offset) : count_(count), length_(length), offset_(offset) {
    ink_.resize(static_cast<std::size_t>(count_) * static_cast<std::size_t>(length_));
  }
  int count_;
  int length_;
  QPoint offset_;  // x: along the lines, y: across them
  std::vector<uint8_t> ink_;
};

// The runs of a line from its first ink to its last, ink first: nothing for a blank line.
struct Runs {
  int start = -1;
  std::vector<int> widths;
};

Runs ReadRuns(const uint8_t* line, int length) {
  Runs runs;
  int first = 0;
  while (first < length && line[first] == 0) ++first;
  if (first == length) return runs;
  int last = length - 1;
  while (line[last] == 0) --last;
  runs.start = first;
  uint8_t ink = 1;
  int width = 0;
  for (int at = first; at <= last; ++at) {
    if (line[at] == ink) {
      ++width;
      continue;
    }
    runs.widths.push_back(width);
    ink = ink != 0 ? 0 : 1;
    width = 1;
  }
  runs.widths.push_back(width);
  return runs;
}

QString Joined(const std::vector<int>& numbers) {
  QStringList words;
  for (const int n : numbers) words << QString::number(n);
  return words.join(u' ');
}

// The row of runs that most lines of one direction repeat, where they lie and how many repeat it.
struct CommonRuns {
  Runs runs;
  int lines = 0;
  int first = 0;
  int last = 0;
};

CommonRuns MostCommonRuns(const InkLines& lines) {
  std::map<std::pair<int, std::vector<int>>, CommonRuns> seen;
  for (int line = 0; line < lines.count(); ++line) {
    Runs runs = ReadRuns(lines.line(line), lines.length());
    if (runs.widths.empty()) continue;
    CommonRuns& entry = seen[{runs.start, runs.widths}];
    if (entry.lines == 0) {
      entry.runs = std::move(runs);
      entry.first = line;
    }
    ++entry.lines;
    entry.last = line;
  }
  CommonRuns common;
  for (const auto& [key, entry] : seen) {
    // The most lines win, and of as many the one seen first.
    if (entry.lines > common.lines || (entry.lines == common.lines && entry.first < common.first)) common = entry;
  }
  return common;
}

QString DescribeBars(const InkLines& rows) {
  const InkLines columns = rows.turned();
  const CommonRuns across = MostCommonRuns(rows);
  const CommonRuns down = MostCommonRuns(columns);
  // Bars printed upright cross the lines across; turned a quarter, the lines down.
  const bool upright = across.runs.widths.size() >= down.runs.widths.size();
  const CommonRuns& bars = upright ? across : down;
  const InkLines& lines = upright ? rows : columns;
  QString text = QStringLiteral("  bars %1 from %2 %3, %4 lines %5 to %6\n")
                     .arg(upright ? u"across" : u"down", upright ? u"x" : u"y")
                     .arg(lines.firstDot() + bars.runs.start)
                     .arg(bars.lines)
                     .arg(lines.firstLine() + bars.first)
                     .arg(lines.firstLine() + bars.last);
  text += QStringLiteral("  runs in dots, bar first: %1\n").arg(Joined(bars.runs.widths));
  return text;
}

// The greatest width that divides every run of light and ink of the lines.
int ModuleSize(const InkLines& lines) {
  int size = 0;
  for (int n = 0; n < lines.count(); ++n) {
    const uint8_t* line = lines.line(n);
    int width = 1;
    for (int at = 1; at < lines.length(); ++at) {
      if (line[at] == line[at - 1]) {
        ++width;
        continue;
      }
      size = std::gcd(size, width);
      width = 1;
    }
    size = std::gcd(size, width);
  }
  return size;
}

// The rows are those of the ink's box.
QString DescribeMatrix(const InkLines& rows) {
  const int moduleWidth = ModuleSize(rows);
  const int moduleHeight = ModuleSize(rows.turned());
  const int columns = rows.length() / moduleWidth;
  const int rowCount = rows.count() / moduleHeight;
  QString text = QStringLiteral("  matrix %1 x %2 modules of %3 x %4 dots from %5,%6\n")
                     .arg(columns)
                     .arg(rowCount)
                     .arg(moduleWidth)
                     .arg(moduleHeight)
                     .arg(rows.firstDot())
                     .arg(rows.firstLine());
  // Rows that repeat the row above are counted, not written again.
  QString previous;
  int repeats = 0;
  const auto flush = [&] {
    if (repeats > 0) text += QStringLiteral("  %1 %2\n").arg(repeats, 3).arg(previous);
  };
  for (int r = 0; r < rowCount; ++r) {
    const uint8_t* line = rows.line(r * moduleHeight + moduleHeight / 2);
    QString row;
    row.reserve(columns);
    for (int c = 0; c < columns; ++c) row += line[c * moduleWidth + moduleWidth / 2] != 0 ? u'#' : u'.';
    if (row == previous) {
      ++repeats;
      continue;
    }
    flush();
    previous = row;
    repeats = 1;
  }
  flush();
  return text;
}

}  // namespace

QString DescribePrintedModules(const QImage& page, ModuleReading reading) {
  const QImage rgb = page.convertToFormat(QImage::Format_RGB32);
  const QRect box = InkBoxOf(rgb);
  if (box.isEmpty()) return QStringLiteral("  no ink\n");
  const InkLines rows(rgb, box);
  return reading == ModuleReading::kBars ? DescribeBars(rows) : DescribeMatrix(rows);
}

QRect PrintedInkBox(const QImage& page) { return InkBoxOf(page.convertToFormat(QImage::Format_RGB32)); }

}  // namespace qlt::test
