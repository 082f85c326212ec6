#pragma once
// A surface drawn on as the forms runtime's printer object and picture boxes were: lengths in
// twips from a scale origin, and a drawing state (draw mode, draw width in pixels, fill style
// and colour, fore colour) that the line, box, circle and picture operations follow. It is a
// raster at its device's resolution (the printer's page, or a picture at the screen's), so
// raster operations act on whole pixels. Text and symbols are drawn on the same pixels
// through a device context, whose pixels count from the top-left corner whatever the scale
// origin.
//
// Every shape meets the raster once per pixel: its outline and its fill are combined first,
// then each of their pixels is combined with the pixel below by the draw mode. So an inverting
// shape inverts each pixel once, under its outline as under its fill.
//
// A surface may also draw on a vector page (a PDF page) instead of a raster: shapes become
// paths, text stays text, black-and-white pictures become rectangles on the pixel grid (so
// that a raster of the page at the device's resolution gets the same dots) and other pictures
// are drawn as images, each stored once however often it is drawn; combined with AND, with
// their white see-through (a mask of the picture's own pixels). A vector page has no pixels
// below a shape, so only the copying draw mode is drawn there, and a coloured pixel of a
// picture combined with AND covers the ink below it instead of darkening it. A label that
// needs the pixels below (an inverting shape) is drawn on a raster of its own cell instead, as
// on a raster page, and that raster is shown on the vector page (render/vector_drawing.h
// decides which labels).

#include <QImage>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/device_context.h"
#include "platform/run_picture.h"

namespace qlt {

// How a pen or brush pixel meets the pixel below it.
namespace DrawMode {
inline constexpr int16_t kNotMergePen = 2;  // the inverse of (pen OR page)
inline constexpr int16_t kCopyPen = 13;     // the pen's colour; every other mode draws so too
}  // namespace DrawMode

namespace FillStyle {
inline constexpr int16_t kSolid = 0;
inline constexpr int16_t kTransparent = 1;
}  // namespace FillStyle

// How a picture meets the raster: SRCCOPY, or SRCAND (white lets the page show through).
enum class PictureRop { kCopy, kAnd };

inline constexpr int32_t kWhiteColorRef = 0xFFFFFF;

class DrawingSurface {
 public:
  // A white raster of `pixels`, each pixel twipsPerPixelX x twipsPerPixelY twips.
  DrawingSurface(QSize pixels, float twipsPerPixelX, float twipsPerPixelY);
  // A surface of `pixels` that draws through `vector`, a painter whose unit is one pixel of
  // the device (a PDF page at the device's resolution). The painter stays the caller's.
  DrawingSurface(QPainter& vector, QSize pixels, float twipsPerPixelX, float twipsPerPixelY);

  // The raster; null on a vector surface.
  const QImage& image() const { return image_; }
  bool isVector() const { return vector_ != nullptr; }
  float twipsPerPixelX() const { return twipsPerPixelX_; }
  float twipsPerPixelY() const { return twipsPerPixelY_; }

  // Cls: every pixel white again; the drawing state stays. A vector surface's next page is
  // blank already.
  void clear();
  // The raster drawn, `replacement` (of the same size and format; null for a new one, not yet
  // cleared) taking its place; null on a vector surface.
  QImage exchangeImage(QImage replacement);
  // Cls, and the drawing state of a new surface.
  void restart();
  // The raster's pixels in `area` (the page's pixel coordinates) ANDed with `colour`, as a mask
  // pen leaves them. A vector page has no pixels to combine and is left as it is.
  void maskRect(const QRect& area, QRgb colour);

  // The drawing state. Colours are 0x00BBGGRR values; a draw width below 1 draws 1 pixel wide.
  float scaleLeft = 0;  // ScaleLeft and ScaleTop: the twips at the top-left pixel
  float scaleTop = 0;
  int16_t fillStyle = FillStyle::kTransparent;
  int32_t fillColor = 0;
  int32_t foreColor = 0;
  int16_t drawMode = DrawMode::kCopyPen;
  int32_t drawWidth = 1;

  // ScaleX and ScaleY from twips to pixels, in single precision: lengths, not positions.
  float pixelsX(double twips) const;
  float pixelsY(double twips) const;
  // The pixel edge nearest to a position in twips, counted from the scale origin (a half going
  // up): where an area that begins there begins.
  int dotX(double x) const;
  int dotY(double y) const;
  // The first of the `width` pixels of a stroke centred on a position in twips: the nearest
  // pixel edge to the stroke's own first edge, so that a stroke of n pixels is n pixels wide
  // whichever way it runs and lies within half a pixel of its place.
  int strokeX(double x, int width) const;
  int strokeY(double y, int width) const;

