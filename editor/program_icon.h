#pragma once
// The program's icon: a label with bars under a blue band, drawn by the program itself, so the
// window and the desktop menu show the same picture.

#include <QIcon>
#include <QImage>

namespace qlt {

// The icon drawn at `size` x `size` pixels.
QImage ProgramIconImage(int size);

// The icon at the sizes window managers ask for.
QIcon ProgramIcon();

}  // namespace qlt
