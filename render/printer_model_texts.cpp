#include "render/printer_model_texts.h"

#include "core/units.h"
#include "core/vb_number.h"
#include "platform/printer_model_sink.h"

namespace qlt {

namespace {

QString PitchText(int16_t pitchTwips) {
  const float tenths = TwipsToMm(static_cast<float>(pitchTwips)) * 10.0f;
  return FormatZeros(static_cast<double>(tenths), 1);
}

}  // namespace

QList<PrinterModelText> PrinterModelTexts(const PageInfo& page) {
  QList<PrinterModelText> texts;
  if (page.bFunction != 1 || page.bFunctionNo != 0) return texts;
  if (page.bPrintSpeed == 1) texts.append({kSpeedControlFont, QString::number(page.iPrintSpeed)});
  if (page.bPrintDensity == 1) texts.append({kDensityControlFont, QString::number(page.iPrintDensity)});
  if (page.bPeelPosi == 1) texts.append({kPeelControlFont, QString::number(page.iPeelPosi)});
  if (page.bLabelPitch == 1) texts.append({kPitchControlFont, PitchText(page.iLabelPitch)});
  return texts;
}

}  // namespace qlt
