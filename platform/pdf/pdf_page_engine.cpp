/*
 * Turns a painter's drawing into one PDF page at a time, for a document that takes pages in order.
 * Qt hands state changes to updateState and shapes to the draw methods. Each draw first makes the
 * content's clip match, then writes fill and stroke operators, using `emitted_` to avoid repeating
 * a clip or fill colour already set. Pictures, faces and glyph outlines are shared through the
 * resources and keyed per page into /I, /F and /G names. finishPage closes the content, gathers
 * what the page used, and starts the next page.
 */
#include "platform/pdf/pdf_page_engine.h"

#include <QFont>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QPixmap>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "platform/pdf/pdf_paths.h"

namespace qlt::pdf {

namespace {

// The stroke round the glyphs of a face drawn bold that has no bold of its own, a part of its size.
constexpr double kSyntheticBoldStroke = 1.0 / 32;
// Pictures a thread keeps by their cache key: every picture a label draws.
constexpr qsizetype kKeptImages = 32;

// Translation and scaling only, so a rectangle stays a rectangle and can be written with `re`.
bool IsAxisAligned(const QTransform& matrix) {
  return matrix.type() <= QTransform::TxScale;
}

// The geometric mean of the two scale factors: a scale of 2 by 3 gives sqrt(6), about 2.45, used
// to size a stroke the matrix will not scale.
double Scale(const QTransform& matrix) { return std::sqrt(std::abs(matrix.determinant())); }

void AppendColourValue(Bytes& out, int value) {
  // Qt's 0 to 255 becomes PDF's 0 to 1, so 128 is written as 128/255.
  AppendNumber(out, value / 255.0, 4);
}

}  // namespace

PdfPageEngine::PdfPageEngine(PdfResources& resources, const QTransform& pageMatrix)
    : QPaintEngine(AllFeatures), resources_(resources), pageMatrix_(pageMatrix) {
  // A page is open from the moment the engine exists.
  startPage();
}

bool PdfPageEngine::begin(QPaintDevice*) {
  setActive(true);
  return true;
}

bool PdfPageEngine::end() {
  setActive(false);
  return true;
}

// Also serves after finishPage. The emitted state is forgotten because the new content has set no
// clip or colour yet.
void PdfPageEngine::startPage() {
  content_.clear();
  page_.fonts.clear();
  page_.images.clear();
  page_.outlines.clear();
  emitted_ = Emitted();
  // The page's dots onto its points, then a level for the clip.
  Append(content_, "q ");
  appendMatrix(pageMatrix_);
  // The outer level holds the page matrix; the inner level is the one useClip pops and pushes
  // again to change the clip.
  Append(content_, " cm\nq\n");
}

PdfPage PdfPageEngine::finishPage(bool compress) {
  // Closes the clip level and the page-matrix level opened by startPage.
  Append(content_, "Q\nQ\n");
  PdfPage page;
  page.compressed = compress;
  if (compress) {
    resources_.deflater().compress(content_, page.content);
  } else {
    // The content itself goes with the page; the next is drawn in the buffer given back last.
    page.content.swap(content_);
    content_.swap(spare_);
  }
  page.fonts = std::move(page_.fonts);
  for (PdfPageFont& font : page.fonts) {
    // Each glyph once, with the first character it showed on the page.
    std::stable_sort(font.glyphs.begin(), font.glyphs.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    font.glyphs.erase(std::unique(font.glyphs.begin(), font.glyphs.end(),
                                  [](const auto& a, const auto& b) { return a.first == b.first; }),
                      font.glyphs.end());
  }
  page.images = std::move(page_.images);
  page.outlines = std::move(page_.outlines);
  // Every per-page collection was moved out or cleared, so the next page starts empty.
  startPage();
  return page;
}

void PdfPageEngine::reuse(Bytes buffer) {
  // Only a larger buffer replaces the spare, so the one with the most room is kept.
  if (buffer.capacity() > spare_.capacity()) spare_ = std::move(buffer);
}

void PdfPageEngine::updateState(const QPaintEngineState& changed) {
  const QPaintEngine::DirtyFlags dirty = changed.state();
  if ((dirty & DirtyPen) != 0) pen_ = changed.pen();
  if ((dirty & DirtyBrush) != 0) brush_ = changed.brush();
  // The transform is taken before the clip below, because a clip arriving in the same change is
  // mapped by it.
  if ((dirty & DirtyTransform) != 0) matrix_ = changed.transform();
  if ((dirty & DirtyClipEnabled) != 0) clipEnabled_ = changed.isClipEnabled();
  if ((dirty & (DirtyClipPath | DirtyClipRegion)) != 0) {
    QPainterPath path;
    if ((dirty & DirtyClipPath) != 0) {
      path = changed.clipPath();
    } else {
      path.addRegion(changed.clipRegion());
    }
    const Qt::ClipOperation operation = changed.clipOperation();
    // NoClip drops the clip; intersect combines with the clip held, and any other operation takes
    // the new path alone.
    if (operation == Qt::NoClip) {
      clip_.reset();
    } else {
      // Clips are kept in page dots, already mapped, so a later transform change does not move
      // them.
      const QPainterPath mapped = matrix_.map(path);
      clip_ = operation == Qt::IntersectClip && clip_ ? clip_->intersected(mapped) : mapped;
      clipEnabled_ = true;
    }
  }
}

std::optional<QPainterPath> PdfPageEngine::currentClip() const {
  // A clip kept while clipping is disabled is not applied but is kept for when clipping is enabled
  // again.
  return clipEnabled_ ? clip_ : std::nullopt;
}

void PdfPageEngine::useClip(const std::optional<QPainterPath>& clip) {
  // Nothing is clipped and nothing is wanted, or the same clip is already in force: no operators
  // are written.
  if (!clip && !emitted_.clipped) return;
  if (clip && emitted_.clipped && *clip == emitted_.clip) return;
  // A clip is undone only by the level it was set in.
  Append(content_, "Q\nq\n");
  // Popping the level also restores the fill colour, so the emitted state is forgotten with the
  // clip.
  emitted_ = Emitted();
  if (!clip) return;
  // The clip is already in page dots, so it is written with no further matrix.
  appendPath(*clip, QTransform());
  Append(content_, clip->fillRule() == Qt::OddEvenFill ? "W* n\n" : "W n\n");
  emitted_.clipped = true;
  emitted_.clip = *clip;
}

bool PdfPageEngine::useFill(const QColor& colour) {
  // Fully transparent colours draw nothing; callers skip their fill when this returns false.
  if (colour.alpha() == 0) return false;
  const QRgb rgb = colour.rgb();
  // Only the RGB is compared, so a colour differing only in alpha writes no new operator.
  if (emitted_.fill != rgb) {
    appendColour(colour, false);
    emitted_.fill = rgb;
  }
  return true;
}

void PdfPageEngine::appendColour(const QColor& colour, bool stroke) {
  const QRgb rgb = colour.rgb();
  // Grey colours are written as one value with g or G rather than three.
  if (qRed(rgb) == qGreen(rgb) && qGreen(rgb) == qBlue(rgb)) {
    AppendColourValue(content_, qRed(rgb));
    Append(content_, stroke ? " G\n" : " g\n");
    return;
  }
  AppendColourValue(content_, qRed(rgb));
  content_.push_back(' ');
  AppendColourValue(content_, qGreen(rgb));
  content_.push_back(' ');
  AppendColourValue(content_, qBlue(rgb));
  Append(content_, stroke ? " RG\n" : " rg\n");
}

void PdfPageEngine::appendMatrix(const QTransform& matrix) {
  // The six numbers of a PDF matrix: the linear part at six decimals, then the translation.
  for (const double value : {matrix.m11(), matrix.m12(), matrix.m21(), matrix.m22()}) {
    AppendNumber(content_, value, 6);
    content_.push_back(' ');
  }
  AppendNumber(content_, matrix.dx());
  content_.push_back(' ');
  AppendNumber(content_, matrix.dy());
}

void PdfPageEngine::appendPath(const QPainterPath& path, const QTransform& matrix) {
  AppendPath(content_, path, matrix);
}

// Each point is mapped first; the first point starts the path and the rest draw lines to it.
void PdfPageEngine::appendPolygon(const QPointF* points, int count, const QTransform& matrix, bool close) {
  for (int i = 0; i < count; ++i) {
    AppendPoint(content_, matrix.map(points[i]));
    Append(content_, i == 0 ? " m\n" : " l\n");
  }
  if (close) Append(content_, "h\n");
}

bool PdfPageEngine::penShows() const { return pen_.style() != Qt::NoPen && pen_.color().alpha() != 0; }

bool PdfPageEngine::brushShows() const {
  return brush_.style() != Qt::NoBrush && brush_.color().alpha() != 0;
}

template <typename Append>
void PdfPageEngine::stroke(Append append) {
  // A pen of the painter's own width is stroked in the painter's coordinates, so that it
  // widens and turns with them; a cosmetic pen (a pixel whatever the scale) in the page's dots.
  const bool cosmetic = pen_.isCosmetic();
  // Everything is written between q and Q, so the matrix, colour and line settings of the stroke
  // end with it.
  Bytes& out = content_;
  out.append("q\n");
  if (!cosmetic) {
    appendMatrix(matrix_);
    out.append(" cm\n");
  }
  appendColour(pen_.color(), true);
  // A zero-width pen is drawn one unit wide.
  const double width = pen_.widthF() > 0 ? pen_.widthF() : 1.0;
  AppendNumber(out, width);
  out.append(" w ");
  AppendInteger(out, pen_.capStyle() == Qt::RoundCap ? 1 : pen_.capStyle() == Qt::SquareCap ? 2 : 0);
  out.append(" J ");
  AppendInteger(out, pen_.joinStyle() == Qt::RoundJoin ? 1 : pen_.joinStyle() == Qt::BevelJoin ? 2 : 0);
  out.append(" j ");
  // PDF takes no miter limit below 1.
  AppendNumber(out, std::max(1.0, pen_.miterLimit()));
  out.append(" M\n");
  if (pen_.style() != Qt::SolidLine) {
    out.append("[");
    for (const qreal dash : pen_.dashPattern()) {
      // Qt gives dash lengths in pen widths; a dash of 4 on a 0.5 pen becomes 2 units.
      AppendNumber(out, dash * width);
      out.push_back(' ');
    }
    out.append("] ");
    AppendNumber(out, pen_.dashOffset() * width);
    out.append(" d\n");
  }
  // A cosmetic pen's path is mapped into page dots here; otherwise the cm above has already put
  // the painter's matrix in place.
  append(cosmetic ? matrix_ : QTransform());
  out.append("S\nQ\n");
}

void PdfPageEngine::drawRects(const QRect* rects, int rectCount) {
  for (int i = 0; i < rectCount; ++i) {
    const QRectF rect(rects[i]);
    // Integer rectangles go through the real-valued path one at a time.
    drawRects(&rect, 1);
  }
}

void PdfPageEngine::drawRects(const QRectF* rects, int rectCount) {
  if (rectCount <= 0) return;
  useClip(currentClip());
  if (brushShows() && useFill(brush_.color())) {
    // An axis-aligned matrix keeps the rectangles as `re` operators; otherwise each becomes a
    // closed four-point polygon.
    if (IsAxisAligned(matrix_)) {
      for (int i = 0; i < rectCount; ++i) {
        const QRectF mapped = matrix_.mapRect(rects[i]);
        AppendPoint(content_, mapped.topLeft());
        content_.push_back(' ');
        AppendNumber(content_, mapped.width());
        content_.push_back(' ');
        AppendNumber(content_, mapped.height());
        Append(content_, " re\n");
      }
    } else {
      for (int i = 0; i < rectCount; ++i) {
        const QPolygonF corners(rects[i]);
        appendPolygon(corners.constData(), 4, matrix_, true);
      }
    }
    // All the rectangles are filled with one fill operator.
    Append(content_, "f\n");
  }
  if (penShows()) {
    stroke([&](const QTransform& matrix) {
      for (int i = 0; i < rectCount; ++i) {
        const QPolygonF corners(rects[i]);
        appendPolygon(corners.constData(), 4, matrix, true);
      }
    });
  }
}

void PdfPageEngine::drawPath(const QPainterPath& path) {
  if (path.isEmpty()) return;
  useClip(currentClip());
  if (brushShows() && useFill(brush_.color())) {
    appendPath(path, matrix_);
    // The path's fill rule picks the even-odd fill or the nonzero fill.
    Append(content_, path.fillRule() == Qt::OddEvenFill ? "f*\n" : "f\n");
  }
  if (penShows()) stroke([&](const QTransform& matrix) { appendPath(path, matrix); });
}

void PdfPageEngine::drawPolygon(const QPointF* points, int pointCount, PolygonDrawMode mode) {
  if (pointCount <= 0) return;
  useClip(currentClip());
  const bool polyline = mode == PolylineMode;
  // A polyline is never filled; its stroke below stays open, while every other mode closes it.
  if (!polyline && brushShows() && useFill(brush_.color())) {
    appendPolygon(points, pointCount, matrix_, true);
    Append(content_, mode == OddEvenMode ? "f*\n" : "f\n");
  }
  if (penShows()) {
    stroke([&](const QTransform& matrix) { appendPolygon(points, pointCount, matrix, !polyline); });
  }
}

void PdfPageEngine::drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) {
  drawImage(r, pm.toImage(), sr);
}

int PdfPageEngine::imageIndex(const QImage& picture) {
  KeptImage kept;
  // Qt's cache key finds a picture this engine has already keyed, so hashing and encoding run once
  // per picture.
  const auto known = keptImages_.constFind(picture.cacheKey());
  if (known != keptImages_.cend()) {
    kept = *known;
  } else {
    kept.key = KeyOf(picture);
    kept.image = resources_.image(picture, kept.key, imageRoom_);
    // At 32 kept pictures the whole table is emptied rather than trimmed.
    if (keptImages_.size() >= kKeptImages) keptImages_.clear();
    keptImages_.insert(picture.cacheKey(), kept);
  }
  // The index is the picture's place among this page's pictures, which becomes its /I name; a
  // picture drawn twice on a page keeps its first index.
  for (std::size_t i = 0; i < page_.images.size(); ++i) {
    if (page_.images[i]->key == kept.key) return static_cast<int>(i);
  }
  page_.images.push_back(kept.image);
  return static_cast<int>(page_.images.size() - 1);
}

void PdfPageEngine::drawImage(const QRectF& r, const QImage& pm, const QRectF& sr, Qt::ImageConversionFlags) {
  if (pm.isNull() || r.isEmpty()) return;
  QImage picture = pm;
  // Only the part of the source rectangle that lies in the picture is drawn; a source wholly
  // outside draws nothing.
  const QRect source = sr.toAlignedRect().intersected(pm.rect());
  if (source.isEmpty()) return;
  if (source != pm.rect()) picture = pm.copy(source);
  useClip(currentClip());
  const int index = imageIndex(picture);
  // The image's unit square onto the target, its first row at the top.
  const QTransform placed = QTransform(r.width(), 0, 0, -r.height(), r.left(), r.top() + r.height()) * matrix_;
  Append(content_, "q ");
  appendMatrix(placed);
  Append(content_, " cm /I");
  AppendInteger(content_, index);
  Append(content_, " Do Q\n");
}

PdfPageEngine::FaceState* PdfPageEngine::faceOf(const QRawFont& font, double stretch) {
  const std::pair key(font, stretch);
  auto found = knownFaces_.constFind(key);
  // A null face is kept too, so a font that may not be embedded is not looked up again.
  if (found == knownFaces_.cend()) found = knownFaces_.insert(key, resources_.faces().faceOf(font, stretch));
  PdfFace* face = *found;
  if (face == nullptr) return nullptr;
  FaceState& known = faceStates_[face];
  if (known.face == nullptr) {
    known.face = face;
    known.design = font;
    // The design font is set to the em in pixels, so its advances and outlines come out in font
    // units.
    known.design.setPixelSize(face->metrics.unitsPerEm);
  }
  return &known;
}

PdfPageEngine::KnownGlyph PdfPageEngine::glyphOf(FaceState& face, unsigned glyph) {
  if (glyph >= face.glyphs.size()) face.glyphs.resize(glyph + 1);
  KnownGlyph& known = face.glyphs[glyph];
  // A negative width is taken as a glyph not yet asked of the face; the answer is kept per engine,
  // so the face's lock is taken once per glyph.
  if (known.width < 0) {
    const ShownGlyph shown = face.face->addGlyph(face.design, glyph);
    known.width = Thousandths(shown.advance, face.face->metrics.unitsPerEm);
    known.path = !shown.outline.fits;
  }
  return known;
}

int PdfPageEngine::outlineIndex(const FaceState& face, unsigned glyph, bool stroked) {
  for (std::size_t i = 0; i < page_.outlines.size(); ++i) {
    const PdfGlyphOutline& outline = page_.outlines[i];
    if (outline.face == face.face && outline.glyph == glyph && outline.stroked == stroked) return static_cast<int>(i);
  }
  // The outline's /G index is its place on this page; the face supplies the path it keeps for
  // glyphs its font cannot hold.
  page_.outlines.push_back({face.face, glyph, stroked, face.face->addGlyph(face.design, glyph).path});
  return static_cast<int>(page_.outlines.size() - 1);
}

int PdfPageEngine::fontIndex(const PdfFace* face) {
  for (std::size_t i = 0; i < page_.fonts.size(); ++i) {
    if (page_.fonts[i].face == face) return static_cast<int>(i);
  }
  // The font's /F index is the order in which the page first used it.
  page_.fonts.push_back({face, {}});
  return static_cast<int>(page_.fonts.size() - 1);
}

void PdfPageEngine::drawOutlines(const GlyphRun& run, const QTransform& matrix, const QColor& colour) {
  QPainterPath outlines;
  outlines.setFillRule(Qt::WindingFill);
  for (std::size_t i = 0; i < run.glyphs.size() && i < run.places.size(); ++i) {
    // The run's own font gives outlines in its pixel units, so each is only moved to its place.
    outlines.addPath(run.font->pathForGlyph(run.glyphs[i]).translated(run.places[i]));
  }
  if (outlines.isEmpty() || !useFill(colour)) return;
  appendPath(outlines, matrix);
  Append(content_, "f\n");
}

void PdfPageEngine::drawGlyphPaths(const GlyphRun& run, FaceState& face, const QTransform& matrix, bool stroked) {
  const double em = face.face->metrics.unitsPerEm;
  // Scales the em to the run's pixel size: an em of 1000 at 12 pixels gives 0.012.
  const double scale = run.font->pixelSize() / em;
  const std::size_t count = std::min(run.glyphs.size(), run.places.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (!glyphOf(face, run.glyphs[i]).path) continue;
    const QPointF place = run.places[i];
    // The em onto the text space of the glyph's place, as a font's glyph is drawn.
    const QTransform glyphSpace =
        QTransform::fromScale(scale, scale) * QTransform(1, 0, 0, -1, place.x(), place.y()) * matrix;
    Append(content_, "q ");
    appendMatrix(glyphSpace);
    Append(content_, " cm ");
    if (stroked) {
      // The line width is set in the em units of the cm above; an em of 2048 gives 64.
      AppendNumber(content_, em * kSyntheticBoldStroke);
      Append(content_, " w ");
    }
    Append(content_, "/G");
    AppendInteger(content_, outlineIndex(face, run.glyphs[i], stroked));
    Append(content_, " Do Q\n");
  }
}

void PdfPageEngine::drawGlyphs(const GlyphRun& run, const QTransform& matrix, const QColor& colour,
                               const std::optional<QPainterPath>& clip) {
  if (run.font == nullptr || run.glyphs.empty()) return;
  useClip(clip);
  FaceState* known = faceOf(*run.font, run.stretch);
  if (known == nullptr) {
    drawOutlines(run, matrix, colour);
    return;
  }
  // A transparent colour draws nothing, as text or as paths.
  if (!useFill(colour)) return;
  const PdfFace* face = known->face;
  const double size = run.font->pixelSize();
  if (!(size > 0)) return;
  const std::size_t count = std::min(run.glyphs.size(), run.places.size());
  // Glyphs the font cannot hold are drawn as paths, the others as text.
  bool text = false;
  bool paths = false;
  // Each glyph marks either text or paths, so a run may need both, either or neither.
  for (std::size_t i = 0; i < count; ++i) (glyphOf(*known, run.glyphs[i]).path ? paths : text) = true;
  // A bolder weight than the face's is made here by stroking the glyphs. An italic the face
  // lacks and the font's stretch are not: Qt slants and stretches the outlines it hands over,
  // and the face drawn so is one of its own.
  const bool emboldened = run.font->weight() >= QFont::DemiBold && face->weight < QFont::DemiBold;
  if (emboldened) {
    Append(content_, "q\n");
    appendColour(colour, true);
    // Inside BT the width is in the coordinates of the page level and is not scaled by the
    // painter's matrix, so the matrix's scale is applied here; 12 pixels at scale 1 gives 0.375.
    // Tr 2 fills and strokes text.
    AppendNumber(content_, size * kSyntheticBoldStroke * Scale(matrix));
    Append(content_, " w 2 Tr\n");
  }
  if (text) {
    const int font = fontIndex(face);
    std::vector<std::pair<quint16, char16_t>>& shown = page_.fonts[static_cast<std::size_t>(font)].glyphs;
    Append(content_, "BT\n/F");
    AppendInteger(content_, font);
    content_.push_back(' ');
    AppendNumber(content_, size);
    Append(content_, " Tf\n");
    std::size_t i = 0;
    while (i < count) {
      // A line of glyphs on one baseline is one array, each glyph moved from where the one
      // before leaves the pen to its own place; a glyph drawn as a path moves the pen nowhere.
      const QPointF origin = run.places[i];
      // The text matrix flips y back, because the page's coordinates run down and text's run up.
      const QTransform lines = QTransform(1, 0, 0, -1, origin.x(), origin.y()) * matrix;
      appendMatrix(lines);
      Append(content_, " Tm\n[<");
      std::size_t end = i;
      double pen = origin.x();
      // The first glyph is always taken; a glyph on another baseline starts a new array with its
      // own Tm.
      while (end < count && (end == i || run.places[end].y() == origin.y())) {
        const quint32 glyph = run.glyphs[end];
        const KnownGlyph about = glyphOf(*known, glyph);
        if (about.path) {
          ++end;
          continue;
        }
        // A TJ number moves the next glyph left by thousandths of the size. With the pen at 10, a
        // glyph at 10.6 and a size of 12, this gives -50, which moves it 0.6 to the right.
        const double adjust = (pen - run.places[end].x()) * 1000.0 / size;
        // Adjustments under half a thousandth are not written.
        if (std::abs(adjust) >= 0.0005) {
          content_.push_back('>');
          AppendNumber(content_, adjust, 3);
          content_.push_back('<');
        }
        AppendHex4(content_, glyph);
        const char16_t character =
            end < run.characters.size() ? static_cast<char16_t>(run.characters[end].unicode()) : char16_t{0};
        shown.emplace_back(static_cast<quint16>(glyph), character);
        // The pen moves by the glyph's width in thousandths of the size: 500 at a size of 12 moves
        // 6.
        pen = run.places[end].x() + about.width * size / 1000.0;
        ++end;
      }
      Append(content_, ">] TJ\n");
      i = end;
    }
    Append(content_, "ET\n");
  }
  // Path glyphs are drawn after the text, within the same bold level, so they are stroked as the
  // text is.
  if (paths) drawGlyphPaths(run, *known, matrix, emboldened);
  if (emboldened) Append(content_, "Q\n");
}

void PdfPageEngine::drawTextItem(const QPointF& p, const QTextItem& textItem) {
  const QString text = textItem.text();
  if (text.isEmpty()) return;
  // The item's glyphs are Qt's own: shaped again here from its text and font, they are the same.
  const QFont font = textItem.font();
  QTextLayout layout(text, font, paintDevice());
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  if (!line.isValid()) return;
  // The line's glyph positions are measured from its top, and `p` is on the baseline, so the
  // ascent is taken off.
  const QPointF origin = p - QPointF(0, line.ascent());
  // Qt's stretch is a percentage: 150 gives 1.5, and 0 gives 1.
  const double stretch = font.stretch() > 0 ? font.stretch() / 100.0 : 1.0;
  for (const QGlyphRun& glyphs : layout.glyphRuns()) {
    const QRawFont raw = glyphs.rawFont();
    const QList<quint32> indexes = glyphs.glyphIndexes();
    QList<QPointF> places = glyphs.positions();
    for (QPointF& place : places) place += origin;
    // The character each glyph shows, where the font maps one character to it.
    QHash<quint32, QChar> characterOf;
    for (const QChar c : text) {
      const QList<quint32> mapped = raw.glyphIndexesForString(QString(c));
      // Only characters the font maps to a single glyph count, and the first such character wins;
      // a glyph no character maps to gets QChar's zero.
      if (mapped.size() == 1 && !characterOf.contains(mapped[0])) characterOf.insert(mapped[0], c);
    }
    std::vector<QChar> characters;
    characters.reserve(static_cast<std::size_t>(indexes.size()));
    for (const quint32 glyph : indexes) characters.push_back(characterOf.value(glyph));
    const GlyphRun run{&raw, std::span<const quint32>(indexes.constData(), static_cast<std::size_t>(indexes.size())),
                       std::span<const QPointF>(places.constData(), static_cast<std::size_t>(places.size())),
                       characters, stretch};
    drawGlyphs(run, matrix_, pen_.color(), currentClip());
  }
}

}  // namespace qlt::pdf
