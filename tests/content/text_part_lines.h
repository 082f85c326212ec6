#pragma once
// The data of text parts for tests, stored as the text dialog stores it.

#include <QStringList>

#include "core/cp932.h"
#include "core/parts_rec.h"

namespace qlt::test {

// Fixed data: the same lines in the view and in print.
inline void SetFixedLines(PartsRec& part, const QStringList& lines) {
  part.iDataMode = DataMode::kFixed;
  part.iLineCount = static_cast<int16_t>(lines.size());
  for (std::size_t i = 0; i < kTextLines; ++i) {
    part.sLine[i] = static_cast<qsizetype>(i) < lines.size() ? lines[static_cast<qsizetype>(i)] : QString();
    part.iLineLen[i] = static_cast<int16_t>(AnsiLength(part.sLine[i]));
  }
}

// Variable data: the view shows the part's name, print the lines.
inline void SetVariableLines(PartsRec& part, const QString& name, const QStringList& lines) {
  part.iDataMode = DataMode::kVariable;
  part.sPartsName = name;
  part.iVarCount = static_cast<int16_t>(lines.size());
  for (std::size_t i = 0; i < kTextLines; ++i) {
    part.sVarLine[i] = static_cast<qsizetype>(i) < lines.size() ? lines[static_cast<qsizetype>(i)] : QString();
    part.iVarLen[i] = static_cast<int16_t>(AnsiLength(part.sVarLine[i]));
  }
}

}  // namespace qlt::test
