#include "platform/picture/gm_module/gm_session.h"

#include <Magick++.h>

#include <QByteArray>
#include <QFile>
#include <mutex>

#include "platform/picture/picture_limits.h"

namespace qlt {

namespace {

QString& ConfigurationFolder() {
  static QString folder;
  return folder;
}

// GraphicsMagick reads its configuration (type.mgk, the font map) from MAGICK_CONFIGURE_PATH
// before its own folders, and only while it starts. Ours goes first; a path the user set stays
// behind it.
void UseShippedConfiguration() {
  QByteArray path = QFile::encodeName(ConfigurationFolder());
  const QByteArray previous = qgetenv("MAGICK_CONFIGURE_PATH");
  if (!previous.isEmpty()) path += ':' + previous;
  qputenv("MAGICK_CONFIGURE_PATH", path);
}

void SetLimits() {
  using namespace MagickLib;
  SetMagickResourceLimit(WidthResource, kMaxPictureSide);
  SetMagickResourceLimit(HeightResource, kMaxPictureSide);
  SetMagickResourceLimit(PixelsResource, kMaxPicturePixels);
  SetMagickResourceLimit(MemoryResource, kMaxPictureMemory);
  SetMagickResourceLimit(MapResource, kMaxPictureMap);
  SetMagickResourceLimit(DiskResource, kMaxPictureDisk);
  // One worker thread. GraphicsMagick's parallel loops wait for their threads by spinning:
  // on a machine whose cores are busy, a picture that takes one thread a second took thirty.
  SetMagickResourceLimit(ThreadsResource, 1);
}

}  // namespace

void SetGraphicsMagickConfiguration(const QString& folder) {
  if (ConfigurationFolder().isEmpty()) ConfigurationFolder() = folder;
}

void StartGraphicsMagick() {
  static std::once_flag started;
  std::call_once(started, [] {
    UseShippedConfiguration();
    // Without GraphicsMagick's own handlers of SIGSEGV, SIGTERM, SIGABRT and the rest: the
    // process is the program's (or the automation library's client's), and so are its signals.
    MagickLib::ExceptionInfo exception;
    MagickLib::GetExceptionInfo(&exception);
    MagickLib::InitializeMagickEx(nullptr, MAGICK_OPT_NO_SIGNAL_HANDER, &exception);
    MagickLib::DestroyExceptionInfo(&exception);
    SetLimits();
  });
}

}  // namespace qlt
