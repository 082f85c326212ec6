// The canvas of a document window: the label's outline and margin band, the frames that tell
// a part's data mode, parts not printed, inverted parts, the selection marks, the edit redraw
// of moves, undo and redo, and ten documents side by side.

#include <QMdiSubWindow>
#include <gtest/gtest.h>

#include "core/bar_types.h"
#include "core/document.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "core/parts_list.h"
#include "core/redraw_marks.h"
#include "core/picture_store.h"
#include "core/units.h"
#include "editor/canvas_marks.h"
#include "editor/document_form.h"
#include "editor/layout_canvas.h"
#include "editor/start_app.h"
#include "tests/content/text_part_lines.h"
#include "tests/editor/canvas_checks.h"
#include "tests/editor/editor_fixture.h"
#include "tests/support/document_fixtures.h"
#include "tests/support/document_parts.h"

namespace {

using namespace qlt;
using test::MakePart;

// Masks off the top byte so a pixel compares with a plain 0xRRGGBB value whatever its alpha byte
// holds: 0xFFFF0000 becomes 0xFF0000.
QRgb Rgb(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; }

// The selection marks of the first three parts, summed.
int Selected(const Document& doc) { return doc.selectFlag()[0] + doc.selectFlag()[1] + doc.selectFlag()[2]; }

// A box part with a line width of 15 (bWidthUnit 1) and fill colour 0. `backMode` picks the
// background: the move test calls mode 1 "a filled box" and mode 2 "an inverted box".
PartsRec Box(const QString& name, int16_t order, double x, double y, double w, double h, int16_t backMode = 0) {
  PartsRec box = MakePart(PartKind::kBox, name, order, x, y, w, h);
  box.dLineWidth = 15;
  box.bWidthUnit = 1;
  box.iBackMode = backMode;
  box.lFillColor = 0;
  return box;
}

// A text part 1200 x 300 twips that holds the fixed line "ABC123" in a 12 x 12 font, so it leaves
// ink the pixel checks can count.
PartsRec Text(const QString& name, int16_t order, double x, double y) {
  PartsRec text = MakePart(PartKind::kText, name, order, x, y, 1200, 300);
  text.sFontName = QStringLiteral("ＭＳ ゴシック");
  text.dFontSize_X = 12;
  text.dFontSize_Y = 12;
  test::SetFixedLines(text, {QStringLiteral("ABC123")});
  return text;
}

// Each test starts the program's main window the way main does. The ASSERT stops the test when
// StartApp fails, before any window is opened.
class LayoutCanvasTest : public test::EditorTest {
 protected:
  void SetUp() override { ASSERT_TRUE(StartApp(*main, false, QString())); }

