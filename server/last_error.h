#pragma once
// The error a failed call leaves for its thread: its number and its whole description, which
// QltLastError tells cut to its fixed field and QltLastErrorDescription tells whole.

#include <QString>
#include <cstdint>

#include "server/qlt_server.h"

namespace qlt::server {

// Fills `error` (when given) with the number and the description, cut to fit at a whole UTF-8
// character.
void ReportError(QltErrorInfo* error, int32_t number, const QString& description);

// Keeps the error of a failed member call, or of an entry point without error info of its own
// (the registration), as the calling thread's last error.
void KeepLastError(int32_t number, const QString& description);

}  // namespace qlt::server
