/*
 * Reads this process's resident memory from /proc and getrusage; each reader gives 0, or false,
 * when its source cannot be read.
 */
#include "bench/process_memory.h"

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace qlt::bench {

namespace {

constexpr int64_t kKibibyte = 1024;

}  // namespace

int64_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  int64_t sizePages = 0;
  int64_t residentPages = 0;
  // statm gives the total size and then the resident size, both in pages: 1,000 resident pages of
  // 4,096 bytes make 4,096,000 bytes.
  if (!(statm >> sizePages >> residentPages)) return 0;
  return residentPages * static_cast<int64_t>(sysconf(_SC_PAGESIZE));
}

int64_t PeakResidentBytes() {
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
  return static_cast<int64_t>(usage.ru_maxrss) * kKibibyte;
}

int64_t PageFaults() {
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
  return static_cast<int64_t>(usage.ru_minflt) + static_cast<int64_t>(usage.ru_majflt);
}

bool ResetResidentPeak() {
  std::ofstream clear("/proc/self/clear_refs");
  // Writing 5 resets VmHWM to the present resident size.
  clear << '5';
  clear.flush();
  return static_cast<bool>(clear);
}

int64_t ResidentPeakSinceReset() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmHWM:") {
      int64_t kibibytes = 0;
      status >> kibibytes;
      return kibibytes * kKibibyte;
    }
    // Each line's first token is its key; the rest of the line, up to 4,096 characters, is
    // skipped.
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

}  // namespace qlt::bench
