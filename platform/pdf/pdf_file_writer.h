#pragma once
// A PDF file written page by page in order onto a device: each page as it comes (with the
// pictures it is the first to show), and when the file is finished the fonts cut down to
// the glyphs its pages showed, the page tree, the catalogue and the cross-reference table. What
// is written stays small in memory however many pages there are: the numbers of the objects
// and their places in the file, the glyphs shown and the numbers of the pictures and of the
// glyphs drawn as paths.

#include <QByteArray>
#include <QIODevice>
#include <QSizeF>
#include <map>
#include <tuple>
#include <vector>

#include "platform/pdf/deflater.h"
#include "platform/pdf/pdf_bytes.h"
#include "platform/pdf/pdf_images.h"
#include "platform/pdf/pdf_page.h"

namespace qlt::pdf {

class PdfFileWriter {
 public:
  // Pages of `points` (the medium's width and height in points, exactly) onto `device`, which
  // stays the caller's; streams compressed with `deflater`, which must outlive this.
  PdfFileWriter(QIODevice* device, QSizeF points, QByteArray creator, Deflater& deflater);

  // Writes the page; false when the device refused it.
  bool addPage(const PdfPage& page);
  // Completes the file; false when the device refused it.
  bool finish();
  int pageCount() const { return static_cast<int>(pages_.size()); }

 private:
  struct FontUse {
    const PdfFace* face = nullptr;
    int object = 0;  // its Type 0 font
    // The glyphs the pages showed, with the character each shows (0 when not known).
    std::map<unsigned, char16_t> shows;
  };

  int reserve();
  void begin(int object);
  // Appends a stream object `object` of `data` (compressed with FlateDecode) with the entries
  // `entries` in its dictionary.
  void appendStream(int object, const Bytes& data, std::string_view entries);
  // Hands what was put together to the device; false when it refused it.
  bool flush();
  void appendFont(const FontUse& font, int index);
  // The XObject of the picture or glyph path, written at its first use; its object number.
  int imageObject(const PdfImage& image);
  int outlineObject(const PdfGlyphOutline& outline);

  QIODevice* device_;
  QSizeF points_;
  QByteArray creator_;
  Deflater& deflater_;  // for fonts and pages whose content comes uncompressed
  Bytes compressed_;
  Bytes out_;
  long long written_ = 0;  // bytes handed to the device before out_
  std::vector<long long> offsets_;  // by object number - 1; -1 while not written
  std::vector<int> pages_;
  int pagesObject_ = 0;
  std::vector<FontUse> fonts_;
  std::map<const PdfFace*, std::size_t> fontIndex_;
  std::map<PdfImageKey, int> images_;
  std::map<std::tuple<const PdfFace*, unsigned, bool>, int> outlines_;
  bool failed_ = false;
};

}  // namespace qlt::pdf
