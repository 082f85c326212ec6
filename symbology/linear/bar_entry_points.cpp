#include "symbology/linear/bar_entry_points.h"

namespace qlt {
namespace {

// An entry point's arguments as the symbol's type and style.
struct EntryCall {
  LinearType type;
  LinearStyle style;
};

EntryCall Nw7Call(int startCode, int stopCode, int n, int w, int g, int h, int c, int rotation, int m, int k,
                  int showStartStop, const QString& font, int fw, int fh, const QColor& color1, const QColor& color2,
                  const QColor& color3, const QColor& color4) {
  EntryCall call{{.symbology = LinearSymbology::Codabar, .start = QChar(startCode), .stop = QChar(stopCode)},
                 EntryPointStyle(n, w, g, h, rotation, m, font, fw, fh, color1, color2, color3, color4)};
  call.style.check = c == 1;
  call.style.showCheck = k == 1;
  call.style.showStartStop = showStartStop == 1;
  return call;
}

EntryCall ItfCall(int n, int w, int h, int bearer, int c, int rotation, int m, int k, const QString& font, int fw,
                  int fh, const QColor& color1, const QColor& color2, const QColor& color3, const QColor& color4) {
  EntryCall call{{.symbology = LinearSymbology::Itf}, EntryPointStyle(n, w, 0, h, rotation, m, font, fw, fh, color1, color2, color3, color4)};
  call.style.check = c == 1;
  call.style.showCheck = k == 1;
  call.style.bearer = bearer == 1;
  return call;
}

EntryCall Code39Call(int n, int w, int g, int h, int c, int rotation, int m, int k, int showStartStop,
                     const QString& font, int fw, int fh, const QColor& color1, const QColor& color2,
                     const QColor& color3, const QColor& color4) {
  EntryCall call{{.symbology = LinearSymbology::Code39}, EntryPointStyle(n, w, g, h, rotation, m, font, fw, fh, color1, color2, color3, color4)};
  call.style.check = c == 1;
  call.style.showCheck = k == 1;
  call.style.showStartStop = showStartStop == 1;
  return call;
}

// Code 128, industrial 2 of 5 and Code 93 take no check or start/stop settings.
EntryCall PlainCall(LinearSymbology symbology, int variant, int n, int w, int g, int h, int rotation, int m,
                    const QString& font, int fw, int fh, const QColor& color1, const QColor& color2,
                    const QColor& color3, const QColor& color4) {
  return {{.symbology = symbology, .variant = variant}, EntryPointStyle(n, w, g, h, rotation, m, font, fw, fh, color1, color2, color3, color4)};
}

}  // namespace

int Nw7GDI(QPainter& dc, int x, int y, int startCode, int stopCode, const QString& data, int n, int w, int g, int h,
           int c, int rotation, int m, int k, int showStartStop, const QString& font, int fw, int fh,
           const QColor& color1, const QColor& color2, const QColor& color3, const QColor& color4) {
  const EntryCall call = Nw7Call(startCode, stopCode, n, w, g, h, c, rotation, m, k, showStartStop, font, fw, fh,
                                 color1, color2, color3, color4);
  return PutOnPainter(dc, x, y, call.type, data, call.style);
}

int Nw7META(int dpi, const BarPicture& path, int startCode, int stopCode, const QString& data, int n, int w, int g,
            int h, int c, int rotation, int m, int k, int showStartStop, const QString& font, int fw, int fh,
            const QColor& color1, const QColor& color2, const QColor& color3, const QColor& color4) {
  const EntryCall call = Nw7Call(startCode, stopCode, n, w, g, h, c, rotation, m, k, showStartStop, font, fw, fh,
                                 color1, color2, color3, color4);
  return PutInPicture(dpi, path, call.type, data, call.style);
}

int ItfGDI(QPainter& dc, int x, int y, int /*reserved1*/, int /*reserved2*/, const QString& data, int n, int w, int h,
           int bearer, int c, int rotation, int m, int k, const QString& font, int fw, int fh, const QColor& color1,
           const QColor& color2, const QColor& color3, const QColor& color4) {
  const EntryCall call = ItfCall(n, w, h, bearer, c, rotation, m, k, font, fw, fh, color1, color2, color3, color4);
  return PutOnPainter(dc, x, y, call.type, data, call.style);
}

int ItfMETA(int dpi, const BarPicture& path, int /*reserved1*/, int /*reserved2*/, const QString& data, int n, int w,
            int h, int bearer, int c, int rotation, int m, int k, const QString& font, int fw, int fh,
            const QColor& color1, const QColor& color2, const QColor& color3, const QColor& color4) {
  const EntryCall call = ItfCall(n, w, h, bearer, c, rotation, m, k, font, fw, fh, color1, color2, color3, color4);
  return PutInPicture(dpi, path, call.type, data, call.style);
}

int Code39GDI(QPainter& dc, int x, int y, const QString& data, int n, int w, int g, int h, int c, int rotation, int m,
              int k, int showStartStop, const QString& font, int fw, int fh, const QColor& color1,
              const QColor& color2, const QColor& color3, const QColor& color4) {
  const EntryCall call =
      Code39Call(n, w, g, h, c, rotation, m, k, showStartStop, font, fw, fh, color1, color2, color3, color4);
  return PutOnPainter(dc, x, y, call.type, data, call.style);
}

int Code39META(int dpi, const BarPicture& path, const QString& data, int n, int w, int g, int h, int c, int rotation,
               int m, int k, int showStartStop, const QString& font, int fw, int fh, const QColor& color1,
               const QColor& color2, const QColor& color3, const QColor& color4) {
  const EntryCall call =
      Code39Call(n, w, g, h, c, rotation, m, k, showStartStop, font, fw, fh, color1, color2, color3, color4);
  return PutInPicture(dpi, path, call.type, data, call.style);
}

int Code128GDI(QPainter& dc, int x, int y, int startSet, const QString& data, int n, int h, int /*c*/, int rotation,
               int m, int /*k*/, const QString& font, int fw, int fh, const QColor& color1, const QColor& color2,
               const QColor& color3, const QColor& color4) {
  const EntryCall call = PlainCall(LinearSymbology::Code128, startSet, n, n, 0, h, rotation, m, font, fw, fh, color1,
                                   color2, color3, color4);
  return PutOnPainter(dc, x, y, call.type, data, call.style);
}

int Code128META(int dpi, const BarPicture& path, int startSet, const QString& data, int n, int h, int /*c*/,
                int rotation, int m, int /*k*/, const QString& font, int fw, int fh, const QColor& color1,
                const QColor& color2, const QColor& color3, const QColor& color4) {
  const EntryCall call = PlainCall(LinearSymbology::Code128, startSet, n, n, 0, h, rotation, m, font, fw, fh, color1,
                                   color2, color3, color4);
  return PutInPicture(dpi, path, call.type, data, call.style);
}

int Ind2of5GDI(QPainter& dc, int x, int y, const QString& data, int n, int w, int g, int h, int rotation, int m,
               const QString& font, int fw, int fh, const QColor& color1, const QColor& color2,
               const QColor& color3, const QColor& color4) {
  const EntryCall call = PlainCall(LinearSymbology::Industrial25, 0, n, w, g, h, rotation, m, font, fw, fh, color1,
                                   color2, color3, color4);
  return PutOnPainter(dc, x, y, call.type, data, call.style);
}

int Ind2of5META(int dpi, const BarPicture& path, const QString& data, int n, int w, int g, int h, int rotation, int m,
                const QString& font, int fw, int fh, const QColor& color1, const QColor& color2,
                const QColor& color3, const QColor& color4) {
  const EntryCall call = PlainCall(LinearSymbology::Industrial25, 0, n, w, g, h, rotation, m, font, fw, fh, color1,
                                   color2, color3, color4);
  return PutInPicture(dpi, path, call.type, data, call.style);
}

int Code93GDI(QPainter& dc, int x, int y, const QString& data, int n, int h, int rotation, int m, const QString& font,
              int fw, int fh, const QColor& color1, const QColor& color2, const QColor& color3,
              const QColor& color4) {
  const EntryCall call =
      PlainCall(LinearSymbology::Code93, 0, n, n, 0, h, rotation, m, font, fw, fh, color1, color2, color3, color4);
  return PutOnPainter(dc, x, y, call.type, data, call.style);
}

int Code93META(int dpi, const BarPicture& path, const QString& data, int n, int h, int rotation, int m,
               const QString& font, int fw, int fh, const QColor& color1, const QColor& color2,
               const QColor& color3, const QColor& color4) {
  const EntryCall call =
      PlainCall(LinearSymbology::Code93, 0, n, n, 0, h, rotation, m, font, fw, fh, color1, color2, color3, color4);
  return PutInPicture(dpi, path, call.type, data, call.style);
}

}  // namespace qlt
