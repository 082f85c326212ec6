/*
 * Keeps each thread's last error as a number and a UTF-8 description. It hands them out cut into
 * QltErrorInfo's fixed field, or whole in a string allocated with malloc.
 */
#include "server/last_error.h"

#include <QByteArray>
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace qlt::server {

namespace {

struct KeptError {
  int32_t number = 0;
  QByteArray description;  // UTF-8
};

// thread_local, so a thread reads only the error its own calls left.
thread_local KeptError lastError;

void Cut(QltErrorInfo& error, int32_t number, const QByteArray& utf8) {
  error.number = number;
  // One byte of the field is kept for the terminating null.
  std::size_t length = std::min<std::size_t>(static_cast<std::size_t>(utf8.size()), sizeof error.description - 1);
  // A cut never leaves half a UTF-8 character behind.
  while (length > 0 && length < static_cast<std::size_t>(utf8.size()) &&
         (utf8[static_cast<qsizetype>(length)] & 0xC0) == 0x80) {
    // Backs up to the lead byte of a split character. With room for 3 bytes, "ab€" (where € is E2
    // 82 AC) finds 0x82 at index 3 and drops to 2, so "ab" is copied.
    --length;
  }
  std::memcpy(error.description, utf8.constData(), length);
  error.description[length] = '\0';
}

}  // namespace

void ReportError(QltErrorInfo* error, int32_t number, const QString& description) {
  if (error != nullptr) Cut(*error, number, description.toUtf8());
}

void KeepLastError(int32_t number, const QString& description) { lastError = {number, description.toUtf8()}; }

}  // namespace qlt::server

using namespace qlt::server;

extern "C" {

QltStatus QltLastError(QltErrorInfo* error) {
  if (error == nullptr) return QLT_E_INVALID_ARGUMENT;
  Cut(*error, lastError.number, lastError.description);
  return QLT_OK;
}

QltStatus QltLastErrorDescription(char** description) {
  if (description == nullptr) return QLT_E_INVALID_ARGUMENT;
  const QByteArray& text = lastError.description;
  *description = static_cast<char*>(std::malloc(static_cast<std::size_t>(text.size()) + 1));
  if (*description == nullptr) return QLT_E_OUT_OF_MEMORY;
  // size + 1 also copies QByteArray's terminating null. The caller owns the buffer and frees it
  // with free.
  std::memcpy(*description, text.constData(), static_cast<std::size_t>(text.size()) + 1);
  return QLT_OK;
}

}  // extern "C"
