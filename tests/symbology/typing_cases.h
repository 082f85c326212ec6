#pragma once
// What may be typed into a barcode part's data, as tables of cases that each symbology's folder
// holds for its own types: the key filter (a key refused or taken in a code set or composite
// choice), and where control codes may be put.

#include <gtest/gtest.h>

#include <initializer_list>

#include "core/cp932.h"
#include "symbology/bar_type_descriptor.h"
#include "symbology/key_rejection.h"

namespace qlt::test {

struct BarKeyCase {
  int16_t type;
  char16_t key;
  int16_t variant;   // the code set, or the composite choice of GS1 DataBar
  int16_t rejected;  // 1 refused, 0 taken
};

inline void ExpectBarKeys(std::initializer_list<BarKeyCase> cases) {
  constexpr int16_t kBarcodePart = 2;
  for (const BarKeyCase& c : cases) {
    EXPECT_EQ(IsKeyRejected(kBarcodePart, c.type, *AnsiCode(c.key), c.variant), c.rejected)
        << "type " << c.type << " key U+" << std::hex << int(c.key) << std::dec << " variant " << c.variant;
  }
}

struct ControlCodeCase {
  int line;
  int16_t type;
  int16_t codeSet;
  bool cellRule;  // in the grid's cells and the dialog, rather than by the grid's row buttons
  bool allowed;
};

inline void ExpectControlCodes(std::initializer_list<ControlCodeCase> cases) {
  for (const ControlCodeCase& c : cases) {
    const BarTypeDescriptor& info = *FindBarType(c.type);
    ASSERT_NE(info.controlCodes, nullptr) << "case " << c.line;
    EXPECT_EQ(info.controlCodes(c.codeSet, c.cellRule), c.allowed) << "case " << c.line;
  }
}

}  // namespace qlt::test
