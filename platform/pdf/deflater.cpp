/*
 * Pools libdeflate compressors under one mutex: borrow takes an idle one or, outside the lock,
 * makes a new one; compress holds it for one stream, and its Loan's destructor gives it back even
 * when an exception leaves.
 */
#include "platform/pdf/deflater.h"

#include <libdeflate.h>

#include <new>

namespace qlt::pdf {

struct Deflater::Compressor {
  explicit Compressor(int level) : compressor(libdeflate_alloc_compressor(level)) {
    // libdeflate answers null for a level it refuses or when memory runs out; throwing keeps a
    // null compressor from ever being lent.
    if (compressor == nullptr) throw std::bad_alloc();
  }
  ~Compressor() { libdeflate_free_compressor(compressor); }
  Compressor(const Compressor&) = delete;
  Compressor& operator=(const Compressor&) = delete;

  libdeflate_compressor* compressor;
  Bytes room;
};

Deflater::Deflater(int level) : level_(level) {}

Deflater::~Deflater() = default;

std::unique_ptr<Deflater::Compressor> Deflater::borrow() {
  {
    const std::lock_guard lock(mutex_);
    if (!idle_.empty()) {
      std::unique_ptr<Compressor> idle = std::move(idle_.back());
      idle_.pop_back();
      return idle;
    }
    // Room to take every compressor back without asking for memory then.
    idle_.reserve(made_ + 1);
    ++made_;
  }
  try {
    return std::make_unique<Compressor>(level_);
  } catch (...) {
    const std::lock_guard lock(mutex_);
    // A compressor that could not be made is not counted.
    --made_;
    throw;
  }
}

void Deflater::giveBack(std::unique_ptr<Compressor> compressor) noexcept {
  const std::lock_guard lock(mutex_);
  // This cannot throw: borrow reserved a slot for each compressor made.
  idle_.push_back(std::move(compressor));
}

void Deflater::compress(std::string_view in, Bytes& out) {
  // The compressor goes back however the stream ends.
  struct Loan {
    Deflater& owner;
    std::unique_ptr<Compressor> lent;
    ~Loan() { owner.giveBack(std::move(lent)); }
  } loan{*this, borrow()};
  Compressor& lent = *loan.lent;
  const std::size_t bound = libdeflate_zlib_compress_bound(lent.compressor, in.size());
  // The room only grows, so later, smaller streams reuse it without allocating.
  if (lent.room.size() < bound) lent.room.resize(bound);
  // The bound always holds the result: a size of 0 (no room) cannot happen.
  const std::size_t size =
      libdeflate_zlib_compress(lent.compressor, in.data(), in.size(), lent.room.data(), lent.room.size());
  out.assign(lent.room.data(), size);
}

}  // namespace qlt::pdf
