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

// The compression level of page content: level 6 makes files as small as zlib's default at
// a third of its time; the levels above it cost twice as much for a few per cent.
inline constexpr int kContentLevel = 6;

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
