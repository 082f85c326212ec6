#pragma once
// The sizes a medium may have to be taken from a printer, a driver or the settings: what a label
// printer or a page can be, 1 mm to 5 m a side. A size outside them (a printer that lists a
// medium of 21 km, a kept number of 0.01 mm) would draw a page nothing can print or hold, and is
// left out, saying why.

#include <QString>
#include <cstdint>
#include <utility>

namespace qlt {

// Hundredths of a millimetre.
inline constexpr int32_t kSmallestMediumSide = 100;
inline constexpr int32_t kLargestMediumSide = 500000;

inline constexpr bool MediumSizeWithinBounds(int64_t width, int64_t length) {
  return width >= kSmallestMediumSide && width <= kLargestMediumSide && length >= kSmallestMediumSide &&
         length <= kLargestMediumSide;
}

// Why the medium `name` of `width` x `length` hundredths of a millimetre, listed by `from` (a
// printer, a driver, a setting), is left out; empty when it is within the bounds.
QString MediumSizeProblem(const QString& from, const QString& name, int64_t width, int64_t length);

// The media of one list left out for their sizes, told as one problem.
class LeftOutMedia {
 public:
  // `from` names the list's source in the words ("The printer ipp://...").
  explicit LeftOutMedia(QString from) : from_(std::move(from)) {}

  // Whether the medium is taken; one that is not is counted, the first named.
  bool taken(const QString& name, int64_t width, int64_t length);
  // Why media were left out: the first and how many others; empty when none was.
  QString summary() const;
  // The summary, which goes to the program's log too, where whoever lists the papers without a
  // message to show finds it.
  QString told() const;

 private:
  QString from_;
  QString first_;
  int count_ = 0;
};

}  // namespace qlt
