#pragma once
// The errors a call that prints fails with, as the client receives them.

#include <QString>
#include <cstdint>
#include <optional>
#include <utility>

#include "print/page_loop.h"
#include "server/automation_value.h"

namespace qlt::server {

// A label of the job could not be drawn (VB's "Invalid picture"): the description names the part.
inline constexpr int32_t kErrorLabelNotDrawn = 481;
// The job could not be opened, or the printer did not take a page or the job.
inline constexpr int32_t kErrorPrinter = 482;

[[noreturn]] inline void ThrowJobError(int32_t number, const QString& why) { throw AutomationError{number, why}; }

// Why the pages of a job did not all print, as the call fails: the label that could not be drawn,
// else the page the job refused; nothing when every page printed.
inline std::optional<AutomationError> PagesError(const PagesPrinted& printed, const JobPages& pages) {
  if (printed.labelError) return AutomationError{kErrorLabelNotDrawn, *printed.labelError};
  if (QString why = pages.error(); !why.isEmpty()) return AutomationError{kErrorPrinter, std::move(why)};
  return std::nullopt;
}

}  // namespace qlt::server
