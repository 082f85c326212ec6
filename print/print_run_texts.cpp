/*
 * Words a run's output file: language 1 English, any other Japanese.
 */
#include "print/print_run_texts.h"

namespace qlt {

QString PrintedFileText(const QString& path, int language) {
  return language == 1 ? QStringLiteral("Printed to %1").arg(path) : QStringLiteral("%1 に印刷しました").arg(path);
}

}  // namespace qlt
