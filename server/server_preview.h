#pragma once
// The print object's preview: the print window's preview window, shown modally over the
// process' document, opening at the zoom entry the client chose and where it chose.

#include <cstdint>

#include "server/automation_value.h"
#include "server/server_document.h"

namespace qlt::server {

// Whether a window the server shows can be seen and closed by a user: false when the library
// runs Qt without a display (none was set or none could be opened: its off-screen or minimal
// platform).
inline bool PreviewHasScreen = true;

// The first zoom entry for Preview2: `mag` held to the list (0 "600%" to 14 "25%").
int16_t PreviewZoomEntry(int16_t mag);

// Shows the preview window of `doc` at its zoom entry previewMagIndex until the user closes it:
// 0. `left` and `top` are the window's place in twips of the screen (single precision), each the
// start-up's margin of the screen when left out. Without a screen the call fails at once, since
// nobody could close the window; a label the window cannot draw (a part that cannot be made, or
// past the label's bounds) fails it with the error that names the part, once the window has
// closed.
int16_t ShowPreview(ServerDocument& doc, const Value& left, const Value& top);

}  // namespace qlt::server
