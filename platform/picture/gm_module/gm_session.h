#pragma once
// GraphicsMagick for the whole process: started once, before its first use, with the limits of
// picture_limits.h and with the font map we ship, so that text in metafiles finds its fonts.

#include <QString>

namespace qlt {

// The folder of the GraphicsMagick configuration we ship (resources/graphicsmagick). Set it
// before the first start; a later call changes nothing.
void SetGraphicsMagickConfiguration(const QString& folder);

// Starts GraphicsMagick on the first call; later calls do nothing. Every routine of this folder
// that uses GraphicsMagick calls it first.
void StartGraphicsMagick();

}  // namespace qlt
