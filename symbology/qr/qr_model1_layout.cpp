#include "symbology/qr/qr_model1_layout.h"

#include <cstddef>

#include "symbology/qr/qr_model1_tables.h"

namespace qlt {

std::array<std::pair<int, int>, 8> QrCodewordBlock::modules() const {
  std::array<std::pair<int, int>, 8> cells{};
  const int width = lying ? 4 : 2;
  for (int b = 0; b < 8; ++b) {
    cells[static_cast<size_t>(b)] = {row - b / width, column - b % width};
  }
  return cells;
}

QrModel1Layout QrModel1LayoutFor(int version) {
  QrModel1Layout layout;
  if (version < 1 || version > kQrModel1Versions) {
    return layout;
  }
  const int n = QrModel1Size(version);
  // Right edge: two strips of upright blocks below the top-right finder. In the outer strip
  // every second block from the second to the one before last is an extension pattern.
  const int rightBlocks = (n - 8) / 4;
  for (int strip = 0; strip < 2; ++strip) {
    for (int k = 0; k < rightBlocks; ++k) {
      const QrCodewordBlock block{n - 1 - 4 * k, n - 1 - 2 * strip, false};
      const bool extension = strip == 0 && k % 2 == 0 && k > 0 && k < rightBlocks - 1;
      (extension ? layout.extensions : layout.codewords).push_back(block);
    }
  }
  // The middle field: strips 4 modules wide from right to left, lying blocks from the bottom
  // up, stepping over the horizontal timing pattern. The first strip stops under the top-right
  // finder; in every second strip (not the last) the bottom block is an extension pattern.
  const int strips = n / 4 - 3;
  const int pairsOfRows = n / 2;
  for (int g = 0; g < strips; ++g) {
    for (int k = 0; k < pairsOfRows; ++k) {
      if (g == 0 && k >= pairsOfRows - 4) {
        continue;
      }
      const QrCodewordBlock block{n - 1 - 2 * k - (k >= pairsOfRows - 3 ? 1 : 0), n - 5 - 4 * g,
                                  true};
      const bool extension = k == 0 && g % 2 == 1 && g != strips - 1;
      (extension ? layout.extensions : layout.codewords).push_back(block);
    }
  }
  // Left of the vertical timing pattern: four strips of upright blocks between the finders,
  // the first (columns 7 and 8) from the right, the others stepping over the timing column.
  const int leftBlocks = (n - 16) / 4;
  for (const int column : {8, 5, 3, 1}) {
    for (int k = 0; k < leftBlocks; ++k) {
      layout.codewords.push_back({n - 9 - 4 * k, column, false});
    }
  }
  return layout;
}

namespace {

void DrawFinder(ModuleMatrix& symbol, int top, int left) {
  for (int dr = -1; dr <= 7; ++dr) {
    for (int dc = -1; dc <= 7; ++dc) {
      const bool inside = dr >= 0 && dr <= 6 && dc >= 0 && dc <= 6;
      const bool ring = dr == 0 || dr == 6 || dc == 0 || dc == 6;
      const bool core = dr >= 2 && dr <= 4 && dc >= 2 && dc <= 4;
      symbol.setDark(top + dr, left + dc, inside && (ring || core));
    }
  }
}

}  // namespace

ModuleMatrix QrModel1FunctionPatterns(int version) {
  const int n = QrModel1Size(version);
  ModuleMatrix symbol(n, n);
  DrawFinder(symbol, 0, 0);
  DrawFinder(symbol, 0, n - 7);
  DrawFinder(symbol, n - 7, 0);
  for (int i = 8; i < n - 8; ++i) {
    symbol.setDark(6, i, i % 2 == 0);
    symbol.setDark(i, 6, i % 2 == 0);
  }
  symbol.setDark(n - 8, 8, true);
  for (const QrCodewordBlock& block : QrModel1LayoutFor(version).extensions) {
    for (const auto& [row, column] : block.modules()) {
      const bool outer = block.lying ? row == n - 1 : column == n - 1;
      symbol.setDark(row, column, outer);
    }
  }
  return symbol;
}

int QrModel1FormatBits(int level, int mask) {
  static constexpr int kLevelBits[] = {0b01, 0b00, 0b11, 0b10};  // L, M, Q, H
  const int data = (kLevelBits[level & 3] << 3) | (mask & 7);
  int remainder = data << 10;
  for (int i = 14; i >= 10; --i) {
    if (((remainder >> i) & 1) != 0) {
      remainder ^= 0x537 << (i - 10);
    }
  }
  return ((data << 10) | remainder) ^ 0x2825;
}

void PlaceQrFormatBits(ModuleMatrix& symbol, int formatBits) {
  const int n = symbol.rows();
  const auto bit = [formatBits](int i) { return ((formatBits >> i) & 1) != 0; };
  for (int i = 0; i <= 5; ++i) {
    symbol.setDark(i, 8, bit(i));
  }
  symbol.setDark(7, 8, bit(6));
  symbol.setDark(8, 8, bit(7));
  symbol.setDark(8, 7, bit(8));
  for (int i = 9; i < 15; ++i) {
    symbol.setDark(8, 14 - i, bit(i));
  }
  for (int i = 0; i < 8; ++i) {
    symbol.setDark(8, n - 1 - i, bit(i));
  }
  for (int i = 8; i < 15; ++i) {
    symbol.setDark(n - 15 + i, 8, bit(i));
  }
}

}  // namespace qlt
