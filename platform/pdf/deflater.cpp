#include "platform/pdf/deflater.h"

#include <libdeflate.h>

#include <new>

namespace qlt::pdf {

Deflater::Deflater(int level) : level_(level) {}

Deflater::~Deflater() { libdeflate_free_compressor(compressor_); }

void Deflater::compress(std::string_view in, Bytes& out) {
  if (compressor_ == nullptr) compressor_ = libdeflate_alloc_compressor(level_);
  if (compressor_ == nullptr) throw std::bad_alloc();
  const std::size_t bound = libdeflate_zlib_compress_bound(compressor_, in.size());
  if (room_.size() < bound) room_.resize(bound);
  // The bound always holds the result: a size of 0 (no room) cannot happen.
  const std::size_t size = libdeflate_zlib_compress(compressor_, in.data(), in.size(), room_.data(), room_.size());
  out.assign(room_.data(), size);
}

}  // namespace qlt::pdf
