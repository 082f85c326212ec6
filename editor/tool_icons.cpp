/*
 * Draws the tool-bar pictures in code and has no image files. A table maps each tool name to a
 * drawing function, and ToolIcon looks the name up. It then runs the function on a transparent 32
 * x 32 pixmap whose painter is scaled by two, so every drawing works in 16 x 16 grid units. The
 * small helpers set pen and brush on the shared painter and leave them set, so a drawing step
 * after a helper inherits its state. An unknown name gives a null icon.
 */
#include "editor/tool_icons.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <functional>

namespace qlt {

namespace {

// Icons are drawn on a 16 x 16 grid at twice that many pixels.
constexpr int kGrid = 16;
// Grid units are multiplied by this; 16 x 2 gives the 32-pixel pixmap.
constexpr int kScale = 2;

const QColor kInk(40, 40, 40);
const QColor kPaper(255, 255, 255);
const QColor kAccent(30, 90, 170);
const QColor kWarm(200, 120, 20);
const QColor kRed(190, 30, 30);

using Draw = std::function<void(QPainter&)>;

// Flat caps end a line exactly at its end points, and miter joins keep box corners square.
void Pen(QPainter& p, const QColor& colour, double width = 1.0) {
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
}

// The polygon closes itself and is filled with whatever brush is current.
void Polygon(QPainter& p, std::initializer_list<QPointF> corners) { p.drawPolygon(QPolygonF(QList<QPointF>(corners))); }

// The pen and brush are left set to ink and paper for the next drawing step.
void Page(QPainter& p, const QRectF& r) {
  Pen(p, kInk);
  p.setBrush(kPaper);
  p.drawRect(r);
}

// The widths alternate bar and gap, starting with a bar. For example, {1, 1, 2} at x 1 draws 1 to
// 2, skips 2 to 3 and draws 3 to 5. The pen is left off.
void Bars(QPainter& p, double x, double y, double h, std::initializer_list<double> widths) {
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  bool bar = true;
  for (const double w : widths) {
    if (bar) p.drawRect(QRectF(x, y, w, h));
    x += w;
    bar = !bar;
  }
}

// The weight arrives as an int and is cast back to QFont::Weight. The 13-pixel size is in grid
// units, so 26 pixels on the pixmap.
void Letter(QPainter& p, const QString& text, int weight, bool italic, const QRectF& r = QRectF(0, 0, kGrid, kGrid)) {
  QFont font(QStringLiteral("Liberation Serif"));
  font.setPixelSize(13);
  font.setWeight(static_cast<QFont::Weight>(weight));
  font.setItalic(italic);
  p.setFont(font);
  Pen(p, kInk);
  p.drawText(r, Qt::AlignCenter, text);
}

// Four text lines of the given widths, placed left, centred or right, or all full.
void TextLines(QPainter& p, Qt::Alignment alignment) {
  // Four lines are drawn at y 3.5, 6.5, 9.5 and 12.5.
  Pen(p, kInk, 1.5);
  const double widths[] = {12, 8, 12, 6};
  double y = 3.5;
  for (const double w : widths) {
    const double width = alignment == Qt::AlignJustify ? 12 : w;
    // A right-aligned width of 8 starts at 6 and ends at 14. A centred width of 8 starts at 4.
    // Every justified line runs from 2 to 14.
    const double x = alignment == Qt::AlignRight ? 14 - width : alignment == Qt::AlignHCenter ? 8 - width / 2 : 2;
    p.drawLine(QPointF(x, y), QPointF(x + width, y));
    y += 3;
  }
}

// A box set against the label edge (left, right) or centre line.
void AlignOnLabel(QPainter& p, Qt::Alignment alignment) {
  Pen(p, kAccent, 1.5);
  // The guide line stands at 2, 14 or the centre 8.
  const double guide = alignment == Qt::AlignLeft ? 2 : alignment == Qt::AlignRight ? 14 : 8;
  p.drawLine(QPointF(guide, 1), QPointF(guide, 15));
  Pen(p, kInk);
  p.setBrush(kWarm);
  // The 8-wide box runs 3 to 11 on the left, 5 to 13 on the right and 4 to 12 in the middle, one
  // unit inside its guide.
  const double x = alignment == Qt::AlignLeft ? 3 : alignment == Qt::AlignRight ? 5 : 4;
  p.drawRect(QRectF(x, 5, 8, 6));
}

// Two overlapping boxes; the coloured one (the selection) in front of the other or behind it.
void Stack(QPainter& p, bool selectionInFront) {
  // The lower-right box is drawn first, so the upper-left one always covers it. Swapping the
  // colours decides which box reads as the selection.
  Pen(p, kInk);
  p.setBrush(selectionInFront ? kPaper : kWarm);
  p.drawRect(QRectF(6, 6, 8, 8));
  p.setBrush(selectionInFront ? kWarm : kPaper);
  p.drawRect(QRectF(2, 2, 8, 8));
}

// A turning arrow, clockwise or not.
void Turn(QPainter& p, bool clockwise) {
  Pen(p, kAccent, 1.5);
  p.setBrush(Qt::NoBrush);
  const QRectF circle(3, 3, 10, 10);
  // Angles are in sixteenths of a degree, and a positive span runs counterclockwise. Either way
  // the 270-degree arc leaves a gap, and the head sits at the arc's start near the top: pointing
  // right for clockwise, left for counterclockwise.
  p.drawArc(circle, clockwise ? 100 * 16 : 80 * 16, clockwise ? 270 * 16 : -270 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(kAccent);
  if (clockwise) {
    Polygon(p, {{6, 0.5}, {10, 3}, {6, 5.5}});
  } else {
    Polygon(p, {{10, 0.5}, {6, 3}, {10, 5.5}});
  }
}

// A curved arrow pointing back (undo) or forward (redo).
void Curve(QPainter& p, bool back) {
  if (!back) {
    // Redo mirrors the undo drawing about the grid's vertical centre, so each x becomes 16 minus
    // x. The transform lasts until ToolIcon ends the painter.
    p.translate(kGrid, 0);
    p.scale(-1, 1);
  }
  Pen(p, kAccent, 1.5);
  p.setBrush(Qt::NoBrush);
  QPainterPath path;
  path.moveTo(4, 6);
  // The curve starts at the arrowhead's tip side and bends down to the lower right.
  path.cubicTo(10, 6, 14, 8, 12, 13);
  p.drawPath(path);
  p.setPen(Qt::NoPen);
  p.setBrush(kAccent);
  Polygon(p, {{1, 6}, {5, 2.5}, {5, 9.5}});
}

// Draws a 10 x 10 body at `at` with white shutter and label rectangles at its top and bottom.
void Floppy(QPainter& p, const QPointF& at) {
  Pen(p, kInk);
  p.setBrush(kAccent);
  p.drawRect(QRectF(at.x(), at.y(), 10, 10));
  p.setBrush(kPaper);
  p.drawRect(QRectF(at.x() + 2, at.y(), 6, 4));
  p.drawRect(QRectF(at.x() + 2, at.y() + 6, 6, 4));
}

// The table is built once, on the first call. Its keys must match the names callers pass to
// ToolIcon exactly.
const QHash<QString, Draw>& Painters() {
  static const QHash<QString, Draw> painters = {
      {QStringLiteral("miFileNew"),
       [](QPainter& p) {
         Pen(p, kInk);
         p.setBrush(kPaper);
         // The top-right corner is cut off, and the two lines that follow draw its fold.
         Polygon(p, {{3, 1}, {10, 1}, {13, 4}, {13, 15}, {3, 15}});
         p.drawLine(QPointF(10, 1), QPointF(10, 4));
         p.drawLine(QPointF(10, 4), QPointF(13, 4));
       }},
      {QStringLiteral("miFileOpen"),
       [](QPainter& p) {
         Pen(p, kInk);
         p.setBrush(kWarm);
         p.drawRect(QRectF(1, 4, 12, 10));
         // The lighter front flap is a slanted quadrilateral drawn over the folder's back.
         p.setBrush(QColor(240, 190, 90));
         Polygon(p, {{3, 7}, {15, 7}, {13, 14}, {1, 14}});
       }},
      {QStringLiteral("miFileSave"), [](QPainter& p) { Floppy(p, QPointF(3, 3)); }},
      {QStringLiteral("miFileSaveAll"),
       [](QPainter& p) {
         // The second disk is drawn later and overlaps the first.
         Floppy(p, QPointF(1, 1));
         Floppy(p, QPointF(5, 5));
       }},
      {QStringLiteral("miFilePrint"),
       [](QPainter& p) {
         // The paper in, the grey body, then the paper out drawn over the body.
         Page(p, QRectF(4, 1, 8, 5));
         Pen(p, kInk);
         p.setBrush(QColor(180, 180, 180));
         p.drawRect(QRectF(1, 6, 14, 6));
         Page(p, QRectF(4, 10, 8, 5));
       }},
      {QStringLiteral("miFilePrintPreview"),
       [](QPainter& p) {
         Page(p, QRectF(2, 1, 10, 14));
         Pen(p, kAccent, 1.5);
         p.setBrush(kPaper);
         // The lens is filled white so the page lines under it are hidden.
         p.drawEllipse(QRectF(6, 6, 6, 6));
         p.drawLine(QPointF(11, 11), QPointF(15, 15));
       }},
      {QStringLiteral("miEditCut"),
       [](QPainter& p) {
         // The two blades cross above the red rings that form the handles.
         Pen(p, kInk, 1.2);
         p.drawLine(QPointF(5, 1), QPointF(10, 11));
         p.drawLine(QPointF(11, 1), QPointF(6, 11));
         p.setBrush(Qt::NoBrush);
         Pen(p, kRed, 1.5);
         p.drawEllipse(QRectF(2, 10, 4.5, 4.5));
         p.drawEllipse(QRectF(9.5, 10, 4.5, 4.5));
       }},
      {QStringLiteral("miEditCopy"),
       [](QPainter& p) {
         Page(p, QRectF(1, 1, 9, 10));
         Page(p, QRectF(6, 5, 9, 10));
       }},
      {QStringLiteral("miEditPaste"),
       [](QPainter& p) {
         Pen(p, kInk);
         p.setBrush(kWarm);
         p.drawRect(QRectF(1, 2, 11, 13));
         p.setBrush(QColor(180, 180, 180));
         p.drawRect(QRectF(4, 1, 5, 3));
         Page(p, QRectF(7, 6, 8, 9));
       }},
      {QStringLiteral("miEditClear"),
       [](QPainter& p) {
         Pen(p, kRed, 2.5);
         p.drawLine(QPointF(3, 3), QPointF(13, 13));
         p.drawLine(QPointF(13, 3), QPointF(3, 13));
       }},
      {QStringLiteral("miEditUndo"), [](QPainter& p) { Curve(p, true); }},
      {QStringLiteral("miEditRedo"), [](QPainter& p) { Curve(p, false); }},
      {QStringLiteral("miBold"), [](QPainter& p) { Letter(p, QStringLiteral("B"), QFont::Black, false); }},
      {QStringLiteral("miItalic"), [](QPainter& p) { Letter(p, QStringLiteral("I"), QFont::Normal, true); }},
      {QStringLiteral("miUnderline"),
       [](QPainter& p) {
         // The 14-unit-high box lifts the letter to leave room for the underline at y 15.
         Letter(p, QStringLiteral("U"), QFont::Normal, false, QRectF(0, 0, kGrid, 14));
         // The line uses the ink pen that Letter leaves set.
         p.drawLine(QPointF(4, 15), QPointF(12, 15));
       }},
      {QStringLiteral("miLRLeft"), [](QPainter& p) { TextLines(p, Qt::AlignLeft); }},
      {QStringLiteral("miLRCenter"), [](QPainter& p) { TextLines(p, Qt::AlignHCenter); }},
      {QStringLiteral("miLRRight"), [](QPainter& p) { TextLines(p, Qt::AlignRight); }},
      {QStringLiteral("miLRJustify"), [](QPainter& p) { TextLines(p, Qt::AlignJustify); }},
      {QStringLiteral("miInsertText"), [](QPainter& p) { Letter(p, QStringLiteral("A"), QFont::Bold, false); }},
      {QStringLiteral("miInsertBarcode"), [](QPainter& p) { Bars(p, 1, 2, 12, {1, 1, 2, 1, 1, 2, 3, 1, 1, 1, 2}); }},
      {QStringLiteral("miInsertEanAssist"),
       [](QPainter& p) {
         // These bars are shorter than the plain barcode's, leaving the lower 7 units for the
         // small text.
         Bars(p, 1, 1, 8, {1, 1, 2, 1, 1, 2, 3, 1, 1, 1, 2});
         QFont font(QStringLiteral("Liberation Sans"));
         font.setPixelSize(6);
         p.setFont(font);
         Pen(p, kAccent);
         p.drawText(QRectF(0, 9, kGrid, 7), Qt::AlignCenter, QStringLiteral("(01)"));
       }},
      {QStringLiteral("miInsertQRCode"),
       [](QPainter& p) {
         Pen(p, kInk);
         p.setBrush(Qt::NoBrush);
         // Three hollow squares sit in three corners, and small filled modules are scattered
         // inside.
         for (const QPointF& at : {QPointF(1.5, 1.5), QPointF(10.5, 1.5), QPointF(1.5, 10.5)}) {
           p.drawRect(QRectF(at, QSizeF(4, 4)));
         }
         p.setPen(Qt::NoPen);
         p.setBrush(kInk);
         for (const QPointF& at : {QPointF(2.5, 2.5), QPointF(11.5, 2.5), QPointF(2.5, 11.5), QPointF(8, 8),
                                   QPointF(11, 10), QPointF(13, 13), QPointF(8, 12), QPointF(10, 7)}) {
           p.drawRect(QRectF(at, QSizeF(2, 2)));
         }
       }},
      {QStringLiteral("miInsertPicture"),
       [](QPainter& p) {
         Pen(p, kInk);
         p.setBrush(QColor(200, 225, 250));
         p.drawRect(QRectF(1, 2, 14, 12));
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(60, 140, 60));
         // Hills over the sky-coloured frame, with a sun drawn after them.
         Polygon(p, {{1.5, 13.5}, {6, 7}, {9, 10}, {11, 8}, {14.5, 13.5}});
         p.setBrush(kWarm);
         p.drawEllipse(QRectF(10, 3.5, 3, 3));
       }},
      {QStringLiteral("miInsertGaiji"),
       [](QPainter& p) {
         // A letter A of dots, as the dot fonts draw it.
         static const char* rows[] = {"..#..", ".#.#.", "#...#", "#####", "#...#", "#...#"};
         p.setPen(Qt::NoPen);
         p.setBrush(kInk);
         for (int y = 0; y < 6; ++y) {
           for (int x = 0; x < 5; ++x) {
             // Each '#' becomes a 2 x 2 square on a 2.4 by 2.3 step. For example, column 4 starts
             // at x 11.6 and ends at 13.6.
             if (rows[y][x] == '#') p.drawRect(QRectF(2 + x * 2.4, 1.5 + y * 2.3, 2, 2));
           }
         }
       }},
      {QStringLiteral("miInsertObject"), [](QPainter& p) { Page(p, QRectF(2, 2, 12, 12)); }},
      {QStringLiteral("miInsertLine"),
       [](QPainter& p) {
         Pen(p, kInk, 1.5);
         p.drawLine(QPointF(2, 14), QPointF(14, 2));
       }},
      {QStringLiteral("miInsertBox"),
       [](QPainter& p) {
         Pen(p, kInk, 1.5);
         p.setBrush(Qt::NoBrush);
         p.drawRect(QRectF(2, 3, 12, 10));
       }},
      {QStringLiteral("miInsertCircle"),
       [](QPainter& p) {
         Pen(p, kInk, 1.5);
         p.setBrush(Qt::NoBrush);
         p.drawEllipse(QRectF(2, 2, 12, 12));
       }},
      {QStringLiteral("miStatusFront"), [](QPainter& p) { Stack(p, true); }},
      {QStringLiteral("miStatusBack"), [](QPainter& p) { Stack(p, false); }},
      {QStringLiteral("miStatusRolRight"), [](QPainter& p) { Turn(p, true); }},
      {QStringLiteral("miStatusRolLeft"), [](QPainter& p) { Turn(p, false); }},
      {QStringLiteral("miStatAlignLeft"), [](QPainter& p) { AlignOnLabel(p, Qt::AlignLeft); }},
      {QStringLiteral("miStatAlignCenter"), [](QPainter& p) { AlignOnLabel(p, Qt::AlignHCenter); }},
      {QStringLiteral("miStatusAlignRight"), [](QPainter& p) { AlignOnLabel(p, Qt::AlignRight); }},
  };
  return painters;
}

}  // namespace

// A new pixmap is painted on every call; nothing is cached.
QIcon ToolIcon(const QString& name) {
  const auto found = Painters().constFind(name);
  // A name without a drawing function returns a null QIcon.
  if (found == Painters().constEnd()) return {};
  QPixmap pixmap(kGrid * kScale, kGrid * kScale);
  // The pixmap starts transparent, so only the drawn shapes show on the button.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(kScale, kScale);
  (*found)(painter);
  // The painter is ended before the pixmap is handed to QIcon, so the pixmap is no longer being
  // painted.
  painter.end();
  return QIcon(pixmap);
}

}  // namespace qlt
