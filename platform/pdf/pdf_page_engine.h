#pragma once
// The paint engine of a PDF page made by QPainter: shapes become paths in the page's content
// stream (their points in the page's dots, pens stroked in the painter's own space), pictures
// become images stored once for the document, and text stays text in the font's own glyphs,
// its fonts embedded when the document ends. Text in a font that cannot be embedded is drawn
// as its outlines, and a glyph too large for a font as its path, stored once for the document.
// One engine serves one thread.

#include <QColor>
#include <QHash>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QRawFont>
#include <QTransform>
#include <map>
#include <optional>
#include <span>

#include "platform/pdf/pdf_page.h"
#include "platform/pdf/pdf_resources.h"

namespace qlt::pdf {

// The engine's type, as QPainter::paintEngine()->type() answers it.
inline constexpr QPaintEngine::Type kPdfPageEngineType = static_cast<QPaintEngine::Type>(QPaintEngine::User + 7);

// A run of glyphs as a page keeps it: each glyph of `font` with its place (its baseline's
// left end, in the painter's coordinates) and the character it shows (0 when not known).
struct GlyphRun {
  const QRawFont* font = nullptr;
  std::span<const quint32> glyphs;
  std::span<const QPointF> places;
  std::span<const QChar> characters;  // empty, or one a glyph
  // The stretch along the line of the font `font` was made from. Qt's outlines and advances
  // of `font` hold it already; text of one face in another stretch is of another font.
  double stretch = 1;
};

class PdfPageEngine : public QPaintEngine {
 public:
  PdfPageEngine(PdfResources& resources, const QTransform& pageMatrix);

  bool begin(QPaintDevice* device) override;
  bool end() override;
  Type type() const override { return kPdfPageEngineType; }
  void updateState(const QPaintEngineState& state) override;

  void drawRects(const QRect* rects, int rectCount) override;
  void drawRects(const QRectF* rects, int rectCount) override;
  void drawPath(const QPainterPath& path) override;
  void drawPolygon(const QPointF* points, int pointCount, PolygonDrawMode mode) override;
  void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override;
  void drawImage(const QRectF& r, const QImage& pm, const QRectF& sr,
                 Qt::ImageConversionFlags flags = Qt::AutoColor) override;
  void drawTextItem(const QPointF& p, const QTextItem& textItem) override;

  // Glyphs drawn under `matrix` (the painter's) in `colour`, within the painter's clip `clip`
  // (in the page's dots; nothing when it does not clip).
  void drawGlyphs(const GlyphRun& run, const QTransform& matrix, const QColor& colour,
                  const std::optional<QPainterPath>& clip);

  // The page drawn since the last call, its content compressed unless `compress` is false.
  // The next page starts blank, the painter's state staying.
  PdfPage finishPage(bool compress);
  // The content buffer of a page taken uncompressed, to draw a later page in.
  void reuse(Bytes buffer);

 private:
  struct Emitted {
    std::optional<QRgb> fill;
    bool clipped = false;
    QPainterPath clip;
  };

  void startPage();
  // Brings the clip of the content stream to `clip`.
  void useClip(const std::optional<QPainterPath>& clip);
  std::optional<QPainterPath> currentClip() const;
  // Sets the fill colour; false for a colour that shows nothing.
  bool useFill(const QColor& colour);
  void appendMatrix(const QTransform& matrix);
  void appendPath(const QPainterPath& path, const QTransform& matrix);
  void appendPolygon(const QPointF* points, int count, const QTransform& matrix, bool close);
  void appendColour(const QColor& colour, bool stroke);
  // The pen's stroke of what `append` puts into the content stream (in the painter's
  // coordinates under `matrix`'s keeping, or in the page's dots for a cosmetic pen).
  template <typename Append>
  void stroke(Append append);
  bool penShows() const;
  bool brushShows() const;
  // What this thread knows of a glyph it drew: its width in thousandths of the em (-1: not
  // yet), and whether its font cannot hold it, so that it is drawn as a path.
  struct KnownGlyph {
    int width = -1;
    bool path = false;
  };
  // What this thread knows of a face: the face at a pixel size of its em, whose outlines and
  // advances are whole units, and the glyphs it drew.
  struct FaceState {
    PdfFace* face = nullptr;
    QRawFont design;
    std::vector<KnownGlyph> glyphs;
  };
  int fontIndex(const PdfFace* face);
  // This thread's state of the face of `font` in `stretch`; null when the face may not be
  // embedded.
  FaceState* faceOf(const QRawFont& font, double stretch);
  // What glyph `glyph` is, its outline kept by the face.
  KnownGlyph glyphOf(FaceState& face, unsigned glyph);
  // The name /G<n> of the path of the glyph on this page.
  int outlineIndex(const FaceState& face, unsigned glyph, bool stroked);
  void drawOutlines(const GlyphRun& run, const QTransform& matrix, const QColor& colour);
  // The glyphs of `run` whose font cannot hold them, each its stored path placed where the
  // glyph would show; stroked too when `stroked`.
  void drawGlyphPaths(const GlyphRun& run, FaceState& face, const QTransform& matrix, bool stroked);
  int imageIndex(const QImage& picture);

  PdfResources& resources_;
  QTransform pageMatrix_;
  Bytes content_;
  Bytes spare_;
  PdfPage page_;
  Emitted emitted_;
  // The painter's state as QPainter last told it.
  QPen pen_;
  QBrush brush_;
  QTransform matrix_;
  bool clipEnabled_ = false;
  std::optional<QPainterPath> clip_;  // in the page's dots
  // The pictures this thread drew lately, by their cache key.
  struct KeptImage {
    PdfImageKey key;
    std::shared_ptr<const PdfImage> image;
  };
  QHash<qint64, KeptImage> keptImages_;
  QHash<std::pair<QRawFont, double>, PdfFace*> knownFaces_;
  std::map<const PdfFace*, FaceState> faceStates_;
  Bytes imageRoom_;  // where pictures' samples are laid out to be compressed
};

}  // namespace qlt::pdf
