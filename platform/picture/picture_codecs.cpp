/*
 * Loads the GraphicsMagick module on first use, passing its entry the shipped configuration
 * folder.
 */
#include "platform/picture/picture_codecs.h"

#include "platform/program_module.h"
#include "platform/resources.h"

namespace qlt {

const PictureCodecs* LoadedPictureCodecs() {
  // Initialised once; later calls reuse this result, nullptr included.
  static const PictureCodecs* const codecs = CallProgramModuleEntry<const PictureCodecs* (*)(const QString&)>(
      QStringLiteral("quillet_picture_codecs"), "QuilletPictureCodecs",
      ResourcesFolder() + QStringLiteral("/graphicsmagick"));
  return codecs;
}

}  // namespace qlt
