/*
 * Describes Code 93 as a barcode type. It passes the data, escapes included, to the Code 93
 * encoder and takes any printable ASCII key. It counts control codes as its own characters where
 * the cell rule holds, checks escaped data for faults, and judges escapes as code set A's.
 */
#include "symbology/code93/code93_descriptor.h"

#include "symbology/escapes/escaped_data_fault.h"
#include "symbology/key_classes.h"

namespace qlt {

namespace {

// The data keeps its escapes here, unlike Code 39 Full ASCII, because the Code 93 encoder reads
// them itself through ReadBarData.
std::optional<LinearRequest> Code93Request(const PartsRec&, const QString& data) {
  return LinearRequest{.type = {.symbology = LinearSymbology::Code93}, .data = data};
}

// Control codes are full ASCII's own characters, wherever data is typed.
bool ControlCodes(int16_t, bool cellRule) { return cellRule; }

}  // namespace

constinit const BarTypeDescriptor kCode93Descriptor{.type = BarType::kCode93,
                                          .japaneseName = u"CODE-93",
                                          .englishName = u"CODE-93",
                                          .caps = BarCap::kLinear | BarCap::kEscapes | BarCap::kFullAscii,
                                          .maxLength = 120,
                                          .linearRequest = Code93Request,
                                          .keyRejected = RejectedUnlessPrintableAscii,
                                          .controlCodes = ControlCodes,
                                          .escapes = EscapedSymbol::kFullAscii,
                                          .dataFault = FindEscapedDataFault,
                                          // Its escapes are judged as set A's, where control codes stand.
                                          .layout = {.codeSetOnChoice = CodeSet::kA}};

}  // namespace qlt
