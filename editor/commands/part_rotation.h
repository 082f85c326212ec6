#pragma once
// Turning the selected unlocked parts of the current document by a quarter turn as one group.

#include <cstdint>

namespace qlt {

class CommandWindow;

// Turn directions of RotateStart.
inline constexpr int16_t kTurnLeft = 0;
inline constexpr int16_t kTurnRight = 1;

// RotateStart: 0 turns to the left (counter-clockwise on the screen), any other value to the
// right. The box around the selected unlocked parts keeps its top-left corner and turns; each
// part takes its place in the turned box, its rotation moves by 90 degrees, texts, barcodes,
// pictures, boxes and circles exchange their width and height, lines turn about their box, and
// the pictures that depend on the turn are made again. One undo step per turned part, without a
// question however many turn.
void RotateStart(CommandWindow& window, int16_t iRotateFlg);

}  // namespace qlt
