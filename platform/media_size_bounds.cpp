/*
 * Tests medium sizes against the bounds and words why a size is refused. LeftOutMedia counts the
 * refusals over one list but words only the first, so a long list yields a single message.
 */
#include "platform/media_size_bounds.h"

#include <QtGlobal>

namespace qlt {

QString MediumSizeProblem(const QString& from, const QString& name, int64_t width, int64_t length) {
  if (MediumSizeWithinBounds(width, length)) return {};
  // Sizes are given in hundredths of a millimetre and shown as millimetres with two decimals, so
  // 2100000 reads 21000.00.
  return QStringLiteral("%1 lists the medium \"%2\" of %3 x %4 mm, outside 1 mm to 5 m a side: it is left out.")
      .arg(from, name)
      .arg(static_cast<double>(width) / 100.0, 0, 'f', 2)
      .arg(static_cast<double>(length) / 100.0, 0, 'f', 2);
}

bool LeftOutMedia::taken(const QString& name, int64_t width, int64_t length) {
  if (MediumSizeWithinBounds(width, length)) return true;
  if (count_++ == 0) first_ = MediumSizeProblem(from_, name, width, length);
  return false;
}

QString LeftOutMedia::summary() const {
  if (count_ == 0) return {};
  // With three refused, the text is the first one's message followed by "2 more media...".
  return count_ == 1 ? first_ : first_ + QStringLiteral(" %1 more media of such sizes are left out too.").arg(count_ - 1);
}

QString LeftOutMedia::told() const {
  const QString problem = summary();
  if (!problem.isEmpty()) qWarning("%s", qUtf8Printable(problem));
  return problem;
}

}  // namespace qlt
