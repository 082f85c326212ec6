/*
 * Writes a PDF file page by page: each page's object and its content stream go to the device as
 * the page is added, and images and glyph outlines are written the first time a page uses them and
 * are then referenced by object number. Fonts only collect the glyphs their pages show; finish
 * writes them as embedded subsets with widths and ToUnicode maps, then the page tree, catalogue,
 * information and cross-reference table. Objects are numbered by reserve before they are written,
 * and begin records each one's offset in the whole file for that table. After a failed write,
 * addPage and finish answer false.
 */
#include "platform/pdf/pdf_file_writer.h"

#include <QDateTime>
#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/pdf/deflater.h"
#include "platform/pdf/pdf_paths.h"
#include "platform/pdf/truetype_font.h"

namespace qlt::pdf {

namespace {

// bfchar entries a block of a ToUnicode map may hold.
constexpr int kMapBlock = 100;
// Font descriptor flags: symbolic (its glyphs are named by number), fixed pitch, italic.
constexpr int kSymbolic = 4;
constexpr int kFixedPitch = 1;
constexpr int kItalic = 64;

// Writes an indirect reference, e.g. object 7 as "7 0 R"; every object here has generation 0.
void AppendReference(Bytes& out, int object) {
  AppendInteger(out, object);
  Append(out, " 0 R");
}

// The six capital letters that mark the n-th font of the document as a subset.
Bytes SubsetTag(int n) {
  // The tag is n in base 26 with A as zero and the last letter least: 0 gives AAAAAA and 27 gives
  // AAAABB.
  Bytes tag(6, 'A');
  for (int i = 5; i >= 0 && n > 0; --i) {
    tag[static_cast<std::size_t>(i)] = static_cast<char>('A' + n % 26);
    n /= 26;
  }
  return tag;
}

// The PDF date of now, "D:YYYYMMDDHHmmSS+HH'mm'".
Bytes PdfDate() {
  const QDateTime now = QDateTime::currentDateTime();
  // Minutes east of UTC: +540 is written +09'00' and -330 is written -05'30'.
  const int offset = now.offsetFromUtc() / 60;
  const QByteArray date = now.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
  std::array<char, 16> zone{};
  std::snprintf(zone.data(), zone.size(), "%c%02d'%02d'", offset < 0 ? '-' : '+', std::abs(offset) / 60,
                std::abs(offset) % 60);
  return "D:" + Bytes(date.constData(), static_cast<std::size_t>(date.size())) + zone.data();
}

// Each glyph that records a character maps its two-byte code to that one UTF-16 unit; glyphs with
// character 0 are left out.
Bytes ToUnicodeMap(const std::map<unsigned, char16_t>& shows) {
  Bytes map =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
  std::vector<std::pair<unsigned, char16_t>> entries;
  for (const auto& [glyph, character] : shows) {
    if (character != 0) entries.emplace_back(glyph, character);
  }
  // Blocks of at most kMapBlock entries: 250 entries make blocks of 100, 100 and 50.
  for (std::size_t at = 0; at < entries.size(); at += kMapBlock) {
    const std::size_t end = std::min(entries.size(), at + kMapBlock);
    AppendInteger(map, static_cast<long long>(end - at));
    Append(map, " beginbfchar\n");
    for (std::size_t i = at; i < end; ++i) {
      map.push_back('<');
      AppendHex4(map, entries[i].first);
      Append(map, "> <");
      AppendHex4(map, entries[i].second);
      Append(map, ">\n");
    }
    Append(map, "endbfchar\n");
  }
  Append(map, "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n");
  return map;
}

}  // namespace

PdfFileWriter::PdfFileWriter(QIODevice* device, QSizeF points, QByteArray creator, Deflater& deflater)
    : device_(device), points_(points), creator_(std::move(creator)), deflater_(deflater) {
  // The catalogue is object 1 and the page tree object 2.
  Append(out_, "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
  // Reserving before anything else fixes these two numbers, which finish writes last and the
  // trailer names as /Root 1.
  reserve();
  pagesObject_ = reserve();
}

// Object numbers start at 1 and follow the order of reservation; -1 marks an offset not yet
// recorded, until begin writes the object.
int PdfFileWriter::reserve() {
  offsets_.push_back(-1);
  return static_cast<int>(offsets_.size());
}

void PdfFileWriter::begin(int object) {
  // The offset counts the bytes already flushed plus those still waiting in out_, so it is the
  // object's position in the file.
  offsets_[static_cast<std::size_t>(object - 1)] = written_ + static_cast<long long>(out_.size());
  AppendInteger(out_, object);
  Append(out_, " 0 obj\n");
}

// Every stream is declared FlateDecode, so `data` must already be deflated; /Length is its
// compressed size, and `entries` adds further keys, each with a leading space.
void PdfFileWriter::appendStream(int object, const Bytes& data, std::string_view entries) {
  begin(object);
  Append(out_, "<< /Length ");
  AppendInteger(out_, static_cast<long long>(data.size()));
  Append(out_, " /Filter /FlateDecode");
  Append(out_, entries);
  Append(out_, " >>\nstream\n");
  out_.append(data);
  Append(out_, "\nendstream\nendobj\n");
}

bool PdfFileWriter::flush() {
  if (failed_) return false;
  // A short write marks the writer failed for good; written_ no longer advances, and later calls
  // answer false at once.
  if (!out_.empty() && device_->write(out_.data(), static_cast<qint64>(out_.size())) != static_cast<qint64>(out_.size())) {
    failed_ = true;
    return false;
  }
  written_ += static_cast<long long>(out_.size());
  out_.clear();
  return true;
}

bool PdfFileWriter::addPage(const PdfPage& page) {
  if (failed_) return false;
  // Resource names are per page: /F0, /I0 and /G0 count the page's own lists, while the objects
  // they point to are shared across pages.
  Bytes resources = " /Resources <<";
  if (!page.fonts.empty()) {
    Append(resources, " /Font <<");
    for (std::size_t i = 0; i < page.fonts.size(); ++i) {
      const PdfPageFont& shown = page.fonts[i];
      auto known = fontIndex_.find(shown.face);
      if (known == fontIndex_.end()) {
        FontUse use;
        use.face = shown.face;
        use.object = reserve();
        // The font's object number is reserved here, but the font itself is written only by
        // finish, once every page has added its glyphs.
        known = fontIndex_.emplace(shown.face, fonts_.size()).first;
        fonts_.push_back(std::move(use));
      }
      FontUse& use = fonts_[known->second];
      for (const auto& [glyph, character] : shown.glyphs) {
        // The first non-zero character seen for a glyph stays; operator[] enters the glyph even
        // with character 0, so its width is still written.
        char16_t& shows = use.shows[glyph];
        if (shows == 0) shows = character;
      }
      Append(resources, " /F");
      AppendInteger(resources, static_cast<long long>(i));
      resources.push_back(' ');
      AppendReference(resources, use.object);
    }
    Append(resources, " >>");
  }
  if (!page.images.empty() || !page.outlines.empty()) {
    Append(resources, " /XObject <<");
    for (std::size_t i = 0; i < page.images.size(); ++i) {
      Append(resources, " /I");
      AppendInteger(resources, static_cast<long long>(i));
      resources.push_back(' ');
      AppendReference(resources, imageObject(*page.images[i]));
    }
    for (std::size_t i = 0; i < page.outlines.size(); ++i) {
      Append(resources, " /G");
      AppendInteger(resources, static_cast<long long>(i));
      resources.push_back(' ');
      AppendReference(resources, outlineObject(page.outlines[i]));
    }
    Append(resources, " >>");
  }
  Append(resources, " >>");

  // Images and outlines may already have been appended to out_ above; their place in the file does
  // not matter, as the cross-reference table records each offset.
  const int pageObject = reserve();
  const int contents = reserve();
  begin(pageObject);
  Append(out_, "<< /Type /Page /Parent ");
  AppendReference(out_, pagesObject_);
  Append(out_, " /MediaBox [0 0 ");
  AppendNumber(out_, points_.width(), kPointDecimals);
  out_.push_back(' ');
  AppendNumber(out_, points_.height(), kPointDecimals);
  Append(out_, "]");
  out_.append(resources);
  Append(out_, " /Contents ");
  AppendReference(out_, contents);
  Append(out_, " >>\nendobj\n");
  // Content the page brought compressed is written as it is; otherwise it is deflated into
  // compressed_, a buffer kept across pages.
  if (page.compressed) {
    appendStream(contents, page.content, {});
  } else {
    deflater_.compress(page.content, compressed_);
    appendStream(contents, compressed_, {});
  }
  pages_.push_back(pageObject);
  // Each page goes to the device as it comes, so that one the device refuses is known then.
  return flush();
}

int PdfFileWriter::imageObject(const PdfImage& image) {
  // Images with the same key share one object, so an image repeated on many pages is stored once.
  const auto known = images_.find(image.key);
  if (known != images_.end()) return known->second;
  const int object = reserve();
  images_.emplace(image.key, object);
  Bytes entries = " /Type /XObject /Subtype /Image /Width ";
  AppendInteger(entries, image.key.width);
  Append(entries, " /Height ");
  AppendInteger(entries, image.key.height);
  Append(entries, " /BitsPerComponent 8");
  Append(entries, image.grey ? " /ColorSpace /DeviceGray" : " /ColorSpace /DeviceRGB");
  // An alpha channel becomes a grey soft mask image of the same size, written before the image
  // that names it.
  if (!image.alpha.empty()) {
    const int mask = reserve();
    Bytes maskEntries = " /Type /XObject /Subtype /Image /Width ";
    AppendInteger(maskEntries, image.key.width);
    Append(maskEntries, " /Height ");
    AppendInteger(maskEntries, image.key.height);
    Append(maskEntries, " /BitsPerComponent 8 /ColorSpace /DeviceGray");
    appendStream(mask, image.alpha, maskEntries);
    Append(entries, " /SMask ");
    AppendReference(entries, mask);
  }
  appendStream(object, image.pixels, entries);
  return object;
}

int PdfFileWriter::outlineObject(const PdfGlyphOutline& outline) {
  // A glyph stroked and the same glyph only filled are different objects.
  const auto key = std::make_tuple(outline.face, outline.glyph, outline.stroked);
  const auto known = outlines_.find(key);
  if (known != outlines_.end()) return known->second;
  const int object = reserve();
  outlines_.emplace(key, object);
  // Filled as a glyph is, by the non-zero rule, in the colours of the text it stands in.
  Bytes content;
  AppendPath(content, outline.path, QTransform());
  // B fills and strokes the path; f only fills it.
  Append(content, outline.stroked ? "B\n" : "f\n");
  deflater_.compress(content, compressed_);
  // The stroke reaches at most half its width, a thirty-second of the em, beyond the outline.
  const double margin = outline.face != nullptr ? outline.face->metrics.unitsPerEm / 32.0 : 0;
  const QRectF box = outline.path.controlPointRect().adjusted(-margin, -margin, margin, margin);
  Bytes entries = " /Type /XObject /Subtype /Form /BBox [";
  // The box is rounded outward to whole units: a box from -0.3 to 10.2 becomes -1 to 11, written
  // without decimals.
  for (const double edge : {std::floor(box.left()), std::floor(box.top()), std::ceil(box.right()), std::ceil(box.bottom())}) {
    AppendNumber(entries, edge);
    entries.push_back(' ');
  }
  Append(entries, "] /Resources << >>");
  appendStream(object, compressed_, entries);
  return object;
}

void PdfFileWriter::appendFont(const FontUse& font, int index) {
  const PdfFace& face = *font.face;
  // Font 0 is named AAAAAA+ followed by its PostScript name.
  const Bytes name = SubsetTag(index) + "+" + Bytes(face.postScriptName.constData(),
                                                      static_cast<std::size_t>(face.postScriptName.size()));
  // Four more objects per font: the CID font, its descriptor, the embedded font file and the
  // ToUnicode map.
  const int cidFont = reserve();
  const int descriptor = reserve();
  const int file = reserve();
  const int toUnicode = reserve();
  const int em = face.metrics.unitsPerEm;
  // The glyphs the written pages showed (those of pages drawn ahead and dropped are not kept),
  // and the missing glyph.
  const std::map<unsigned, ShownGlyph> added = face.glyphs();
  std::map<unsigned, ShownGlyph> shown;
  for (const auto& [glyph, character] : font.shows) {
    const auto known = added.find(glyph);
    if (known != added.end()) shown.emplace(glyph, known->second);
  }
  // Glyph 0, the missing glyph, is embedded with a default ShownGlyph when no page showed it.
  shown.try_emplace(0);

  begin(font.object);
  Append(out_, "<< /Type /Font /Subtype /Type0 /BaseFont /");
  out_.append(name);
  Append(out_, " /Encoding /Identity-H /DescendantFonts [");
  AppendReference(out_, cidFont);
  Append(out_, "] /ToUnicode ");
  AppendReference(out_, toUnicode);
  Append(out_, " >>\nendobj\n");

  begin(cidFont);
  Append(out_, "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /");
  out_.append(name);
  Append(out_, " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor ");
  AppendReference(out_, descriptor);
  // CIDToGIDMap Identity together with Identity-H makes each two-byte code in the content the
  // glyph number itself.
  Append(out_, " /CIDToGIDMap /Identity /W [");
  // Runs of glyphs one after another, each with its widths.
  for (auto at = shown.begin(); at != shown.end();) {
    AppendInteger(out_, at->first);
    Append(out_, " [");
    unsigned next = at->first;
    while (at != shown.end() && at->first == next) {
      AppendInteger(out_, Thousandths(at->second.advance, em));
      out_.push_back(' ');
      ++at;
      ++next;
    }
    Append(out_, "] ");
  }
  Append(out_, "] >>\nendobj\n");

  int flags = kSymbolic;
  if (face.fixedPitch) flags |= kFixedPitch;
  if (face.metrics.italic) flags |= kItalic;
  begin(descriptor);
  Append(out_, "<< /Type /FontDescriptor /FontName /");
  out_.append(name);
  Append(out_, " /Flags ");
  AppendInteger(out_, flags);
  Append(out_, " /FontBBox [");
  for (const double edge : {face.box.left(), face.box.top(), face.box.right(), face.box.bottom()}) {
    AppendInteger(out_, Thousandths(static_cast<int>(edge), em));
    out_.push_back(' ');
  }
  Append(out_, "] /ItalicAngle ");
  AppendNumber(out_, face.italicAngle, 2);
  Append(out_, " /Ascent ");
  AppendInteger(out_, Thousandths(face.metrics.ascent, em));
  Append(out_, " /Descent ");
  AppendInteger(out_, Thousandths(face.metrics.descent, em));
  Append(out_, " /CapHeight ");
  AppendInteger(out_, Thousandths(face.capHeight, em));
  Append(out_, " /StemV 80 /FontFile2 ");
  AppendReference(out_, file);
  Append(out_, " >>\nendobj\n");

  // The subset holds only the shown glyphs; /Length1 gives its size before deflating, as a
  // FontFile2 stream needs.
  const QByteArray embedded = MakeTrueTypeFont(face.metrics, shown);
  Bytes compressed;
  deflater_.compress(std::string_view(embedded.constData(), static_cast<std::size_t>(embedded.size())), compressed);
  Bytes entries = " /Length1 ";
  AppendInteger(entries, embedded.size());
  appendStream(file, compressed, entries);

  // The local buffer is reused here, as appendStream has already copied the font file into out_.
  deflater_.compress(ToUnicodeMap(font.shows), compressed);
  appendStream(toUnicode, compressed, {});
}

bool PdfFileWriter::finish() {
  if (failed_) return false;
  // Fonts are written only now, when every page has added its glyphs, and each goes to the device
  // on its own.
  for (std::size_t i = 0; i < fonts_.size(); ++i) {
    appendFont(fonts_[i], static_cast<int>(i));
    if (!flush()) return false;
  }
  begin(pagesObject_);
  Append(out_, "<< /Type /Pages /Count ");
  AppendInteger(out_, static_cast<long long>(pages_.size()));
  Append(out_, " /Kids [");
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    AppendReference(out_, pages_[i]);
    // The Kids list breaks its line after every eighth reference.
    out_.push_back(i % 8 == 7 ? '\n' : ' ');
  }
  Append(out_, "] >>\nendobj\n");
  // Object 1, reserved by the constructor, is the catalogue the trailer names as /Root.
  begin(1);
  Append(out_, "<< /Type /Catalog /Pages ");
  AppendReference(out_, pagesObject_);
  Append(out_, " >>\nendobj\n");
  // The information object is reserved last, so it takes the highest number.
  const int info = reserve();
  begin(info);
  Append(out_, "<< /Creator (");
  out_.append(creator_.constData(), static_cast<std::size_t>(creator_.size()));
  Append(out_, ") /Producer (");
  out_.append(creator_.constData(), static_cast<std::size_t>(creator_.size()));
  Append(out_, ") /CreationDate (");
  out_.append(PdfDate());
  Append(out_, ") >>\nendobj\n");

  // startxref must give the table's offset in the whole file, flushed bytes included.
  const long long xref = written_ + static_cast<long long>(out_.size());
  Append(out_, "xref\n0 ");
  // The count is one more than the objects, for the free entry of object 0 written next.
  AppendInteger(out_, static_cast<long long>(offsets_.size() + 1));
  Append(out_, "\n0000000000 65535 f \n");
  std::array<char, 24> entry{};
  for (const long long offset : offsets_) {
    std::snprintf(entry.data(), entry.size(), "%010lld 00000 n \n", offset);
    // Each entry is exactly 20 bytes: ten digits of offset, a space, the generation, a space, n, a
    // space and the newline, as the table format needs.
    out_.append(entry.data(), 20);
  }
  Append(out_, "trailer\n<< /Size ");
  AppendInteger(out_, static_cast<long long>(offsets_.size() + 1));
  Append(out_, " /Root 1 0 R /Info ");
  AppendReference(out_, info);
  Append(out_, " >>\nstartxref\n");
  AppendInteger(out_, xref);
  Append(out_, "\n%%EOF\n");
  return flush();
}

}  // namespace qlt::pdf
