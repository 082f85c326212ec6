#pragma once
// Fixed-length texts of records that are stored whole (the page record): exactly N characters,
// NUL characters where the field was never assigned, blanks after an assigned text. Keeping
// the padding lets a record go to its file and back byte for byte.

#include <QByteArray>
#include <QString>
#include <QStringView>

#include "core/fixed_text.h"

namespace qlt {

template <int N>
class FixedText {
 public:
  static constexpr int kLength = N;

  FixedText() : text_(N, QChar(0)) {}
  // Not explicit: records are filled by assigning plain text.
  FixedText(QStringView text) { assign(text); }

  // Cut at N characters, padded with blanks.
  FixedText& operator=(QStringView text) {
    assign(text);
    return *this;
  }

  // The stored form, exactly N characters.
  const QString& padded() const { return text_; }

  // The text as readers take it (TrimNull).
  QString text() const { return TrimNull(text_); }

  bool operator==(const FixedText&) const = default;

 private:
  void assign(QStringView text) {
    text_ = text.left(N).toString();
    text_.append(QString(N - text_.size(), QChar(u' ')));
  }

  QString text_;
};

// The CP932 form of the text in exactly n bytes: cut at n bytes on a character boundary (a
// double-byte character that would be split is left out) and filled up with blanks.
QByteArray FixedAnsiBytes(QStringView text, int n);

}  // namespace qlt
