#pragma once
// The text of what a case of the corpus printed, as its file documents/<name>.symbols.txt holds
// it: for each page the symbol's modules (printed_modules.h) and what a reader decodes of the
// page, or where the print stopped and why.

#include <QString>
#include <optional>
#include <vector>

#include "tests/corpus/corpus_cases.h"
#include "tests/corpus/corpus_printing.h"
#include "tests/support/zxing_wasm_reader.h"

namespace qlt::test {

using DecodedPages = std::vector<std::optional<WasmDecodedSymbol>>;

// Every page of every case read in one run of the reader; the answers of each case in its order.
std::vector<DecodedPages> DecodePrintedPages(const std::vector<PrintedCase>& printed);

QString PrintedSymbolsText(const CorpusCase& c, const PrintedCase& printed, const DecodedPages& decoded);

}  // namespace qlt::test
