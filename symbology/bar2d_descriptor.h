#pragma once
// What one kind of 2D code (a part's `iBar2DKind`, 0 to 6) is, as plain data kept in its
// symbology's folder (qr/, datamatrix/, pdf417/): its family, the QR model or the shape it
// draws, the characters its data may hold and how much of it. bar2d_registry.cpp holds the one
// table of them in kind order; code asks the table instead of comparing kind ranges:
//
//   if (Bar2DKindIs(part.iBar2DKind, Bar2DFamily::kDataMatrix)) ...
//   if (const Bar2DDescriptor* d = FindBar2DKind(part.iBar2DKind)) ... d->maxDataLength(part) ...

#include <cstdint>
#include <optional>

#include "core/bar_types.h"
#include "core/parts_rec.h"
#include "symbology/qr/qr_encoder.h"

namespace qlt {

enum class Bar2DFamily { kQr, kDataMatrix, kPdf417 };

struct Bar2DDescriptor {
  int16_t kind = 0;
  Bar2DFamily family = Bar2DFamily::kQr;
  // The QR model the kind encodes; nothing for DataMatrix and PDF417.
  std::optional<QrModel> qrModel = std::nullopt;
  // DataMatrix of a rectangle rather than a square; PDF417 truncated (no right row indicators).
  bool rectangular = false;
  bool truncated = false;
  // The character sets of the key filter for the kind's data (IsKeyRejected's variant of a 2D
  // code): 0 those of QR, 1 those of DataMatrix and PDF417.
  int16_t keyVariant = 0;
  // The input modes (`iQrMode`) whose data may hold control codes, as bits 1 << mode.
  uint8_t controlCodeModes = 0;
  // The longest data a part of the kind may hold, in bytes.
  int16_t (*maxDataLength)(const PartsRec& part) = nullptr;
  // What the measuring of the part takes off down its picture, in twips (across it takes off
  // kBar2DMargin).
  double marginDown = 0;
};

// The margin the measuring takes off across a 2D code's picture, and down all but PDF417's, in
// twips (1.3 mm).
inline constexpr double kBar2DMargin = 74;

// The descriptor of a kind; nullptr for a number that is no 2D kind.
const Bar2DDescriptor* FindBar2DKind(int kind);

// True when the kind belongs to the family; false for a number that is no 2D kind.
bool Bar2DKindIs(int kind, Bar2DFamily family);

// The variant of the key filter for the kind's data (its descriptor's keyVariant); for a number
// that is no 2D kind, 1, the sets of DataMatrix and PDF417.
int16_t Bar2DKeyVariant(int kind);

// True when data in the input mode may hold control codes for the kind; false for a number
// that is no 2D kind.
bool Bar2DControlCodes(int kind, int16_t qrMode);

}  // namespace qlt
