#include "platform/stream_copy.h"

#include <QByteArray>
#include <algorithm>

namespace qlt {

namespace {

constexpr qint64 kChunkBytes = qint64{1} << 20;

}  // namespace

bool CopyBytes(QIODevice& from, QIODevice& to, qint64 count) {
  if (count < 0) return false;
  QByteArray chunk(static_cast<qsizetype>(std::min(count, kChunkBytes)), Qt::Uninitialized);
  while (count > 0) {
    const qint64 wanted = std::min(count, kChunkBytes);
    const qint64 read = from.read(chunk.data(), wanted);
    if (read != wanted || to.write(chunk.constData(), read) != read) return false;
    count -= read;
  }
  return true;
}

}  // namespace qlt
