#include "tests/support/pdf_rectangles.h"

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QTransform>

namespace qlt::test {

namespace {

// The operators and operands of a content stream, one at a time; strings, names, arrays and
// dictionaries are passed over, since a rectangle and the transformations take numbers only.
class ContentTokens {
 public:
  explicit ContentTokens(const QByteArray& content) : content_(content) {}

  // The next number or operator; false at the end.
  bool next(QByteArray& token, bool& number) {
    for (;;) {
      skipBlanks();
      if (at_ >= content_.size()) return false;
      const char c = content_[at_];
      if (c == '(') {
        skipString();
      } else if (c == '<' && at_ + 1 < content_.size() && content_[at_ + 1] == '<') {
        at_ += 2;
      } else if (c == '>' && at_ + 1 < content_.size() && content_[at_ + 1] == '>') {
        at_ += 2;
      } else if (c == '<') {
        at_ = content_.indexOf('>', at_) < 0 ? content_.size() : content_.indexOf('>', at_) + 1;
      } else if (c == '[' || c == ']' || c == '{' || c == '}') {
        ++at_;
      } else if (c == '/') {
        ++at_;
        word();
      } else {
        token = word();
        if (token.isEmpty()) {
          ++at_;
          continue;
        }
        number = (token[0] >= '0' && token[0] <= '9') || token[0] == '-' || token[0] == '+' || token[0] == '.';
        return true;
      }
    }
  }

 private:
  static bool Delimiter(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0' || c == '(' || c == ')' ||
           c == '<' || c == '>' || c == '[' || c == ']' || c == '{' || c == '}' || c == '/' || c == '%';
  }

  void skipBlanks() {
    while (at_ < content_.size()) {
      const char c = content_[at_];
      if (c == '%') {
        while (at_ < content_.size() && content_[at_] != '\n') ++at_;
      } else if (c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0') {
        ++at_;
      } else {
        return;
      }
    }
  }

  void skipString() {
    int depth = 0;
    for (; at_ < content_.size(); ++at_) {
      const char c = content_[at_];
      if (c == '\\') {
        ++at_;
      } else if (c == '(') {
        ++depth;
      } else if (c == ')' && --depth == 0) {
        ++at_;
        return;
      }
    }
  }

  QByteArray word() {
    const qsizetype from = at_;
    while (at_ < content_.size() && !Delimiter(content_[at_])) ++at_;
    return content_.mid(from, at_ - from);
  }

  const QByteArray& content_;
  qsizetype at_ = 0;
};

// The rectangles of one page's content in the page's space.
std::vector<QRectF> ContentRectangles(const QByteArray& content) {
  std::vector<QRectF> rectangles;
  QList<QTransform> saved;
  QTransform ctm;
  QList<double> operands;
  ContentTokens tokens(content);
  QByteArray token;
  bool number = false;
  while (tokens.next(token, number)) {
    if (number) {
      operands.append(token.toDouble());
      continue;
    }
    if (token == "q") {
      saved.append(ctm);
    } else if (token == "Q" && !saved.isEmpty()) {
      ctm = saved.takeLast();
    } else if (token == "cm" && operands.size() >= 6) {
      const qsizetype n = operands.size() - 6;
      ctm = QTransform(operands[n], operands[n + 1], operands[n + 2], operands[n + 3], operands[n + 4],
                       operands[n + 5]) *
            ctm;
    } else if (token == "re" && operands.size() >= 4) {
      const qsizetype n = operands.size() - 4;
      rectangles.push_back(ctm.mapRect(QRectF(operands[n], operands[n + 1], operands[n + 2], operands[n + 3])));
    }
    operands.clear();
  }
  return rectangles;
}

}  // namespace

std::optional<std::vector<std::vector<QRectF>>> PdfPageRectangles(const QString& path) {
  QProcess qpdf;
  qpdf.start(QStringLiteral("qpdf"), {QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable"), path,
                                      QStringLiteral("-")});
  if (!qpdf.waitForFinished(300000) || qpdf.exitStatus() != QProcess::NormalExit || qpdf.exitCode() != 0) {
    return std::nullopt;
  }
  const QByteArray file = qpdf.readAllStandardOutput();
  // qpdf names each page's content stream in a comment before its object.
  const QByteArray marker = "%% Contents for page ";
  std::vector<std::vector<QRectF>> pages;
  for (qsizetype at = file.indexOf(marker); at >= 0; at = file.indexOf(marker, at + 1)) {
    const qsizetype numberEnd = file.indexOf('\n', at);
    const int page = file.mid(at + marker.size(), numberEnd - at - marker.size()).trimmed().toInt();
    const qsizetype begin = file.indexOf("stream\n", at);
    const qsizetype end = begin < 0 ? -1 : file.indexOf("\nendstream", begin);
    if (page < 1 || end < 0) return std::nullopt;
    if (static_cast<std::size_t>(page) > pages.size()) pages.resize(static_cast<std::size_t>(page));
    const std::vector<QRectF> drawn = ContentRectangles(file.mid(begin + 7, end - begin - 7));
    std::vector<QRectF>& rectangles = pages[static_cast<std::size_t>(page) - 1];
    rectangles.insert(rectangles.end(), drawn.begin(), drawn.end());
  }
  return pages;
}

}  // namespace qlt::test
