// The drags of a document window's canvas: the pointer movements with a button held, which
// draw inverting feedback, and the release that commits the move, the band selection or the
// new line, box or circle, or the part stretched by a handle.

#include <cmath>
#include <utility>

#include "core/document.h"
#include "core/globals.h"
#include "core/parts_list.h"
#include "core/document_edit.h"
#include "editor/canvas_marks.h"
#include "editor/document_form.h"
#include "editor/drag_clamps.h"
#include "editor/hit_testing.h"
#include "editor/layout_canvas.h"
#include "editor/main_window.h"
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
  const Document& doc = document();
  const int16_t count = CountParts(doc.partList());
  for (int16_t n = 0; n < count; ++n) {
    if (!Moving(doc, n)) continue;
    const PartsRec& part = doc.part(n);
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
    document().refreshPart(n, [&r](PartsRec& moved) { SetWorkingCopy(moved, r); });
    DrawSelectFrame(*canvas_, document(), r.x, r.y, r.x2, r.y2, n, 1);
  }
}

void DocumentForm::moveCommit(float x, float y) {
  double dx = input_.editStart.x() - x;
  double dy = input_.editStart.y() - y;
  const QSizeF canvas = canvasSize();
  const Document& doc = document();
  const int16_t count = CountParts(doc.partList());
  for (int16_t n = 0; n < count; ++n) {
    const PartsRec& part = doc.part(n);
    if (doc.isSelected(n) && part.iLock != 0) {
      // The marks of the locked parts go too: the repaint marks every selected part once.
      DrawSelectFrame(*canvas_, doc, part.dPosi_X, part.dPosi_Y, part.dPosi_X2, part.dPosi_Y2, n, 1);
    }
    if (!Moving(doc, n)) continue;
    if (part.iKind == PartKind::kLine) HoldBackLineOffset(part, dx, dy, canvas);
    // The feedback is erased where it was drawn, clamped, so that no dotted frame is left.
    const DragRect shown = WorkingCopy(part);
    DrawSelectFrame(*canvas_, doc, shown.x, shown.y, shown.x2, shown.y2, n, 1);
  }
  document().editParts(UndoChoice::kStep, [&](PartsEditor& edit) {
    for (int16_t n = 0; n < count; ++n) {
      if (!Moving(doc, n)) continue;
      PartsRec& part = edit.change(n);
      part.dPosi_X -= dx;
      part.dPosi_Y -= dy;
      part.dPosi_X2 -= dx;
      part.dPosi_Y2 -= dy;
      ClampCommittedPart(part, canvas);
      SetWorkingCopy(part, {part.dPosi_X, part.dPosi_Y, part.dPosi_X2, part.dPosi_Y2});
    }
  });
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
  const QPointF& start = input_.drawStart;
  const QPointF& end = input_.drawEnd;
  // A figure is shown once its end has left its start.
  if (end == start) return;
  const bool line = std::as_const(document()).part(n).iKind == PartKind::kLine;
  InvertDottedFigure(*canvas_, start.x(), start.y(), end.x(), end.y(), line);
}

void DocumentForm::drawFeedback(float x, float y) {
  const int16_t n = input_.armedPart;
  if (n < 0) return;
  invertRubber();
  const QPointF& start = input_.drawStart;
  QPointF end(x, y);
  // Shift holds a line horizontal or vertical, whichever is nearer; a tie is horizontal.
  if (std::as_const(document()).part(n).iKind == PartKind::kLine && input_.shiftKeyFlag == -1) {
    if (std::abs(end.y() - start.y()) > std::abs(end.x() - start.x())) {
      end.setX(start.x());
    } else {
      end.setY(start.y());
    }
  }
  input_.drawEnd = end;
  invertRubber();
}

void DocumentForm::cancelDrawing() {
  if (input_.pointer != CanvasPointer::kArmed) return;
  invertRubber();
  disarmDrawing();
  input_.mouseDownFlag = 0;
}

namespace {

// The drawn shape as the feedback showed it; boxes and circles from their upper-left corner, a
// line from its upper-left end only when it was drawn up and to the left.
void PlaceDrawnShape(PartsRec& part, const QPointF& start, const QPointF& end) {
  part.dPosi_X = start.x();
  part.dPosi_Y = start.y();
  part.dPosi_X2 = end.x();
  part.dPosi_Y2 = end.y();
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
  SetWorkingCopy(part, {part.dPosi_X, part.dPosi_Y, part.dPosi_X2, part.dPosi_Y2});
}

}  // namespace

void DocumentForm::drawCommit() {
  const int16_t n = input_.armedPart;
  if (n < 0) return;
  if (input_.drawEnd == input_.drawStart) {
    // A click without a shape leaves no part of no size and no step half taken.
    disarmDrawing();
    return;
  }
  ClearSelection(-1);
  document().setSelected(n, true);
  // The rubber figure comes off before the edit draws the part.
  invertRubber();
  // The step the arming opened is finished with the part as drawn.
  document().editPart(n, UndoChoice::kFinishStep,
                      [this](PartsRec& part) { PlaceDrawnShape(part, input_.drawStart, input_.drawEnd); });
  StartMenuEnabled(main_.bar(), document(), main_.clipboard());
  input_.armedPart = -1;
  setCanvasPointer(CanvasPointer::kIdle);
}

void DocumentForm::disarmDrawing() {
  const int16_t n = input_.armedPart;
  if (n < 0) return;
  // The appended part goes again, and with it the step its arming opened; the document is
  // marked changed no more than before the arming. The selection's frames, which the edit
  // inverts again as it ends, come off first.
  DrawSelectFrames();
  document().editParts(UndoChoice::kFinishStep, [n](PartsEditor& edit) {
    edit.change(n) = BlankPartsRec;
    edit.keepChangedMark();
  });
  input_.armedPart = -1;
  setCanvasPointer(CanvasPointer::kIdle);
}

void DocumentForm::resizeFeedback(float x, float y) {
  const int16_t n = GetSingleSelect(document());
  if (n < 0) return;
  const PartsRec& part = std::as_const(document()).part(n);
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
  document().refreshPart(n, [&r](PartsRec& stretched) { SetWorkingCopy(stretched, r); });
  InvertDottedFigure(*canvas_, r.x, r.y, r.x2, r.y2, line);
}

namespace {

// Part n stretched by handle `handle` to the working copy the feedback showed (the middle
// handles to the release point), kept the right way round and, rounded, large enough.
void StretchPart(PartsRec& part, int16_t handle, const DragRect& shown, float x, float y) {
  switch (handle) {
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
}

}  // namespace

void DocumentForm::resizeCommit(float x, float y) {
  const int16_t n = GetSingleSelect(document());
  if (n < 0) return;
  const PartsRec& part = std::as_const(document()).part(n);
  if (!HasHandles(part.iKind)) return;
  // The handles and the dotted frame come off before the edit draws the part again.
  DrawHandles(*canvas_, document(), part.dPosi_X, part.dPosi_Y, part.dPosi_X2, part.dPosi_Y2, n);
  const DragRect shown = WorkingCopy(part);
  DrawSelectFrame(*canvas_, document(), shown.x, shown.y, shown.x2, shown.y2, n, 0);
  document().setSelected(n, true);
  const int16_t handle = input_.handleNo;
  document().editPart(n, UndoChoice::kStep,
                      [&](PartsRec& stretched) { StretchPart(stretched, handle, shown, x, y); });
}

}  // namespace qlt
