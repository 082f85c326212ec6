#pragma once
// The screen as the forms runtime measured it: sizes in twips, and the twips of one pixel.

namespace qlt {

struct ScreenTwips {
  float width = 0;
  float height = 0;
};

// The primary screen's size in twips; 0 x 0 when the program has no screen.
ScreenTwips ScreenSizeTwips();

// Twips per pixel across and down (1440 / the screen's logical dots per inch); 15, the value
// of a 96-dpi screen, when the program has no screen.
float TwipsPerPixelX();
float TwipsPerPixelY();

}  // namespace qlt
