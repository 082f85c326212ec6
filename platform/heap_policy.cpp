#include "platform/heap_policy.h"

#include <malloc.h>

namespace qlt {

namespace {

constexpr int kMappedBlockBytes = 4 << 20;
constexpr int kKeptFreeBytes = 8 << 20;

}  // namespace

void KeepFreedHeapMemory() {
  mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
  mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
}

}  // namespace qlt
