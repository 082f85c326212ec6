#include "platform/shared_font_files.h"

#include <QtGui/private/qfont_p.h>
#include <QtGui/private/qfontengine_p.h>

#include <QByteArray>
#include <QFile>
#include <QFontDatabase>
#include <QSet>
#include <memory>
#include <mutex>
#include <vector>

namespace qlt {

namespace {

struct SharedFiles {
  std::mutex mutex;
  QSet<QByteArray> names;  // shared, or tried
  // The mappings the font database reads, open while the process lives.
  std::vector<std::unique_ptr<QFile>> mapped;
};

SharedFiles& Shared() {
  static SharedFiles* shared = new SharedFiles;  // never destroyed: the font database reads it to the end
  return *shared;
}

}  // namespace

QList<QByteArray> FontFilesOfThisThread() {
  QSet<QByteArray> files;
  const QFontCache* cache = QFontCache::instance();
  for (auto entry = cache->engineCache.cbegin(); entry != cache->engineCache.cend(); ++entry) {
    const QFontEngine* engine = entry.value().data;
    if (engine == nullptr || engine->type() != QFontEngine::Freetype) continue;
    const QByteArray file = engine->faceId().filename;
    // Fonts held in memory (":qmemoryfonts/...") or in resources are shared already.
    if (!file.isEmpty() && !file.startsWith(':')) files.insert(file);
  }
  return files.values();
}

void ShareFontFiles(const QList<QByteArray>& files) {
  SharedFiles& shared = Shared();
  const std::lock_guard lock(shared.mutex);
  for (const QByteArray& name : files) {
    if (shared.names.contains(name)) continue;
    shared.names.insert(name);
    auto file = std::make_unique<QFile>(QFile::decodeName(name));
    if (!file->open(QIODevice::ReadOnly) || file->size() <= 0) continue;
    const uchar* bytes = file->map(0, file->size());
    if (bytes == nullptr) continue;
    // Registered again from the mapping, the file's faces take the place of those read from
    // the file by name: the font database keeps the newer of two registrations of a face.
    const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), file->size());
    if (QFontDatabase::addApplicationFontFromData(data) < 0) continue;
    shared.mapped.push_back(std::move(file));
  }
}

}  // namespace qlt