  // A new document in the next window with a 100 x 50 mm label and the parts, drawn whole.
  DocumentForm& open(const std::vector<PartsRec>& parts, int16_t zoom = 100) {
    // Each call opens another document window. The tests that open several rely on each one taking
    // the next number (see the ten-document test).
    DocumentForm& window = *main->NewDocument(false);
    Document& doc = window.document();
    PageInfo page = doc.pageInfo();
    page.sPriName = QStringLiteral("Label Printer");
    // 5669 x 2835 twips is 100 x 50 mm: 1440 / 25.4 gives 56.69 twips a millimetre, times 100 and
    // times 50.
    page.lLabelSize_W = 5669;
    page.lLabelSize_H = 2835;
    page.iOrientation = 1;
    doc.setPageInfo(page);
    // The parts and the zoom are set before the image is cleared and redrawn. The drawn image then
    // shows every part at that zoom, not some earlier state.
    test::PutParts(doc, parts);
    doc.setZoomRate(zoom);
    window.SetPicSize(100);
    window.Cls();
    window.RedrawLayout();
    return window;
  }
  // This is a reference to the canvas's own image, so it changes with each redraw. Tests that
  // compare before and after must copy() it first.
  static const QImage& image(DocumentForm& window) { return window.canvas().image(); }
  // The document of the window of that number.
  Document& document(int16_t number) { return main->documentWindow(number)->document(); }
  // The pixel of part n's top-left corner. The corner's twips are scaled to the zoom, then turned
  // into canvas pixels.
  static QPoint corner(DocumentForm& window, int16_t n) {
    const PartsRec& part = window.document().part(n);
    const LayoutCanvas& canvas = window.canvas();
    return {canvas.pixelX(canvas.atZoom(part.dPosi_X)), canvas.pixelY(canvas.atZoom(part.dPosi_Y))};
  }
};

TEST_F(LayoutCanvasTest, FramesTellTheDataModeAndPartsNotPrintedAreGrey) {
  PartsRec variable = Box(QString(), 2, 300, 1700, 800, 500);
  variable.iDataMode = DataMode::kVariable;
  PartsRec linked = Box(QString(), 3, 1400, 1700, 800, 500);
  linked.iDataMode = DataMode::kLinked;
  PartsRec date = Text(QString(), 4, 2500, 1700);
  date.iDateText = 1;
  PartsRec notPrinted = Box(QStringLiteral("GREY"), 5, 3600, 1700, 800, 500);
  notPrinted.iNoPrint = 1;
  DocumentForm& window = open({Box(QStringLiteral("NAMED"), 0, 300, 300, 800, 500), Box(QString(), 1, 1400, 300, 800, 500),
                               variable, linked, date, notPrinted});
  struct Case {
    const char* name;
    int16_t part;
    QRgb colour;
  } cases[] = {
      {"a named fixed part: red", 0, 0xFF0000},   {"an unnamed fixed part: its own black", 1, 0x000000},
      {"variable data: blue", 2, 0x0000FF},       {"linked data: green", 3, 0x00FF00},
      {"a date text: magenta", 4, 0xFF00FF},      {"not printed: grey, no frame", 5, 0xC0C0C0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The sample is 3 pixels right of the corner, still on the frame's top edge.
    const QPoint at = corner(window, c.part) + QPoint(3, 0);  // on the top edge
    EXPECT_EQ(Rgb(image(window), at.x(), at.y()), c.colour);
  }
}

// An OLE part kept from a document cannot be drawn here: its frame and its kind's name show it.
TEST_F(LayoutCanvasTest, AnOlePartShowsAFrameWithItsKindsName) {
  PartsRec ole = MakePart(PartKind::kOle, QString(), 0, 600, 600, 3000, 1200);
  DocumentForm& window = open({ole});
  // The rectangle is taken from the local copy's corners, which hold the same geometry as the part
  // put into the document.
  const QRect frame = window.canvas().documentRect(ole.dPosi_X, ole.dPosi_Y, ole.dPosi_X2, ole.dPosi_Y2);
  const QImage& drawn = image(window);
  int framed = 0;
  // Counts non-white pixels along the top edge. A dashed edge leaves gaps, so more than a third of
  // the width is enough to show the edge is drawn.
  for (int x = frame.left(); x < frame.right(); ++x) framed += Rgb(drawn, x, frame.top()) != 0xFFFFFF ? 1 : 0;
  EXPECT_GT(framed, frame.width() / 3) << "the top edge is drawn (dashed)";
  // The name's ink in the frame's top left corner, none in its middle below.
  int named = 0;
  int middle = 0;
  // A window of about 12 x 57 pixels inside the frame's top-left corner, where the kind's name
  // should leave more than 20 inked pixels.
  for (int y = frame.top() + 2; y < frame.top() + 14; ++y) {
    for (int x = frame.left() + 3; x < frame.left() + 60; ++x) named += Rgb(drawn, x, y) != 0xFFFFFF ? 1 : 0;
  }
  // A 20 x 10 patch from the frame's centre must stay white: nothing but the frame and the name is
  // drawn.
  for (int y = frame.center().y(); y < frame.center().y() + 10; ++y) {
    for (int x = frame.center().x(); x < frame.center().x() + 20; ++x) middle += Rgb(drawn, x, y) != 0xFFFFFF ? 1 : 0;
  }
  EXPECT_GT(named, 20);
  EXPECT_EQ(middle, 0);
}

// A barcode whose symbol is refused (a GS1-128 of a wrong check digit) draws no symbol, and its
// frame and its kind's name show where it is, so that it can be found and opened.
TEST_F(LayoutCanvasTest, ARefusedSymbolShowsAFrameWithItsKindsName) {
  PartsRec bars = MakePart(PartKind::kBarcode, QString(), 0, 600, 600, 3000, 1200);
  bars.iBarType = BarType::kEan128;
  bars.iCode128Set = CodeSet::kAuto;
  bars.dNarrow = 2;
  bars.dRatio = 2.5;
  bars.dGap = 2;
  bars.dBarHeight = 600;
  bars.sBarData = QStringLiteral("0109501234543213");
  bars.iBarDataLen = 16;
  DocumentForm& window = open({bars});
  const PartsRec& part = window.document().part(0);
  const QRect frame = window.canvas().documentRect(part.dPosi_X, part.dPosi_Y, part.dPosi_X2, part.dPosi_Y2);
  // The frame must be wider than 20 pixels, so the scans below run over a frame of some size
  // rather than a collapsed one.
  ASSERT_GT(frame.width(), 20);
  const QImage& drawn = image(window);
  int framed = 0;
  for (int x = frame.left(); x < frame.right(); ++x) framed += Rgb(drawn, x, frame.top()) != 0xFFFFFF ? 1 : 0;
  EXPECT_GT(framed, frame.width() / 3) << "the top edge is drawn (dashed)";
  int named = 0;
  for (int y = frame.top() + 2; y < frame.top() + 14; ++y) {
    for (int x = frame.left() + 3; x < frame.left() + 60; ++x) named += Rgb(drawn, x, y) != 0xFFFFFF ? 1 : 0;
  }
  EXPECT_GT(named, 20) << "the kind's name";
}

TEST_F(LayoutCanvasTest, TheLabelOutlineAndItsMarginBandFollowTheZoom) {
  struct Case {
    const char* name;
    int16_t zoom;
  } cases[] = {{"100 %", 100}, {"200 %", 200}, {"600 %", 600}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DocumentForm& window = open({}, c.zoom);
    LayoutCanvas& canvas = window.canvas();
    const double f = c.zoom / 100.0;
    const int right = canvas.pixelX(5669 * f);
    const int bottom = canvas.pixelY(2835 * f);
    const int middle = bottom / 2;
    // Half the 1.5 mm band, in pixels. At 100 %, 85.04 twips / 15 / 2 = 2.83, rounded to 3. At 200
    // % it is 6, and at 600 % it is 17.
    const int band = static_cast<int>(std::lround(MmToTwips(1.5f) * f / 15 / 2));  // half the band in pixels
    // The outline, 4 pixels about its edge, and the grey band ANDed over its inner half.
    EXPECT_EQ(Rgb(canvas.image(), 0, middle), 0x0000FFu) << "the outline at (10, 10)";
    // The band is ANDed over the blue outline: 0x0000FF & 0xC0C0C0 gives 0x0000C0.
    EXPECT_EQ(Rgb(canvas.image(), 2, middle), 0x0000C0u) << "under the band";
    EXPECT_EQ(Rgb(canvas.image(), right + 1, middle), 0x0000FFu) << "the outline at the label's width";
    EXPECT_EQ(Rgb(canvas.image(), canvas.pixelX(20 * f) + band, middle), 0xC0C0C0u) << "the band inside it";
    EXPECT_EQ(Rgb(canvas.image(), right - band - 1, middle), 0xC0C0C0u);
    EXPECT_EQ(Rgb(canvas.image(), right + 4, middle), 0xFFFFFFu) << "nothing outside";
    EXPECT_EQ(Rgb(canvas.image(), right / 2, middle), 0xFFFFFFu) << "nothing inside";
    EXPECT_EQ(Rgb(canvas.image(), right / 2, 0), 0x0000FFu) << "the outline's top edge";
    EXPECT_EQ(Rgb(canvas.image(), right / 2, 2), 0x0000C0u) << "under the band's top edge";
    EXPECT_EQ(Rgb(canvas.image(), right / 2, canvas.pixelY(20 * f) + band), 0xC0C0C0u);
    EXPECT_EQ(Rgb(canvas.image(), right / 2, bottom + 1), 0x0000FFu) << "the outline at the label's height";
    EXPECT_EQ(Rgb(canvas.image(), right / 2, bottom - band - 1), 0xC0C0C0u);
    // The canvas is exactly as wide as its twip size converted to pixels at the current zoom.
    EXPECT_EQ(canvas.width(), canvas.pixelX(canvas.sizeInTwips().width()));
    // The case's document window is closed before the next zoom opens another one.
    window.parentWidget()->close();
  }
}

TEST_F(LayoutCanvasTest, AnInvertedPartDrawnTwiceAndMarksDrawnTwiceLeaveTheImage) {
  DocumentForm& window = open({Box(QString(), 0, 500, 500, 2000, 1000, 1), Box(QString(), 1, 1500, 800, 2000, 1000, 2),
                               Text(QString(), 2, 800, 1800)});
  // A copy, because image() returns the live image that the redraws below change.
  const QImage before = image(window).copy();
  // Redrawing the inverted part once changes more than 1000 pixels. Drawing it a second time must
  // restore the image exactly.
  window.Redraw1Parts(1);
  EXPECT_GT(test::DifferentPixels(before, image(window)), 1000) << "the inversion is switched off";
  window.Redraw1Parts(1);
  EXPECT_EQ(test::DifferentPixels(before, image(window)), 0);

  window.StartAllSelect();
  // After selecting all, the flags of the three parts sum to -3. After clearing, they sum to 0
  // again.
  EXPECT_EQ(Selected(window.document()), -3);
  EXPECT_GT(test::DifferentPixels(before, image(window)), 100) << "frames and handles are shown";
  // Clearing the selection must leave the image exactly as before, so the marks drawn a second
  // time undo the first drawing.
  window.ClearSelection(-1);
  EXPECT_EQ(test::DifferentPixels(before, image(window)), 0);
  EXPECT_EQ(Selected(window.document()), 0);
}

// Moves part n by (dx, dy) the way every edit of the layout shows itself: said through the
// document, which the window draws.
void MovePart(DocumentForm& window, int16_t n, double dx, double dy) {
  // The move goes through editPart with UndoChoice::kStep, so each move is one undo step.
  // SetGeometryFromSize runs after the position changes, so the part's geometry follows the moved
  // position.
  window.document().editPart(n, UndoChoice::kStep, [dx, dy](PartsRec& part) {
    part.dPosi_X += dx;
    part.dPosi_Y += dy;
    SetGeometryFromSize(part);
  });
}

TEST_F(LayoutCanvasTest, EveryEditLeavesWhatAFullRepaintShows) {
  // A negative width of -1500 makes the line run leftwards, from x 4000 to x 2500.
  PartsRec leftwards = MakePart(PartKind::kLine, QString(), 3, 4000, 600, -1500, 900);
  leftwards.dLineWidth = 40;
  leftwards.bWidthUnit = 1;
  PartsRec circle = MakePart(PartKind::kCircle, QStringLiteral("C"), 4, 3000, 1500, 1000, 500);
  circle.iBackMode = 1;
  circle.lFillColor = 0x808080;
  DocumentForm& window = open({Box(QString(), 0, 500, 500, 2000, 1000, 1), Box(QString(), 2, 1500, 800, 2000, 1000, 2),
                               Text(QStringLiteral("T"), 1, 800, 1800), leftwards, circle});
  // The history is cleared after opening, so the undos below step back through these moves only.
  main->undoHistory().clear();
  struct Step {
    const char* name;
    int16_t part;
    double dx, dy;
  } steps[] = {
      {"a filled box under the others", 0, 300, 200},   {"an inverted box", 1, -400, 300},
      {"a text over a filled box", 2, 200, -500},        {"a line drawn leftwards", 3, 700, 400},
      {"a filled circle onto the text", 4, -2000, 300},
  };
  // Each step's `part` indexes the parts in the order they were passed to open. That is not the
  // order field: index 1 is the inverted box, whose order is 2.
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    MovePart(window, step.part, step.dx, step.dy);
    // After each move, the redrawn canvas must equal a canvas painted whole.
    EXPECT_TRUE(test::MatchesFullRepaint(window));
  }
  // Three of the five moves are undone, then one is redone. Both directions of the history must
  // redraw like a full repaint.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    main->undoHistory().undo();
    EXPECT_TRUE(test::MatchesFullRepaint(window)) << "undo";
  }
  main->undoHistory().redo();
  EXPECT_TRUE(test::MatchesFullRepaint(window)) << "redo";
}

