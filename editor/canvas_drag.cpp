// The drags of a document window's canvas: the pointer movements with a button held, which
// draw inverting feedback, and the release that commits the move, the band selection or the
// new line, box or circle, or the part stretched by a handle.

#include <cmath>
#include <utility>

#include "core/document.h"
#include "core/globals.h"
#include "core/parts_list.h"
#include "core/undo_redo.h"
#include "editor/canvas_marks.h"
#include "editor/document_form.h"
#include "editor/drag_clamps.h"
#include "editor/hit_testing.h"
#include "editor/layout_canvas.h"
#include "editor/main_window.h"
#include "editor/redraw_lists.h"
#include "editor/selection_tools.h"
#include "editor/status_texts.h"

namespace qlt {

namespace {

bool Moving(const Document& doc, int16_t n) {
  return doc.isSelected(n) && doc.part(n).iLock == 0;
}

bool SamePoint(const QPointF& a, float x, float y) {
  return static_cast<float>(a.x()) == x && static_cast<float>(a.y()) == y;
}

bool OnHandle(int16_t pointer) { return pointer >= CanvasPointer::kNorthEast && pointer <= CanvasPointer::kWestEast; }

DragRect WorkingCopy(const PartsRec& part) {
  return {part.dPrevPosi_X, part.dPrevPosi_Y, part.dPrevPosi_X2, part.dPrevPosi_Y2};
}

void SetWorkingCopy(PartsRec& part, const DragRect& r) {
  part.dPrevPosi_X = r.x;
  part.dPrevPosi_Y = r.y;
  part.dPrevPosi_X2 = r.x2;
  part.dPrevPosi_Y2 = r.y2;
}

void Flag(PartFlags& flags, int16_t n) { flags.at(static_cast<std::size_t>(n)) = -1; }

}  // namespace

void DocumentForm::MouseMove(int16_t button, float x, float y) {
  if (input_.mouseDownFlag == 0) {
    MouseHover(x, y);
    return;
  }
  if (button != MouseButton::kLeft) return;
  if (input_.pointer == CanvasPointer::kArmed) {
    drawFeedback(x, y);
  } else if (OnHandle(input_.pointer)) {
    resizeFeedback(x, y);
  } else if (input_.bandSelect == -1) {
    bandFeedback(x, y);
  } else {
    moveFeedback(x, y);
  }
  SetPartsStatus(main_.status(), document());
}

void DocumentForm::MouseUp(int16_t button, float x, float y) {
  if (button != MouseButton::kLeft || input_.mouseDownFlag == 0) return;
  if (SamePoint(input_.editStart, x, y)) {
    input_.mouseDownFlag = 0;
    return;
  }
  if (input_.pointer == CanvasPointer::kArmed) {
    drawCommit();
  } else if (OnHandle(input_.pointer)) {
    resizeCommit(x, y);
  } else if (input_.bandSelect == -1) {
    bandCommit();
  } else {
    moveCommit(x, y);
  }
  input_.bandSelect = 0;
  input_.mouseDownFlag = 0;
}

void DocumentForm::moveFeedback(float x, float y) {
  const double dx = input_.editStart.x() - x;
  const double dy = input_.editStart.y() - y;
  const QSizeF canvas = canvasSize();
  const int16_t count = CountParts(document().partList());
  for (int16_t n = 0; n < count; ++n) {
    if (!Moving(document(), n)) continue;
    PartsRec& part = document().part(n);
    DragRect r = WorkingCopy(part);
    DrawSelectFrame(*canvas_, document(), r.x, r.y, r.x2, r.y2, n, 1);
    r.x = part.dPosi_X - dx;
    r.y = part.dPosi_Y - dy;
    r.x2 = r.x + part.dSize_W;
    r.y2 = r.y + part.dSize_H;
    if (part.iKind == PartKind::kLine) {
      ClampMovedLine(r, part.dSize_W, part.dSize_H, canvas);
    } else {
      ClampMovedRect(r, part.dSize_W, part.dSize_H, canvas);
    }
    SetWorkingCopy(part, r);
    DrawSelectFrame(*canvas_, document(), r.x, r.y, r.x2, r.y2, n, 1);
  }
}

void DocumentForm::moveCommit(float x, float y) {
  double dx = input_.editStart.x() - x;
  double dy = input_.editStart.y() - y;
  const QSizeF canvas = canvasSize();
  const int16_t count = CountParts(document().partList());
  PartFlags redraw{};
  PartFlags erase{};
  for (int16_t n = 0; n < count; ++n) {
    PartsRec& part = document().part(n);
    if (document().isSelected(n) && part.iLock != 0) {
      // The marks of the locked parts go too: the repaint marks every selected part once.
      DrawSelectFrame(*canvas_, document(), part.dPosi_X, part.dPosi_Y, part.dPosi_X2, part.dPosi_Y2, n, 1);
    }
    if (!Moving(document(), n)) continue;
    qlt::MarkPartsInRect(document(), redraw, part.dPosi_X, part.dPosi_Y, part.dPosi_X2, part.dPosi_Y2, part.dLineWidth, n);
    if (part.iKind == PartKind::kLine) HoldBackLineOffset(part, dx, dy, canvas);
    // The feedback is erased where it was drawn, clamped, so that no dotted frame is left.
    const DragRect shown = WorkingCopy(part);
    DrawSelectFrame(*canvas_, document(), shown.x, shown.y, shown.x2, shown.y2, n, 1);
    Flag(redraw, n);
    Flag(erase, n);
  }
  qlt::ExpandRedrawList(document(), redraw, erase);
  document().announcePartsLeaving({.invertedBack = true, .erased = erase});
  for (int16_t n = 0; n < count; ++n) {
    if (!Moving(document(), n)) continue;
    SaveUndo(document(), n, 0);
    PartsRec& part = document().part(n);
    part.dPosi_X -= dx;
    part.dPosi_Y -= dy;
    part.dPosi_X2 -= dx;
    part.dPosi_Y2 -= dy;
    ClampCommittedPart(part, canvas);
    if (part.iBackMode == 1) {
      qlt::MarkPartsInRect(document(), redraw, part.dPosi_X, part.dPosi_Y, part.dPosi_X2, part.dPosi_Y2, part.dLineWidth, n);
    }
    SetWorkingCopy(part, {part.dPosi_X, part.dPosi_Y, part.dPosi_X2, part.dPosi_Y2});
    SaveRedo(document(), n, 0);
    Flag(redraw, n);
  }
  document().announcePartsChanged(redraw);
}

void DocumentForm::bandFeedback(float x, float y) {
  const QPointF& start = input_.editStart;
  if (!input_.bandEnd.isNull()) InvertDottedFigure(*canvas_, start.x(), start.y(), input_.bandEnd.x(), input_.bandEnd.y(), false);
  input_.bandEnd = QPointF(x, y);
  InvertDottedFigure(*canvas_, start.x(), start.y(), x, y, false);
}

void DocumentForm::bandCommit() {
  const QPointF& start = input_.editStart;
  InvertDottedFigure(*canvas_, start.x(), start.y(), input_.bandEnd.x(), input_.bandEnd.y(), false);
  PartFlags selection = document().selectFlag();
  qlt::MarkPartsInRect(document(), selection, input_.editStart.x(), input_.editStart.y(), input_.bandEnd.x(), input_.bandEnd.y(),
                       0);
  document().setSelectFlag(selection);
  DrawSelectFrames();
  SetPartsStatus(main_.status(), document());
  input_.bandEnd = QPointF();
  MainBar& bar = main_.bar();
  SetPartsToBarInf(bar, document());
  StartMenuEnabled(bar, document(), main_.clipboard());
}

void DocumentForm::invertRubber() {
  const int16_t n = input_.armedPart;
  if (n < 0) return;
  const PartsRec& part = document().part(n);
  // A figure is shown once its end has left its start.
  if (part.dPrevPosi_X2 == part.dPosi_X && part.dPrevPosi_Y2 == part.dPosi_Y) return;
  InvertDottedFigure(*canvas_, part.dPosi_X, part.dPosi_Y, part.dPrevPosi_X2, part.dPrevPosi_Y2,
                     part.iKind == PartKind::kLine);
}

void DocumentForm::drawFeedback(float x, float y) {
  const int16_t n = input_.armedPart;
  if (n < 0) return;
  invertRubber();
  PartsRec& part = document().part(n);
  part.dPrevPosi_X2 = x;
  part.dPrevPosi_Y2 = y;
  // Shift holds a line horizontal or vertical, whichever is nearer; a tie is horizontal.
  if (part.iKind == PartKind::kLine && input_.shiftKeyFlag == -1) {
    if (std::abs(part.dPrevPosi_Y2 - part.dPosi_Y) > std::abs(part.dPrevPosi_X2 - part.dPosi_X)) {
      part.dPrevPosi_X2 = part.dPosi_X;
    } else {
      part.dPrevPosi_Y2 = part.dPosi_Y;
    }
  }
  invertRubber();
}

void DocumentForm::cancelDrawing() {
  if (input_.pointer != CanvasPointer::kArmed) return;
  invertRubber();
  disarmDrawing();
  input_.mouseDownFlag = 0;
}

void DocumentForm::drawCommit() {
  const int16_t n = input_.armedPart;
  if (n < 0) return;
  PartsRec& part = document().part(n);
  if (part.dPrevPosi_X2 == part.dPosi_X && part.dPrevPosi_Y2 == part.dPosi_Y) {
    // A click without a shape leaves no part of no size and no step half taken.
    disarmDrawing();
    return;
  }
  // The shape as the feedback showed it; boxes and circles from their upper-left corner, a
  // line from its upper-left end only when it was drawn up and to the left.
  part.dPosi_X2 = part.dPrevPosi_X2;
  part.dPosi_Y2 = part.dPrevPosi_Y2;
  if (part.iKind == PartKind::kLine) {
    if (part.dPosi_X2 < part.dPosi_X && part.dPosi_Y2 < part.dPosi_Y) {
      std::swap(part.dPosi_X, part.dPosi_X2);
      std::swap(part.dPosi_Y, part.dPosi_Y2);
    }
  } else {
    if (part.dPosi_X2 < part.dPosi_X) std::swap(part.dPosi_X, part.dPosi_X2);
    if (part.dPosi_Y2 < part.dPosi_Y) std::swap(part.dPosi_Y, part.dPosi_Y2);
  }
  part.dSize_W = part.dPosi_X2 - part.dPosi_X;
  part.dSize_H = part.dPosi_Y2 - part.dPosi_Y;
  SaveRedo(document(), n, 0);
  ClearSelection(-1);
  document().setSelected(n, true);
  const DragRect shown = WorkingCopy(part);
  DrawSelectFrame(*canvas_, document(), shown.x, shown.y, shown.x2, shown.y2, n, 0);
  SetWorkingCopy(part, {part.dPosi_X, part.dPosi_Y, part.dPosi_X2, part.dPosi_Y2});
  PartFlags redraw{};
  Flag(redraw, n);
  document().announcePartsLeaving({.invertedBack = true});
  document().announcePartsChanged(redraw);
  StartMenuEnabled(main_.bar(), document(), main_.clipboard());
  input_.armedPart = -1;
  setCanvasPointer(CanvasPointer::kIdle);
}

void DocumentForm::disarmDrawing() {
  const int16_t n = input_.armedPart;
  if (n < 0) return;
  // The appended part goes again, and with it the step its arming opened.
  document().part(n) = BlankPartsRec;
  SaveRedo(document(), n, 0);
  input_.armedPart = -1;
  setCanvasPointer(CanvasPointer::kIdle);
}

void DocumentForm::resizeFeedback(float x, float y) {
  const int16_t n = GetSingleSelect(document());
  if (n < 0) return;
  PartsRec& part = document().part(n);
  if (!HasHandles(part.iKind)) return;
  const bool line = part.iKind == PartKind::kLine;
  DragRect r = WorkingCopy(part);
  // The first movement removes the dotted frame; the handles stay until the commit.
  if (!(r.x2 == 0 && r.y2 == 0)) InvertDottedFigure(*canvas_, r.x, r.y, r.x2, r.y2, line);
  const bool straight = input_.shiftKeyFlag == -1;
  if (line && input_.handleNo == 0) {
    r.x = x;
    r.y = y;
    if (straight && std::abs(r.y - r.y2) > std::abs(r.x - r.x2)) r.x = r.x2;
    else if (straight) r.y = r.y2;
  } else if (line && input_.handleNo == 7) {
    r.x2 = x;
    r.y2 = y;
    if (straight && std::abs(r.y2 - part.dPosi_Y) > std::abs(r.x2 - part.dPosi_X)) r.x2 = r.x;
    else if (straight) r.y2 = r.y;
  } else if (!line) {
    const float quotient = part.dSize_H != 0 ? static_cast<float>(part.dSize_W / part.dSize_H) : 0.0f;
    StretchByHandle(r, input_.handleNo, x, y, quotient > 0 ? quotient : 1.0f);
  }
  SetWorkingCopy(part, r);
  InvertDottedFigure(*canvas_, r.x, r.y, r.x2, r.y2, line);
}

void DocumentForm::resizeCommit(float x, float y) {
  const int16_t n = GetSingleSelect(document());
  if (n < 0) return;
  PartsRec& part = document().part(n);
  if (!HasHandles(part.iKind)) return;
  SaveUndo(document(), n, 0);
  PartFlags redraw{};
  PartFlags erase{};
  qlt::MarkPartsInRect(document(), redraw, part.dPosi_X, part.dPosi_Y, part.dPosi_X2, part.dPosi_Y2, part.dLineWidth, n);
  // The inversions come off before the part's own marks, and its place is painted white after.
  document().announcePartsLeaving({.invertedBack = true});
  DrawHandles(*canvas_, document(), part.dPosi_X, part.dPosi_Y, part.dPosi_X2, part.dPosi_Y2, n);
  const DragRect shown = WorkingCopy(part);
  DrawSelectFrame(*canvas_, document(), shown.x, shown.y, shown.x2, shown.y2, n, 0);
  Flag(erase, n);
  document().announcePartsLeaving({.invertedBack = false, .erased = erase});
  switch (input_.handleNo) {
    case 0: part.dPosi_X = shown.x; part.dPosi_Y = shown.y; break;
    case 1: part.dPosi_Y = y; break;
    case 2: part.dPosi_X2 = shown.x2; part.dPosi_Y = shown.y; break;
    case 3: part.dPosi_X = x; break;
    case 4: part.dPosi_X2 = x; break;
    case 5: part.dPosi_X = shown.x; part.dPosi_Y2 = shown.y2; break;
    case 6: part.dPosi_Y2 = y; break;
    case 7: part.dPosi_X2 = shown.x2; part.dPosi_Y2 = shown.y2; break;
    default: break;
  }
  if (part.iKind != PartKind::kLine) {
    if (part.dPosi_X2 < part.dPosi_X) std::swap(part.dPosi_X, part.dPosi_X2);
    if (part.dPosi_Y2 < part.dPosi_Y) std::swap(part.dPosi_Y, part.dPosi_Y2);
  }
  part.dSize_W = part.dPosi_X2 - part.dPosi_X;
  part.dSize_H = part.dPosi_Y2 - part.dPosi_Y;
  if (part.iRound == 1) {
    // A rounded box keeps room for its two corner arcs each way.
    const double least = part.dRound * 2;
    if (least > part.dSize_W) {
      part.dSize_W = least;
      part.dPosi_X2 = part.dPosi_X + least;
    }
    if (least > part.dSize_H) {
      part.dSize_H = least;
      part.dPosi_Y2 = part.dPosi_Y + least;
    }
  }
  SetWorkingCopy(part, {part.dPosi_X, part.dPosi_Y, part.dPosi_X2, part.dPosi_Y2});
  SaveRedo(document(), n, 0);
  document().setSelected(n, true);
  Flag(redraw, n);
  document().announcePartsChanged(redraw);
}

}  // namespace qlt