  // Line: from (x1, y1) to (x2, y2) twips in the draw width; without a colour in the fore
  // colour.
  void line(double x1, double y1, double x2, double y2, std::optional<int32_t> colour = std::nullopt);
  // Line in box form: the outline of the rectangle with corners (x1, y1) and (x2, y2), a stroke
  // of the draw width centred on each edge; filled with the fill colour when the fill style is
  // solid. A box of no height (or width) is a straight stroke, square-ended.
  void box(double x1, double y1, double x2, double y2, std::optional<int32_t> colour = std::nullopt);
  // Circle: the ellipse about (x, y) whose longer half-axis is the radius, the vertical one
  // when aspect (vertical to horizontal) is 1 or more; filled as boxes are.
  void circle(double x, double y, double radius, std::optional<int32_t> colour = std::nullopt,
              double aspect = 1);
  // Circle with start and end angles: the arc of the circle from start to end radians,
  // counter-clockwise from three o'clock; never filled.
  void arc(double x, double y, double radius, std::optional<int32_t> colour, double start, double end);
  // A box with corners rounded by the radius, outlined in the colour when one is given and
  // filled as boxes are.
  void roundedBox(double x1, double y1, double x2, double y2, double radius, std::optional<int32_t> colour);

  // Paints the picture, or the part `source` of it (pixels; what lies outside the picture is
  // white), stretched to the pixel rectangle `target` of the raster (not moved by the scale
  // origin), pixel for nearest pixel.
  void paintPicture(const QImage& picture, const QRect& target, PictureRop rop,
                    std::optional<QRect> source = std::nullopt);

  // Paints the picture of runs stretched to `target` as paintPicture paints the picture of its
  // pixels combined with AND: the same pixels on a raster, the same rectangles on a vector page.
  void paintRuns(const RunPicture& picture, const QRect& target);

  // Runs `draw` with a device context whose painter draws on the raster's pixels. No other
  // operation of the surface may run meanwhile.
  void drawOnDevice(const std::function<void(const DeviceContext&)>& draw);

  // On a vector surface: a raster of the page's pixels within `window`, white, with this
  // surface's drawing state, on which what needs the pixels below it is drawn exactly as on a
  // raster page; endRaster puts it onto the page. One raster is kept for every use.
  DrawingSurface& beginRaster(const QRect& window);
  // The raster begun goes onto the page, as rectangles on the page's pixels (as an image when
  // it would take too many, a photograph), its white left see-through: it hides nothing drawn
  // before it where it drew nothing. The drawing state comes back with it.
  void endRaster();

 private:
  // A picture as a vector page takes it: made opaque on white, the same with its white
  // see-through once it is combined with AND, and whether it holds only black and white.
  struct VectorPicture {
    QImage opaque;
    QImage seeThrough;
    bool blackAndWhite = false;
  };

  // The page's pixels this surface holds: the whole page, or a raster's window onto it.
  QRect bounds() const { return QRect(origin_, pixels_); }
  void takeDrawingState(const DrawingSurface& from);
  QRect shapeArea(double left, double top, double right, double bottom) const;
  // Draws a shape within `area` with the draw mode: `paint` draws it on a layer (told so) that
  // is combined with the raster, or straight onto a vector page or, copying, the raster.
  void drawLayer(const QRect& area, const std::function<void(QPainter&, bool layer)>& paint);
  void paintVectorPicture(const QImage& picture, const QRect& target, PictureRop rop, const QRect& source);
  VectorPicture& vectorPicture(const QImage& picture);

  QImage image_;
  QPainter* vector_ = nullptr;
  QPoint origin_;
  QSize pixels_;
  float twipsPerPixelX_;
  float twipsPerPixelY_;
  // The pictures drawn on the vector page as images lately, by their cache key: the same
  // picture is then the same image object, which the page stores once.
  std::unordered_map<qint64, VectorPicture> vectorPictures_;
  // The black-and-white picture drawn last, not kept.
  VectorPicture lastBlackAndWhite_;
  // The raster of beginRaster, kept for the next; whether it is begun.
  std::unique_ptr<DrawingSurface> raster_;
  bool rasterBegun_ = false;
};

}  // namespace qlt
