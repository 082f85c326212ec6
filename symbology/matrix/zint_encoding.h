#pragma once
// One libzint encoding: settings and data in, zint's return code and the module matrix out.
// zint's own types stay inside this library.

#include <QByteArray>
#include <QString>
#include <optional>

#include "symbology/matrix/module_matrix.h"

namespace qlt::zint {

struct Settings {
  int symbology = 0;
  int inputMode = 0;  // zint's DATA_MODE: the bytes as they are
  std::optional<int> option1;
  std::optional<int> option2;
  std::optional<int> option3;
  QByteArray primary;  // the linear part of a composite symbol
};

struct Outcome {
  int code = 0;  // 0 made; 1 to 4 made with a warning; 5 and above not made
  QString message;
  ModuleMatrix matrix;  // empty unless made

  // Made exactly as asked: no error and no warning that zint changed something.
  bool exact() const { return code == 0 && !matrix.isEmpty(); }
};

Outcome Encode(const Settings& settings, const QByteArray& data);

}  // namespace qlt::zint