TEST_F(LayoutCanvasTest, TenDocumentsEachInItsWindowAndClosingOneLeavesTheOthers) {
  // A 40 x 20 black picture is put into each document. After another document is closed, the check
  // that it is not null shows each document kept its own pictures.
  QImage picture(40, 20, QImage::Format_RGB32);
  picture.fill(Qt::black);
  for (int16_t slot = 0; slot < kDocumentSlots; ++slot) {
    DocumentForm& window = open({Box(QString(), 0, 300 + 100 * slot, 300, 1000, 500, 1)});
    // Each new window takes the next number and becomes both the current and the active document.
    ASSERT_EQ(window.number(), slot);
    ASSERT_EQ(main->currentDocument(), &window);
    EXPECT_EQ(main->activeDocument(), &window);
    window.document().pictures.setPicture(ImageArray::kDisp, 0, picture);
    // One move per document gives each document exactly one undo step.
    MovePart(window, 0, 100, 100);
  }
  std::vector<std::vector<PartsRec>> before;
  for (int16_t slot = 0; slot < kDocumentSlots; ++slot) before.push_back(test::PartsOf(document(slot)));
  QList<QMdiSubWindow*> frames;
  for (int16_t slot = 0; slot < kDocumentSlots; ++slot) {
    frames << qobject_cast<QMdiSubWindow*>(main->documentWindow(slot)->parentWidget());
    EXPECT_TRUE(frames.back()->isVisible()) << slot;
  }
  // Closing slot 3's frame empties that document's parts. The other documents' parts, pictures and
  // frames must be left as they were.
  ASSERT_TRUE(frames[3]->close());
  EXPECT_EQ(CountParts(document(3).partList()), 0);
  for (int16_t slot = 0; slot < kDocumentSlots; ++slot) {
    SCOPED_TRACE(slot);
    if (slot == 3) continue;
    EXPECT_TRUE(test::PartsOf(document(slot)) == before[static_cast<std::size_t>(slot)]);
    EXPECT_FALSE(document(slot).pictures.picture(ImageArray::kDisp, 0).isNull());
    EXPECT_TRUE(frames[slot]->isVisible());
  }
  int steps = 0;
  // No step in the history may still point at the closed document.
  for (const UndoHistory::Step& step : main->undoHistory().steps()) {
    if (step.document == &document(3)) ADD_FAILURE() << "a step of the closed document stayed";
    ++steps;
  }
  // Nine steps remain: one move from each of the ten documents, less the closed document's one.
  EXPECT_EQ(steps, 9) << "the steps of the other nine documents stay";
  // Bringing window 5 to the front makes it the current document, and its canvas must still equal
  // a full repaint.
  main->bringToFront(*main->documentWindow(5));
  EXPECT_EQ(main->currentDocument(), main->documentWindow(5));
  EXPECT_TRUE(test::MatchesFullRepaint(*main->documentWindow(5)));
}

}  // namespace
