#pragma once
// The name of each kind of part in the interface language, in the words of the Insert menu: the
// titles of the part dialogs, and the label of a part the canvas can only frame.

#include <QString>
#include <cstdint>

namespace qlt {

// The faces of the text dialog, which each make a text part of their own sort.
namespace TextFace {
inline constexpr int16_t kPlain = 0;
inline constexpr int16_t kDotFont = 1;
inline constexpr int16_t kGs1Assist = 2;
}  // namespace TextFace

// Japanese for 0, English for any other flag; `textFace` tells the sorts of text parts apart.
// An unknown kind has no name (the empty text).
QString PartKindName(int16_t kind, int16_t langFlag, int16_t textFace = TextFace::kPlain);

}  // namespace qlt
