#include "symbology/matrix/zint_encoding.h"

#include <zint.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace qlt::zint {

namespace {

struct SymbolDeleter {
  void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};

// zint keeps the modules as bits: 8 columns to a byte, least significant bit first. A row
// height of 0 means that the row shares what the stated rows leave of the symbol's height.
ModuleMatrix ReadMatrix(const zint_symbol& symbol) {
  ModuleMatrix matrix(symbol.rows, symbol.width);
  float stated = 0.0F;
  int shared = 0;
  for (int r = 0; r < matrix.rows(); ++r) {
    for (int c = 0; c < matrix.columns(); ++c) {
      matrix.setDark(r, c, ((symbol.encoded_data[r][c >> 3] >> (c & 7)) & 1) != 0);
    }
    if (symbol.row_height[r] > 0.0F) {
      stated += symbol.row_height[r];
    } else {
      ++shared;
    }
  }
  const float share = shared > 0 ? std::max(1.0F, (symbol.height - stated) / shared) : 0.0F;
  for (int r = 0; r < matrix.rows(); ++r) {
    matrix.setRowHeight(r, symbol.row_height[r] > 0.0F ? symbol.row_height[r] : share);
  }
  return matrix;
}

}  // namespace

Outcome Encode(const Settings& settings, const QByteArray& data) {
  std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
  Outcome outcome;
  if (!symbol) {
    outcome.code = ZINT_ERROR_MEMORY;
    return outcome;
  }
  symbol->symbology = settings.symbology;
  symbol->input_mode = settings.inputMode;
  if (settings.option1) {
    symbol->option_1 = *settings.option1;
  }
  if (settings.option2) {
    symbol->option_2 = *settings.option2;
  }
  if (settings.option3) {
    symbol->option_3 = *settings.option3;
  }
  if (!settings.primary.isEmpty()) {
    if (settings.primary.size() >= static_cast<qsizetype>(sizeof(symbol->primary))) {
      outcome.code = ZINT_ERROR_TOO_LONG;
      return outcome;
    }
    std::memcpy(symbol->primary, settings.primary.constData(),
                static_cast<size_t>(settings.primary.size()));
    symbol->primary[settings.primary.size()] = '\0';
  }
  outcome.code = ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(data.constData()),
                                 static_cast<int>(data.size()));
  outcome.message = QString::fromUtf8(symbol->errtxt);
  if (outcome.code < ZINT_ERROR) {
    outcome.matrix = ReadMatrix(*symbol);
  }
  return outcome;
}

}  // namespace qlt::zint
