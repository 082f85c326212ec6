#include "platform/large_buffer.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

namespace qlt {

namespace {

constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;

std::size_t MappedBytes(std::size_t bytes) { return (bytes + kHugePageBytes - 1) & ~(kHugePageBytes - 1); }

}  // namespace

void* AllocateLargeBuffer(std::size_t bytes) noexcept {
  if (bytes < kLargeBufferBytes) return std::malloc(bytes == 0 ? 1 : bytes);
  const std::size_t mapped = MappedBytes(bytes);
  if (mapped < bytes) return nullptr;
  // Mapped a huge page longer than needed, then trimmed to start on a huge page's boundary.
  const std::size_t reach = mapped + kHugePageBytes;
  void* area = mmap(nullptr, reach, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (area == MAP_FAILED) return nullptr;
  const auto start = reinterpret_cast<std::uintptr_t>(area);
  const std::uintptr_t aligned = (start + kHugePageBytes - 1) & ~(std::uintptr_t{kHugePageBytes} - 1);
  if (aligned > start) munmap(area, aligned - start);
  const std::size_t tail = reach - (aligned - start) - mapped;
  if (tail > 0) munmap(reinterpret_cast<void*>(aligned + mapped), tail);
  return reinterpret_cast<void*>(aligned);
}

void UseHugePages(void* buffer, std::size_t bytes) noexcept {
  if (bytes < kLargeBufferBytes || reinterpret_cast<std::uintptr_t>(buffer) % kHugePageBytes != 0) return;
  // Only a wish: without huge pages the buffer stays an ordinary mapping.
  madvise(buffer, MappedBytes(bytes), MADV_HUGEPAGE);
}

void FreeLargeBuffer(void* buffer, std::size_t bytes) noexcept {
  if (buffer == nullptr) return;
  if (bytes < kLargeBufferBytes) {
    std::free(buffer);
    return;
  }
  munmap(buffer, MappedBytes(bytes));
}

}  // namespace qlt
