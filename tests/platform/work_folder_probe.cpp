// A second process for the work-folder tests: makes its own work folder with a file in slot 3,
// prints the slot folder's path, and waits for a line on its input before it ends.

#include <QFile>
#include <QTextStream>
#include <cstdio>
#include <iostream>
#include <string>

#include "platform/work_folder.h"

int main() {
  const QString slot = qlt::WorkFolder::slotPath(3);
  QFile file(slot + QStringLiteral("/x.bmp"));
  if (slot.isEmpty() || !file.open(QIODevice::WriteOnly)) return 1;
  file.write("probe");
  file.close();
  std::cout << slot.toStdString() << std::endl;
  std::string line;
  std::getline(std::cin, line);
  return 0;
}
