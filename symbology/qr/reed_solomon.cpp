#include "symbology/qr/reed_solomon.h"

#include <array>
#include <cstddef>

namespace qlt {

namespace {

struct Field {
  std::array<uint8_t, 512> exp{};
  std::array<int, 256> log{};

  Field() {
    int x = 1;
    for (int i = 0; i < 255; ++i) {
      exp[static_cast<size_t>(i)] = static_cast<uint8_t>(x);
      log[static_cast<size_t>(x)] = i;
      x <<= 1;
      if ((x & 0x100) != 0) {
        x ^= 0x11D;
      }
    }
    for (int i = 255; i < 512; ++i) {
      exp[static_cast<size_t>(i)] = exp[static_cast<size_t>(i - 255)];
    }
  }

  uint8_t multiply(uint8_t a, uint8_t b) const {
    if (a == 0 || b == 0) {
      return 0;
    }
    return exp[static_cast<size_t>(log[a] + log[b])];
  }
};

const Field& GaloisField() {
  static const Field field;
  return field;
}

// Coefficients of (x - a^0)(x - a^1)...(x - a^(n-1)), highest power first.
std::vector<uint8_t> Generator(int n) {
  const Field& f = GaloisField();
  std::vector<uint8_t> g{1};
  for (int i = 0; i < n; ++i) {
    std::vector<uint8_t> next(g.size() + 1, 0);
    for (size_t j = 0; j < g.size(); ++j) {
      next[j] ^= g[j];
      next[j + 1] ^= f.multiply(g[j], f.exp[static_cast<size_t>(i)]);
    }
    g = std::move(next);
  }
  return g;
}

}  // namespace

std::vector<uint8_t> ReedSolomonCorrection(const std::vector<uint8_t>& data, int eccCount) {
  if (eccCount <= 0) {
    return {};
  }
  const Field& f = GaloisField();
  const std::vector<uint8_t> g = Generator(eccCount);
  std::vector<uint8_t> remainder(static_cast<size_t>(eccCount), 0);
  for (const uint8_t d : data) {
    const uint8_t factor = d ^ remainder.front();
    remainder.erase(remainder.begin());
    remainder.push_back(0);
    for (size_t j = 0; j < remainder.size(); ++j) {
      remainder[j] ^= f.multiply(g[j + 1], factor);
    }
  }
  return remainder;
}

}  // namespace qlt
