#pragma once
// Names for the pictures a document keeps in its slot folder of the work folder, and the
// clean-up of those folders at exit. Both act only inside the work folder.

#include <QString>

namespace qlt {

// The slot folder of a document (0 to 10), created when missing; empty when the work folder
// cannot be had.
QString SlotFolder(int slot);

// A decimal file-name stem that no file in the folder carries with any extension; stray
// "*.tmp" files of the folder are removed on the way. The empty text when the folder is not
// a folder inside the work folder or no name can be made there.
QString MakeTempFileName(const QString& folder);

// The slot folder (0 to 10), created when missing, with every file in it deleted; its path,
// or empty when the work folder cannot be had.
QString EmptySlotFolder(int slot);

// Deletes the files of the slot folders 0 to 10 and removes those folders, then the working
// files (Img_Tmp, TwainTemp, tmp.ole) and the work folder itself. Stops at the first folder that cannot be removed (it still holds a folder);
// the folders not yet handled stay.
void ClearTmpFolder();

}  // namespace qlt
