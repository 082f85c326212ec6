#include "core/fixed_length_text.h"

#include "core/cp932.h"

namespace qlt {

QByteArray FixedAnsiBytes(QStringView text, int n) {
  QByteArray bytes = EncodeCp932(LeftAnsiBytes(text, n)).bytes;
  bytes.append(QByteArray(n - bytes.size(), ' '));
  return bytes;
}

}  // namespace qlt
