/*
 * Tests a picture path's first two characters: one backslash passes, two or none fail.
 */
#include "render/work_picture_paths.h"

namespace qlt {

namespace {

constexpr QChar kBackslash = u'\\';

}  // namespace

bool IsProgramFolderPath(QStringView path) {
  return path.size() >= 1 && path[0] == kBackslash && (path.size() == 1 || path[1] != kBackslash);
}

}  // namespace qlt
