#pragma once
// The chunks of a PNG file that its picture is decoded from. GraphicsMagick's PNG coder sets
// libpng no limit on a chunk and takes none from its caller, so it gets only these, as our own
// reader reads them (png_reduced.h): every ancillary chunk but tRNS is dropped, since a text or
// palette chunk could claim gigabytes, which libpng would set aside, and the file ends before a
// chunk that runs past its end or, picture data excepted, past the chunk limit of
// picture_limits.h (a file damaged there, which no reader could go on with).

#include <QByteArray>

namespace qlt {

// Drops from the bytes of a PNG file, in place, every chunk its picture is not decoded from and
// everything from a chunk over the limits on.
void KeepDecodedPngChunks(QByteArray& png);

}  // namespace qlt
