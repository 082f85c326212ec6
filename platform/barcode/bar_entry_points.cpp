#include "platform/barcode/bar_entry_points.h"

#include "platform/barcode/bar_drawing.h"
#include "platform/barcode/codabar_encoder.h"
#include "platform/barcode/code128_encoder.h"
#include "platform/barcode/code39_encoder.h"
#include "platform/barcode/code93_encoder.h"
#include "platform/barcode/industrial25_encoder.h"
#include "platform/barcode/itf_encoder.h"
#include "platform/reset_with_globals.h"

namespace qlt {
namespace {

// The text given by Code128ExHum for the next Code 128 symbol drawn on the same thread.
std::optional<QString>& PendingCode128Text() {
  thread_local std::optional<QString> text;
  return text;
}
const ResetWithGlobals kResetPendingText([] { PendingCode128Text().reset(); });

int DrawNw7(const BarOutput& output, int startCode, int stopCode, const QString& data, int n, int w, int g, int h,
            int c, int rotation, int k, int showStartStop, const HumanReadableValues& human,
            const BarColors& colors) {
  const auto symbol = EncodeCodabar(QChar(startCode), QChar(stopCode), data, c == 1);
  LinearDrawing drawing{WidthsOf(n, w, g), h, 0, rotation, HumanReadableLine(symbol, k == 1, showStartStop == 1), human, colors};
  return PutLinearSymbol(output, symbol, drawing);
}

int DrawItf(const BarOutput& output, const QString& data, int n, int w, int h, int bearer, int c, int rotation,
            int k, const HumanReadableValues& human, const BarColors& colors) {
  const auto symbol = EncodeItf(data, c == 1);
  LinearDrawing drawing{WidthsOf(n, w, 0), h, bearer == 1 ? 2 * n : 0, rotation, HumanReadableLine(symbol, k == 1, false),
                        human, colors};
  return PutLinearSymbol(output, symbol, drawing);
}

int DrawCode39(const BarOutput& output, const QString& data, int n, int w, int g, int h, int c, int rotation,
               int k, int showStartStop, const HumanReadableValues& human, const BarColors& colors) {
  const auto symbol = EncodeCode39(data, c == 1);
  LinearDrawing drawing{WidthsOf(n, w, g), h, 0, rotation, HumanReadableLine(symbol, k == 1, showStartStop == 1), human, colors};
  return PutLinearSymbol(output, symbol, drawing);
}

int DrawCode128(const BarOutput& output, int startSet, const QString& data, int n, int h, int rotation,
                const HumanReadableValues& human, const BarColors& colors) {
  const std::optional<QString> pending = PendingCode128Text();
  PendingCode128Text().reset();
  std::optional<EncodedSymbol> symbol;
  if (startSet >= 0 && startSet <= 2) {
    symbol = EncodeCode128(static_cast<Code128Set>(startSet), data);
  } else if (startSet == 3) {
    symbol = EncodeSscc18(data);
  }
  QString line = HumanReadableLine(symbol, false, false);
  if ((human.mode == 2 || human.mode == 4) && pending) line = *pending;
  LinearDrawing drawing{WidthsOf(n, n, 0), h, 0, rotation, line, human, colors};
  return PutLinearSymbol(output, symbol, drawing);
}

int DrawInd2of5(const BarOutput& output, const QString& data, int n, int w, int g, int h, int rotation,
                const HumanReadableValues& human, const BarColors& colors) {
  const auto symbol = EncodeIndustrial25(data);
  LinearDrawing drawing{WidthsOf(n, w, g), h, 0, rotation, HumanReadableLine(symbol, false, false), human, colors};
  return PutLinearSymbol(output, symbol, drawing);
}

int DrawCode93(const BarOutput& output, const QString& data, int n, int h, int rotation,
               const HumanReadableValues& human, const BarColors& colors) {
  const auto symbol = EncodeCode93(data);
  LinearDrawing drawing{WidthsOf(n, n, 0), h, 0, rotation, HumanReadableLine(symbol, false, false), human, colors};
  return PutLinearSymbol(output, symbol, drawing);
}

}  // namespace

int Nw7GDI(QPainter& dc, int x, int y, int startCode, int stopCode, const QString& data, int n, int w, int g, int h,
           int c, int rotation, int m, int k, int showStartStop, const QString& font, int fw, int fh,
           const QColor& color1, const QColor& color2, const QColor& color3, const QColor& color4) {
  return DrawNw7(BarOutput::onPainter(dc, x, y), startCode, stopCode, data, n, w, g, h, c, rotation, k,
                 showStartStop, {m, font, fw, fh}, ColorsOf(color1, color2, color3, color4));
}

int Nw7META(int dpi, const BarPicture& path, int startCode, int stopCode, const QString& data, int n, int w, int g,
            int h, int c, int rotation, int m, int k, int showStartStop, const QString& font, int fw, int fh,
            const QColor& color1, const QColor& color2, const QColor& color3, const QColor& color4) {
  return DrawNw7(BarOutput::toPicture(dpi, path), startCode, stopCode, data, n, w, g, h, c, rotation, k,
                 showStartStop, {m, font, fw, fh}, ColorsOf(color1, color2, color3, color4));
}

int ItfGDI(QPainter& dc, int x, int y, int /*reserved1*/, int /*reserved2*/, const QString& data, int n, int w, int h,
           int bearer, int c, int rotation, int m, int k, const QString& font, int fw, int fh, const QColor& color1,
           const QColor& color2, const QColor& color3, const QColor& color4) {
  return DrawItf(BarOutput::onPainter(dc, x, y), data, n, w, h, bearer, c, rotation, k, {m, font, fw, fh},
                 ColorsOf(color1, color2, color3, color4));
}

int ItfMETA(int dpi, const BarPicture& path, int /*reserved1*/, int /*reserved2*/, const QString& data, int n, int w,
            int h, int bearer, int c, int rotation, int m, int k, const QString& font, int fw, int fh,
            const QColor& color1, const QColor& color2, const QColor& color3, const QColor& color4) {
  return DrawItf(BarOutput::toPicture(dpi, path), data, n, w, h, bearer, c, rotation, k, {m, font, fw, fh},
                 ColorsOf(color1, color2, color3, color4));
}

int Code39GDI(QPainter& dc, int x, int y, const QString& data, int n, int w, int g, int h, int c, int rotation, int m,
              int k, int showStartStop, const QString& font, int fw, int fh, const QColor& color1,
              const QColor& color2, const QColor& color3, const QColor& color4) {
  return DrawCode39(BarOutput::onPainter(dc, x, y), data, n, w, g, h, c, rotation, k, showStartStop,
                    {m, font, fw, fh}, ColorsOf(color1, color2, color3, color4));
}

int Code39META(int dpi, const BarPicture& path, const QString& data, int n, int w, int g, int h, int c, int rotation,
               int m, int k, int showStartStop, const QString& font, int fw, int fh, const QColor& color1,
               const QColor& color2, const QColor& color3, const QColor& color4) {
  return DrawCode39(BarOutput::toPicture(dpi, path), data, n, w, g, h, c, rotation, k, showStartStop,
                    {m, font, fw, fh}, ColorsOf(color1, color2, color3, color4));
}

int Code128GDI(QPainter& dc, int x, int y, int startSet, const QString& data, int n, int h, int /*c*/, int rotation,
               int m, int /*k*/, const QString& font, int fw, int fh, const QColor& color1, const QColor& color2,
               const QColor& color3, const QColor& color4) {
  return DrawCode128(BarOutput::onPainter(dc, x, y), startSet, data, n, h, rotation, {m, font, fw, fh},
                     ColorsOf(color1, color2, color3, color4));
}

int Code128META(int dpi, const BarPicture& path, int startSet, const QString& data, int n, int h, int /*c*/,
                int rotation, int m, int /*k*/, const QString& font, int fw, int fh, const QColor& color1,
                const QColor& color2, const QColor& color3, const QColor& color4) {
  return DrawCode128(BarOutput::toPicture(dpi, path), startSet, data, n, h, rotation, {m, font, fw, fh},
                     ColorsOf(color1, color2, color3, color4));
}

void Code128ExHum(const QString& text, int length) { PendingCode128Text() = text.left(qMax(0, length)); }

int Ind2of5GDI(QPainter& dc, int x, int y, const QString& data, int n, int w, int g, int h, int rotation, int m,
               const QString& font, int fw, int fh, const QColor& color1, const QColor& color2,
               const QColor& color3, const QColor& color4) {
  return DrawInd2of5(BarOutput::onPainter(dc, x, y), data, n, w, g, h, rotation, {m, font, fw, fh},
                     ColorsOf(color1, color2, color3, color4));
}

int Ind2of5META(int dpi, const BarPicture& path, const QString& data, int n, int w, int g, int h, int rotation, int m,
                const QString& font, int fw, int fh, const QColor& color1, const QColor& color2,
                const QColor& color3, const QColor& color4) {
  return DrawInd2of5(BarOutput::toPicture(dpi, path), data, n, w, g, h, rotation, {m, font, fw, fh},
                     ColorsOf(color1, color2, color3, color4));
}

int Code93GDI(QPainter& dc, int x, int y, const QString& data, int n, int h, int rotation, int m, const QString& font,
              int fw, int fh, const QColor& color1, const QColor& color2, const QColor& color3,
              const QColor& color4) {
  return DrawCode93(BarOutput::onPainter(dc, x, y), data, n, h, rotation, {m, font, fw, fh},
                    ColorsOf(color1, color2, color3, color4));
}

int Code93META(int dpi, const BarPicture& path, const QString& data, int n, int h, int rotation, int m,
               const QString& font, int fw, int fh, const QColor& color1, const QColor& color2,
               const QColor& color3, const QColor& color4) {
  return DrawCode93(BarOutput::toPicture(dpi, path), data, n, h, rotation, {m, font, fw, fh},
                    ColorsOf(color1, color2, color3, color4));
}

}  // namespace qlt
