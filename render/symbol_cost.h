#pragma once
// What the symbols of a label cost to draw on a screen (the canvas, the previews, the open box),
// counted before anything is drawn, and the bound on what a label's symbols may cost together.
// Pictures cost memory by their pixels; a 2D symbol costs time by its modules, whatever size its
// picture has: the encoding library chooses its encodation and masks over every module (about
// a microsecond a module for a large DataMatrix or QR code), and its picture is drawn a module
// at a time. Counting pixels alone let a label of symbols each within the picture limits take
// seconds and hundreds of megabytes.

#include <algorithm>
#include <cstdint>

namespace qlt {

struct SymbolCost {
  // Of the pictures made for the symbol, those made on the way to it included (4 bytes each).
  int64_t pixels = 0;
  // Of the 2D symbol encoded for them; 0 for barcodes, whose encoding costs little beside their
  // pictures.
  int64_t modules = 0;

  SymbolCost& operator+=(const SymbolCost& other) {
    pixels += other.pixels;
    modules += other.modules;
    return *this;
  }
  SymbolCost& operator-=(const SymbolCost& other) {
    pixels -= other.pixels;
    modules -= other.modules;
    return *this;
  }
  friend SymbolCost operator+(SymbolCost a, const SymbolCost& b) { return a += b; }
  friend SymbolCost operator-(SymbolCost a, const SymbolCost& b) { return a -= b; }
  bool operator==(const SymbolCost&) const = default;
};

// Each the larger of the two.
inline SymbolCost MostOf(const SymbolCost& a, const SymbolCost& b) {
  return {std::max(a.pixels, b.pixels), std::max(a.modules, b.modules)};
}

// What all a label's symbols may cost together: 64 MiB of pictures, and as many modules as take
// about half a second to encode and draw, so that a whole label is drawn within a second and
// 100 MB. A label holds far less: a QR code of version 40 has 31,329 modules, a 144 x 144
// DataMatrix 20,736.
inline constexpr SymbolCost kMaxLabelSymbolCost{int64_t{1} << 24, int64_t{1} << 18};

inline bool WithinLabelBound(const SymbolCost& cost) {
  return cost.pixels <= kMaxLabelSymbolCost.pixels && cost.modules <= kMaxLabelSymbolCost.modules;
}

}  // namespace qlt
