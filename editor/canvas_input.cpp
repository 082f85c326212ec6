/*
 * Converts Qt keyboard input into what the canvas's handlers expect: the size of an arrow-key
 * nudge from the shift state, and Windows virtual-key numbers from Qt key codes.
 */
#include "editor/canvas_input.h"

#include <Qt>

#include "core/units.h"

namespace qlt {

float NudgeStep(int16_t shift) {
  const float millimetre = kTwipsPerInch / kMillimetresPerInch;
  return (shift & ShiftState::kShift) != 0 ? millimetre / 10.0f : millimetre;
}

int16_t CanvasKeyCode(int qtKey) {
  // Qt's letter keys have the same values as the virtual-key letters, so they pass through
  // unchanged.
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return static_cast<int16_t>(qtKey);  // 65 to 90
  switch (qtKey) {
    case Qt::Key_F1: return 112;
    case Qt::Key_F4: return 115;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    default: return 0;
  }
}

}  // namespace qlt
