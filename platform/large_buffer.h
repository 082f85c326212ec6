#pragma once
// Buffers of megabytes (a canvas's picture, a document's records). Each is mapped on its own,
// aligned to 2 MiB, so that one written through as soon as it is made can be offered to the
// kernel for huge pages: the first touch of a 4 KiB page is a fault each (about 10 µs in a
// virtual machine), and one of 2 MiB costs about as much as one of 4 KiB. A buffer only partly
// used stays on 4 KiB pages, which keeps its memory to what is used. Smaller buffers come from
// the ordinary heap.

#include <cstddef>
#include <new>

namespace qlt {

// The size from which a buffer is mapped on its own.
inline constexpr std::size_t kLargeBufferBytes = std::size_t{1} << 20;

// A buffer of at least `bytes`, aligned for any type; nullptr when no memory is left.
void* AllocateLargeBuffer(std::size_t bytes) noexcept;
// Gives back a buffer from AllocateLargeBuffer, with the size it was asked for.
void FreeLargeBuffer(void* buffer, std::size_t bytes) noexcept;
// Asks for huge pages for a buffer from AllocateLargeBuffer (with the size it was asked for)
// that is about to be written through, before its first touch; nothing for a smaller buffer.
void UseHugePages(void* buffer, std::size_t bytes) noexcept;

// A container's allocator that takes large blocks from AllocateLargeBuffer.
template <typename T>
struct LargeBufferAllocator {
  using value_type = T;

  LargeBufferAllocator() = default;
  template <typename U>
  LargeBufferAllocator(const LargeBufferAllocator<U>& /*other*/) noexcept {}

  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    void* block = AllocateLargeBuffer(n * sizeof(T));
    if (block == nullptr) throw std::bad_alloc();
    return static_cast<T*>(block);
  }
  void deallocate(T* block, std::size_t n) noexcept { FreeLargeBuffer(block, n * sizeof(T)); }

  template <typename U>
  bool operator==(const LargeBufferAllocator<U>& /*other*/) const noexcept {
    return true;
  }
};

}  // namespace qlt
