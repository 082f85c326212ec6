#pragma once
// Compression of a PDF stream (FlateDecode: deflate in the zlib format) with libdeflate. One
// deflater serves a whole document and every thread that makes its pages: it keeps the
// compressors it made, each with the room it compresses into, and lends one to each stream, so
// that a run compresses page after page in memory it already has (a buffer of a page's size
// made anew each time would be given back to the system and faulted in again, page by page of
// memory). A compressor of this level holds about 650 KiB; a thread compresses a page in a
// small part of the time it takes to draw it, so a few compressors serve many threads, and a
// document keeps only as many as were ever busy at once. The bytes of a stream do not depend
// on which compressor made them.

#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "platform/pdf/pdf_bytes.h"

namespace qlt::pdf {

// The compression level of page content. Measured on a page of the sheet of labels (99 KB of
// content): level 4 takes 0.9 ms and leaves 12.3 KB, level 6 1.8 ms and 11.3 KB, level 1
// 0.3 ms and 14.0 KB; zlib's default level (QPdfWriter's) takes 7 ms for 11.7 KB. A run's
// files stay no larger than QPdfWriter's at half the time of level 6.
inline constexpr int kContentLevel = 4;

class Deflater {
 public:
  // Compressors are made as streams need them, on the thread that compresses.
  explicit Deflater(int level = kContentLevel);
  ~Deflater();
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;

  // `in` compressed into `out`, which it replaces. Any thread may call it.
  void compress(std::string_view in, Bytes& out);

 private:
  struct Compressor;

  std::unique_ptr<Compressor> borrow();
  void giveBack(std::unique_ptr<Compressor> compressor) noexcept;

  int level_;
  std::mutex mutex_;
  std::vector<std::unique_ptr<Compressor>> idle_;
  std::size_t made_ = 0;  // how many it holds: as many as were ever busy at once
};

}  // namespace qlt::pdf
