// Typed GS1 element strings to the bracketed form: identifier lengths, fields of predefined
// length that need no FNC1, variable fields ended by FNC1.

#include <gtest/gtest.h>

#include "symbology/gs1/gs1_element_string.h"

namespace qlt {
namespace {

TEST(Gs1ElementString, IdentifiersAndFieldsAreFoundFromTheirLengths) {
  struct Case {
    QByteArray typed;
    QByteArray bracketed;  // empty: refused
  };
  const Case cases[] = {
      {"0104912345678904", "[01]04912345678904"},
      {"#0104912345678904", "[01]04912345678904"},
      {"0104912345678904" "10LOT42#" "2112345", "[01]04912345678904[10]LOT42[21]12345"},
      {"0104912345678904" "17251231" "10LOT42", "[01]04912345678904[17]251231[10]LOT42"},
      {"00" "123456789012345675" "#", "[00]123456789012345675"},
      {"3103000500" "3922199" "#" "4101234567890123", "[3103]000500[3922]199[410]1234567890123"},
      {"7003" "2512311200#" "8200http://x", "[7003]2512311200[8200]http://x"},
      {"240ABC#" "90INTERNAL", "[240]ABC[90]INTERNAL"},
      {"01049123456789", ""},   // a fixed field cut short
      {"010491234567#8904", ""},  // FNC1 inside a fixed field
      {"10#21X", ""},           // an empty field
      {"5012", ""},             // no identifier starts with 50
      {"A1", ""},
      {"#", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    const std::optional<QByteArray> result = BracketGs1ElementString(c.typed, "#");
    EXPECT_EQ(result.value_or(QByteArray()), c.bracketed) << c.typed.toStdString();
  }
}

}  // namespace
}  // namespace qlt
