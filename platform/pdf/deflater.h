#pragma once
// Compression of a PDF stream (FlateDecode: deflate in the zlib format) with libdeflate. One
// deflater serves one thread; it keeps its compressor and the room it compresses into from
// stream to stream, so that a run compresses page after page in memory it already has (a
// buffer of a page's size made anew each time would be given back to the system and faulted
// in again, page by page of memory).

#include <string_view>

#include "platform/pdf/pdf_bytes.h"

struct libdeflate_compressor;

namespace qlt::pdf {

// The compression level of page content. Measured on a page of the sheet of labels (99 KB of
// content): level 4 takes 0.9 ms and leaves 12.3 KB, level 6 1.8 ms and 11.3 KB, level 1
// 0.3 ms and 14.0 KB; zlib's default level (QPdfWriter's) takes 7 ms for 11.7 KB. A run's
// files stay no larger than QPdfWriter's at half the time of level 6.
inline constexpr int kContentLevel = 4;

class Deflater {
 public:
  // The compressor is made at the first stream, on the thread that compresses.
  explicit Deflater(int level = kContentLevel);
  ~Deflater();
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;

  // `in` compressed into `out`, which it replaces.
  void compress(std::string_view in, Bytes& out);

 private:
  int level_;
  libdeflate_compressor* compressor_ = nullptr;
  Bytes room_;
};

}  // namespace qlt::pdf
