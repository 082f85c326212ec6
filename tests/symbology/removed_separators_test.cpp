/*
 * Checks which separator characters RemoveDelChars drops for each of its three flags.
 */
#include <gtest/gtest.h>

#include "symbology/removed_separators.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

TEST(RemoveDelChars, EachFlagRemovesItsCharacters) {
  const QString data = u"(A)B-C D"_s;
  EXPECT_EQ(RemoveDelChars(data, {1, 1, 1}), u"ABCD"_s);
  // Flag two drops only the hyphen and flag one only the parentheses, so the space falls to flag
  // three.
  EXPECT_EQ(RemoveDelChars(data, {0, 1, 0}), u"(A)BC D"_s);
  EXPECT_EQ(RemoveDelChars(data, {1, 0, 0}), u"AB-C D"_s);
  EXPECT_EQ(RemoveDelChars(data, {0, 0, 0}), data);
}

}  // namespace
}  // namespace qlt
