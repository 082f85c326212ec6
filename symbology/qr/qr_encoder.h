#pragma once
// The QR control's encoding: QR code model 1, model 2 and Micro QR from the control's settings
// (model, error-correction level, text or byte data), as a module matrix without quiet zone.
// Model 2 and Micro QR come from libzint, model 1 from our own encoder.

#include <QByteArray>
#include <cstdint>

#include "symbology/matrix/module_matrix.h"

namespace qlt {

// The control's model numbers.
enum class QrModel : int16_t { Model1 = 1, Model2 = 2, Micro = 3 };

struct QrRequest {
  QrModel model = QrModel::Model2;
  int16_t errorLevel = 0;  // 0 L, 1 M, 2 Q, 3 H (Micro QR has no H)
  QByteArray data;         // in the Japanese code page
  // Byte data: every byte is one 8-bit unit. Text: double-byte characters may use kanji mode.
  bool byteData = false;
  // 0: the smallest version that holds the data; else model 1: 1-14, model 2: 1-40,
  // Micro QR: 1-4 (M1 to M4).
  int16_t version = 0;
};

// The control's status: 0 when the symbol was made.
inline constexpr int16_t kQrMade = 0;
inline constexpr int16_t kQrNotMade = 1;

struct QrSymbol {
  int16_t status = kQrNotMade;
  ModuleMatrix matrix;
};

QrSymbol EncodeQr(const QrRequest& request);

// Quiet zone in modules: none when it is switched off, else 2 for Micro QR and 4 for QR.
int QrQuietZone(QrModel model, bool noQuietZone);

}  // namespace qlt
