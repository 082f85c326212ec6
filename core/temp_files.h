#pragma once
// The clean-up of the work folder at exit: the numbered folders the program once kept
// documents' pictures in, and the working files. It acts only inside the work folder.

#include <QString>

namespace qlt {

// Deletes the files of the slot folders 0 to 10 and removes those folders, then the working
// files (Img_Tmp, TwainTemp, tmp.ole) and the work folder itself. Stops at the first folder that cannot be removed (it still holds a folder);
// the folders not yet handled stay.
void ClearTmpFolder();

}  // namespace qlt
