#include "platform/ppd_statements.h"

namespace qlt {

namespace {

bool LineEnd(char c) { return c == '\n' || c == '\r'; }
bool Blank(char c) { return c == ' ' || c == '\t'; }

// Where the line that `at` lies on ends, its line ends included.
qsizetype PastLine(const QByteArray& text, qsizetype at) {
  while (at < text.size() && !LineEnd(text[at])) ++at;
  while (at < text.size() && LineEnd(text[at])) ++at;
  return at;
}

QByteArrayView Trimmed(const QByteArray& text, qsizetype from, qsizetype to) {
  while (from < to && Blank(text[from])) ++from;
  while (to > from && (Blank(text[to - 1]) || LineEnd(text[to - 1]))) --to;
  return QByteArrayView(text.constData() + from, to - from);
}

}  // namespace

void ForEachPpdStatement(const QByteArray& ppd, const std::function<void(const PpdStatement&)>& statement) {
  qsizetype at = 0;
  while (at < ppd.size()) {
    const qsizetype begin = at;
    if (ppd[at] != '*' || (at + 1 < ppd.size() && ppd[at + 1] == '%')) {
      at = PastLine(ppd, at);
      continue;
    }
    qsizetype lineEnd = at;
    while (lineEnd < ppd.size() && !LineEnd(ppd[lineEnd])) ++lineEnd;
    qsizetype keywordEnd = at + 1;
    while (keywordEnd < lineEnd && !Blank(ppd[keywordEnd]) && ppd[keywordEnd] != ':') ++keywordEnd;
    qsizetype colon = keywordEnd;
    while (colon < lineEnd && ppd[colon] != ':') ++colon;
    PpdStatement read;
    read.begin = begin;
    read.keyword = QByteArrayView(ppd.constData() + at + 1, keywordEnd - at - 1);
    qsizetype translation = keywordEnd;
    while (translation < colon && ppd[translation] != '/') ++translation;
    read.option = Trimmed(ppd, keywordEnd, translation);
    at = PastLine(ppd, lineEnd);
    if (colon < lineEnd) {
      qsizetype valueBegin = colon + 1;
      while (valueBegin < lineEnd && Blank(ppd[valueBegin])) ++valueBegin;
      qsizetype valueEnd = lineEnd;
      if (valueBegin < lineEnd && ppd[valueBegin] == '"') {
        // A quoted value ends at its closing quote, on whichever line; what follows it on that
        // line belongs to the statement too.
        const qsizetype closing = ppd.indexOf('"', valueBegin + 1);
        valueEnd = closing < 0 ? ppd.size() : closing + 1;
        at = closing < 0 ? ppd.size() : PastLine(ppd, closing);
      }
      read.value = Trimmed(ppd, valueBegin, valueEnd);
    }
    read.end = at;
    statement(read);
  }
}

bool PpdCodeDoesSomething(QByteArrayView value) {
  if (value.isEmpty()) return false;
  if (value.size() < 2 || value.front() != '"' || value.back() != '"') return true;
  for (const char c : value.sliced(1, value.size() - 2)) {
    if (!Blank(c) && !LineEnd(c)) return true;
  }
  return false;
}

}  // namespace qlt
