#include <gtest/gtest.h>

#include "platform/font_availability.h"

namespace qlt {
namespace {

TEST(FontAvailability, WindowsNamesOfTheShippedMapCountAsPresent) {
  const QStringList mapped = MappedFontNames();
  for (const char* name : {"Arial", "Times New Roman", "Courier New", "MS Gothic", "MS PMincho"}) {
    EXPECT_TRUE(mapped.contains(QString::fromLatin1(name))) << name;
  }
  EXPECT_TRUE(mapped.contains(QStringLiteral("ＭＳ ゴシック")));
  EXPECT_TRUE(IsFontAvailable(QStringLiteral("ＭＳ 明朝")));
  EXPECT_TRUE(IsFontAvailable(QStringLiteral("arial")));  // font names match in any case
}

TEST(FontAvailability, InstalledFamiliesCountAndUnknownNamesDoNot) {
  // The fonts the set-up installs: the targets of the map.
  EXPECT_TRUE(IsFontAvailable(QStringLiteral("Liberation Sans")));
  EXPECT_TRUE(IsFontAvailable(QStringLiteral("IPAGothic")));
  EXPECT_FALSE(IsFontAvailable(QStringLiteral("No Such Font 123")));
  EXPECT_FALSE(IsFontAvailable(QString()));
}

}  // namespace
}  // namespace qlt
