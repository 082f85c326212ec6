#pragma once
// Reading symbols with a current ZXing-C++ (the zxing-wasm package run by Node.js, installed
// into tests/decoders by scripts/setup.sh). It reads what Debian's ZXing-C++ cannot: QR code
// model 1, Micro QR and GS1 DataBar Limited, among every other kind.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>
#include <vector>

namespace qlt::test {

struct WasmDecodedSymbol {
  QString format;      // zxing-wasm's name ("QRCode", "MicroQRCode", "DataBarLtd")
  QString identifier;  // the symbology identifier: "]Q0" for QR code model 1, "]Q1" for model 2
  QString ecLevel;     // "L", "M", "Q", "H" for QR kinds
  QString version;     // "1" to "40", "M1" to "M4"
  QByteArray bytes;    // the content bytes as encoded
  QString text;
};

struct WasmReadOptions {
  bool pure = false;  // the images hold one unturned symbol with a white margin and nothing else
  QString formats;    // zxing-wasm's names separated by ",", empty for every format
};

// One answer per image, in order; nothing for an image in which no symbol was read. Throws
// std::runtime_error when the reader cannot be run (Node.js or its packages missing).
std::vector<std::optional<WasmDecodedSymbol>> ReadWithZxingWasm(
    const std::vector<QImage>& images, const WasmReadOptions& options = {});

}  // namespace qlt::test
