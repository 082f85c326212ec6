#pragma once
// The drawing entry points of the one-dimensional symbols, in the argument orders their callers
// use, as thin forms over Encode and Paint (linear_symbol.h), which the program itself calls.
// The *GDI forms draw on a painter whose coordinates are printer dots, with the top-left corner
// of the (turned) symbol at x, y. The *META forms make the same symbol as a picture in memory at
// the printer's resolution (dpi).
//
// Common arguments: n narrow bar (module) width, w wide bar width and g inter-character gap, in
// dots (g 0 = one narrow width); h bar height in dots; c 1 = the symbology's check character;
// rotation 0, 90, 180 or 270 degrees clockwise; m human-readable line: 0 none, 1 below, 3 above
// (2 and 4 likewise); k 1 = show the check character in that line; font, fw, fh its face, width
// and height in pixels (negative character sizes, 0 = the face's own); four colours: bars,
// spaces, text background, text.
//
// Results: kBarDrawn, kBarNotEncodable, kBarBadSize (linear_symbol.h). Nothing is drawn and no
// picture is made unless the result is kBarDrawn.

#include <QColor>
#include <QString>

#include "symbology/linear/bar_output.h"

class QPainter;

namespace qlt {

// JAN/EAN/UPC. kind 8 EAN-8, 12 EAN-13, 13 UPC-A, 6 UPC-E (data: number system "0" or "1" and
// six digits); data holds the main digits, with or without their check digit, then the add-on
// digits; addOn is the add-on (2 or 5 digits, "" for none); janBarH 1 = all bars of one height.
// The check digit is always the symbology's own: a check digit in the data must be that one.
int JanGDI(QPainter& dc, int x, int y, int kind, int addOnDigits, int h, int n, const QString& data, int dataLength,
           const QString& addOn, int addOnLength, int janBarH, int c, int rotation, int m, int k,
           const QString& font, int fw, int fh, const QColor& color1, const QColor& color2, const QColor& color3,
           const QColor& color4);
int JanMETA(int dpi, const BarPicture& path, int kind, int addOnDigits, int h, int n, const QString& data,
            int dataLength, const QString& addOn, int addOnLength, int janBarH, int c, int rotation, int m, int k,
            const QString& font, int fw, int fh, const QColor& color1, const QColor& color2, const QColor& color3,
            const QColor& color4);

// Codabar (NW-7). startCode, stopCode: character codes of "A" to "D"; showStartStop 1 = they
// appear in the human-readable line.
int Nw7GDI(QPainter& dc, int x, int y, int startCode, int stopCode, const QString& data, int n, int w, int g, int h,
           int c, int rotation, int m, int k, int showStartStop, const QString& font, int fw, int fh,
           const QColor& color1, const QColor& color2, const QColor& color3, const QColor& color4);
int Nw7META(int dpi, const BarPicture& path, int startCode, int stopCode, const QString& data, int n, int w, int g,
            int h, int c, int rotation, int m, int k, int showStartStop, const QString& font, int fw, int fh,
            const QColor& color1, const QColor& color2, const QColor& color3, const QColor& color4);

// Interleaved 2 of 5. The two reserved arguments are passed as -1 and not used; bearer 1 =
// bearer bars above and below the bars, twice the narrow width thick.
int ItfGDI(QPainter& dc, int x, int y, int reserved1, int reserved2, const QString& data, int n, int w, int h,
           int bearer, int c, int rotation, int m, int k, const QString& font, int fw, int fh, const QColor& color1,
           const QColor& color2, const QColor& color3, const QColor& color4);
int ItfMETA(int dpi, const BarPicture& path, int reserved1, int reserved2, const QString& data, int n, int w, int h,
            int bearer, int c, int rotation, int m, int k, const QString& font, int fw, int fh, const QColor& color1,
            const QColor& color2, const QColor& color3, const QColor& color4);

// Code 39 (Full ASCII data comes already written as pairs). showStartStop 1 = the "*" appear
// in the human-readable line.
int Code39GDI(QPainter& dc, int x, int y, const QString& data, int n, int w, int g, int h, int c, int rotation, int m,
              int k, int showStartStop, const QString& font, int fw, int fh, const QColor& color1,
              const QColor& color2, const QColor& color3, const QColor& color4);
int Code39META(int dpi, const BarPicture& path, const QString& data, int n, int w, int g, int h, int c, int rotation,
               int m, int k, int showStartStop, const QString& font, int fw, int fh, const QColor& color1,
               const QColor& color2, const QColor& color3, const QColor& color4);

// Code 128. startSet 0 A, 1 B, 2 C, 3 SSCC-18 (data: 17 digits). The MOD 103 check is always
// there and never shown, whatever c and k say.
int Code128GDI(QPainter& dc, int x, int y, int startSet, const QString& data, int n, int h, int c, int rotation,
               int m, int k, const QString& font, int fw, int fh, const QColor& color1, const QColor& color2,
               const QColor& color3, const QColor& color4);
int Code128META(int dpi, const BarPicture& path, int startSet, const QString& data, int n, int h, int c, int rotation,
                int m, int k, const QString& font, int fw, int fh, const QColor& color1, const QColor& color2,
                const QColor& color3, const QColor& color4);

// Industrial 2 of 5.
int Ind2of5GDI(QPainter& dc, int x, int y, const QString& data, int n, int w, int g, int h, int rotation, int m,
               const QString& font, int fw, int fh, const QColor& color1, const QColor& color2,
               const QColor& color3, const QColor& color4);
int Ind2of5META(int dpi, const BarPicture& path, const QString& data, int n, int w, int g, int h, int rotation, int m,
                const QString& font, int fw, int fh, const QColor& color1, const QColor& color2,
                const QColor& color3, const QColor& color4);

// Code 93 (full ASCII; escapes as in Code 128 data). The two check characters are always there.
int Code93GDI(QPainter& dc, int x, int y, const QString& data, int n, int h, int rotation, int m, const QString& font,
              int fw, int fh, const QColor& color1, const QColor& color2, const QColor& color3,
              const QColor& color4);
int Code93META(int dpi, const BarPicture& path, const QString& data, int n, int h, int rotation, int m,
               const QString& font, int fw, int fh, const QColor& color1, const QColor& color2,
               const QColor& color3, const QColor& color4);

}  // namespace qlt
