#pragma once
// What a document window's canvas does with the mouse and the keyboard: the press that selects
// parts and arms a drag or a rubber band, the hover that finds parts and handles, the double
// click that opens a part's dialog, the shortcuts of the keyboard, and the nudge of the
// selected parts with Ctrl and the arrow keys. Points are twips of the canvas.

#include <QPointF>
#include <cstdint>

namespace qlt {

// Mouse buttons and the shift state as the handlers take them.
namespace MouseButton {
inline constexpr int16_t kLeft = 1;
inline constexpr int16_t kRight = 2;
inline constexpr int16_t kMiddle = 4;
}  // namespace MouseButton
namespace ShiftState {
inline constexpr int16_t kShift = 1;
inline constexpr int16_t kCtrl = 2;
inline constexpr int16_t kAlt = 4;
}  // namespace ShiftState

// The editing state of one document window's canvas; all 0 when the window loads.
struct CanvasInput {
  int16_t mouseDownFlag = 0;
  QPointF editStart;
  int16_t bandSelect = 0;
  QPointF bandEnd;
  QPointF rightClickPoint;
  int16_t shiftKeyFlag = 0;
  int16_t handleNo = 0;
  int16_t pointer = 0;  // CanvasPointer
  // The part a drawing tool appended, while the tool is armed or drawing.
  int16_t armedPart = -1;
  // The rubber figure of a drawing: the press point and the point the drag has reached. The
  // armed part takes them when the drawing is finished.
  QPointF drawStart;
  QPointF drawEnd;
};

// The step of a nudge in twips: 1 mm, or 0.1 mm with Shift, in
// single precision.
float NudgeStep(int16_t shift);

// The key code of the handlers (Windows virtual-key numbers) of a Qt key; 0 for keys the
// canvas has no use for.
int16_t CanvasKeyCode(int qtKey);

}  // namespace qlt
