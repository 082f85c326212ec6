#include "platform/text_engine.h"
#include "platform/service_slot.h"

#include "platform/qt_text_engine.h"

namespace qlt {

namespace {
ServiceSlot<TextEngine> installed("textEngine");
}  // namespace

TextEngine& CurrentTextEngine() {
  if (auto* service = installed.get()) return *service;
  static QtTextEngine qtEngine;
  return qtEngine;
}

TextEngine* SetTextEngine(TextEngine* engine) {
  return installed.replace(engine);
}

TextExtent GetTextWidth(const DeviceContext& printer, const QString& fontName, QStringView text, int32_t height,
                        int32_t width, int16_t style, double spacing) {
  return CurrentTextEngine().getTextWidth(printer, fontName, text, height, width, style, spacing);
}

void WriteTextDisp(const DeviceContext& printer, const DeviceContext& target, const QString& fontName, int32_t x,
                   int32_t y, QStringView text, int32_t height, int32_t width, int32_t escapement, int16_t style,
                   int32_t color, int32_t spacing, int32_t printerHeight, int32_t printerWidth, int16_t zoom) {
  CurrentTextEngine().writeTextDisp(printer, target, fontName, x, y, text, height, width, escapement, style, color,
                                    spacing, printerHeight, printerWidth, zoom);
}

void WriteTextData(const DeviceContext& printer, const QString& fontName, int32_t x, int32_t y, QStringView text,
                   int32_t height, int32_t width, int32_t escapement, int16_t style, int32_t color, double spacing) {
  CurrentTextEngine().writeTextData(printer, fontName, x, y, text, height, width, escapement, style, color, spacing);
}

bool TextHasGlyphs(const QString& fontName, QStringView text, int16_t style) {
  return CurrentTextEngine().hasGlyphs(fontName, text, style);
}

}  // namespace qlt
