// Pictures: any file through the picture layer, and metafiles through our own player.

#include <QImage>

#include "platform/picture/picture_file.h"
#include "platform/picture/picture_header.h"
#include "platform/picture/wmf_player.h"
#include "tests/fuzz/fuzz_run.h"
#include "tests/fuzz/fuzz_targets.h"

namespace qlt::fuzz {

namespace {

constexpr double kScreenDpi = 96;
// What an image part of 24 x 12 mm needs at 600 dpi.
constexpr QSize kPartPixels(567, 284);

}  // namespace

void WmfPlayerTarget(QByteArrayView bytes) {
  const FuzzRun run;
  PlayWmf(bytes, kScreenDpi, kPartPixels);
}

void PictureLoaderTarget(QByteArrayView bytes) {
  const FuzzRun run;
  const QString path = run.input(bytes, QStringLiteral("input.picture"));
  PictureSizeTwips(ReadPictureHeader(path));
  LoadPicture(path, kScreenDpi);
  LoadPicture(path, kScreenDpi, kPartPixels);
}

}  // namespace qlt::fuzz
