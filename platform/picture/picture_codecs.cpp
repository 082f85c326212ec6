#include "platform/picture/picture_codecs.h"

#include <mutex>

#include "platform/program_module.h"
#include "platform/resources.h"

namespace qlt {

const PictureCodecs* LoadedPictureCodecs() {
  static const PictureCodecs* codecs = nullptr;
  static std::once_flag loaded;
  std::call_once(loaded, [] {
    using Entry = const PictureCodecs* (*)(const QString& configurationFolder);
    const auto entry =
        reinterpret_cast<Entry>(ProgramModuleEntry(QStringLiteral("quillet_picture_codecs"), "QuilletPictureCodecs"));
    if (entry != nullptr) codecs = entry(ResourcesFolder() + QStringLiteral("/graphicsmagick"));
  });
  return codecs;
}

}  // namespace qlt
