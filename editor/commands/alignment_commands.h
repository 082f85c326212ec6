#pragma once
// Placing the selected parts of the current document against a side of the label, and the
// alignment of the text of the selected text parts.

#include <cstdint>

namespace qlt {

class CommandWindow;

// The sides MoveLR places against.
namespace LabelSide {
inline constexpr int16_t kLeft = 0;
inline constexpr int16_t kRight = 1;
inline constexpr int16_t kCentre = 2;
}  // namespace LabelSide

// The 1.5 mm margin the label frame shows, in twips, in single precision.
float LabelMargin();

// MoveLR: every selected unlocked part moved across, keeping its width (a line drawn leftwards
// keeps its negative width): its left edge to the margin (0), its right edge to the margin
// from the label's right side (1), or half of the label width less its width and one margin
// (2). One undo step per moved part, without a question however many move.
void MoveLR(CommandWindow& window, int16_t iLRFlag);

// StartSet_UD: the vertical alignment (0 top, 1 bottom, 2 middle) of every selected text part,
// locked or not. No undo step is recorded.
void StartSet_UD(CommandWindow& window, int16_t iUDFlag);

// StartSet_LR: the horizontal alignment (0 left, 1 right, 2 centre, 3 justify) of every
// selected text part, locked or not, with the slant allowance off; one undo step per part, and
// the question of MoveLR first.
void StartSet_LR(CommandWindow& window, int16_t iLRFlag);

}  // namespace qlt
