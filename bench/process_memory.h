#pragma once
// Resident memory of this process (Linux), in bytes.

#include <cstdint>

namespace qlt::bench {

// Resident now; 0 when it cannot be read.
int64_t ResidentBytes();

// The peak since the process began (getrusage ru_maxrss).
int64_t PeakResidentBytes();

// The page faults the process has taken (minor and major): each first touch of a page is one.
int64_t PageFaults();

// Starts a new peak at the present resident size (/proc/self/clear_refs); false when the
// kernel does not allow it.
bool ResetResidentPeak();

// The peak since the last reset, else since the process began (VmHWM); 0 when it cannot be
// read.
int64_t ResidentPeakSinceReset();

}  // namespace qlt::bench
