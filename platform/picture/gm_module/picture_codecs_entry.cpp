// The module's entry: the table of its routines, with GraphicsMagick set to start (on the
// first picture) from the configuration the program ships.

#include "platform/picture/gm_module/gm_codecs.h"
#include "platform/picture/gm_module/gm_image_bridge.h"
#include "platform/picture/gm_module/gm_metafile.h"
#include "platform/picture/gm_module/gm_session.h"
#include "platform/picture/picture_codecs.h"

namespace {

QImage Decode(QByteArray bytes, const char* coder, QSize size) {
  return qlt::DecodeWithGraphicsMagick(std::move(bytes), coder, 0, size);
}

}  // namespace

extern "C" Q_DECL_EXPORT const qlt::PictureCodecs* QuilletPictureCodecs(const QString& configurationFolder) {
  static const qlt::PictureCodecs codecs{Decode, qlt::DrawMetafileWithGraphicsMagick, qlt::TurnWithGraphicsMagick,
                                         qlt::EncodeWithGraphicsMagick};
  qlt::SetGraphicsMagickConfiguration(configurationFolder);
  return &codecs;
}
