#pragma once
// The errors a call that prints fails with, as the client receives them.

#include <QString>
#include <cstdint>

#include "server/automation_value.h"

namespace qlt::server {

// A label of the job could not be drawn (VB's "Invalid picture"): the description names the part.
inline constexpr int32_t kErrorLabelNotDrawn = 481;
// The job could not be opened, or the printer did not take a page or the job.
inline constexpr int32_t kErrorPrinter = 482;

[[noreturn]] inline void ThrowJobError(int32_t number, const QString& why) { throw AutomationError{number, why}; }

}  // namespace qlt::server
