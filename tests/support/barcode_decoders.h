#pragma once
// Reading printed symbols back in tests: ZXing-C++ in process and the zbarimg program.

#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace qlt::test {

struct DecodedSymbol {
  QString format;  // the decoder's own name of the symbology ("Code128", "CODE-128")
  QString text;    // the data as the decoder gives it
};

// ZXing-C++ (one symbol, trying harder and turned). formats: ZXing's names separated by "|"
// ("EAN-13|UPC-A"), empty for every format. EAN/UPC add-ons are read and follow the main
// digits after a blank; Codabar keeps its start and stop characters. Nothing when no symbol is
// found.
std::optional<DecodedSymbol> ReadWithZxing(const QImage& image, const QString& formats = {});

// The symbols zbarimg finds in the image (written to a temporary PNG file). options are extra
// arguments such as "-Sean2.enable". Nothing when zbarimg cannot be run or fails; an empty list
// when it finds nothing.
std::optional<std::vector<DecodedSymbol>> ReadWithZbar(const QImage& image, const QStringList& options = {});

// What zbarimg finds in the image as "type:text" of each symbol, sorted, so that a test compares
// the list whatever order zbarimg reports them in. Nothing when zbarimg cannot be run or fails.
std::optional<QStringList> ZbarFinds(const QImage& image, const QStringList& options = {});

// Whether zbarimg can be run here.
bool ZbarAvailable();

}  // namespace qlt::test
