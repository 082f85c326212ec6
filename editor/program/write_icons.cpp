// Writes the program's icon as PNG files for the desktop's icon theme:
//   write_icons <folder>   gives <folder>/<n>x<n>/apps/quillet.png for each size the theme keeps.

#include <QDir>
#include <QImage>
#include <cstdio>

#include "editor/program_icon.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: write_icons <folder>\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  for (const int size : {48, 256}) {
    const QString sized = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
    if (!QDir().mkpath(sized) || !qlt::ProgramIconImage(size).save(sized + QStringLiteral("/quillet.png"))) {
      std::fprintf(stderr, "cannot write the %d pixel icon into %s\n", size, argv[1]);
      return 1;
    }
  }
  return 0;
}
