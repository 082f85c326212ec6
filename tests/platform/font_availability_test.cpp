#include <QRegularExpression>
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

TEST(FontAvailability, FamiliesOfSeveralFoundriesAreListedOnceByTheirOwnName) {
  // fonts-urw-base35 installs Nimbus Sans from more than one foundry.
  const QStringList names = PrinterFontNames();
  for (const QString& name : names) {
    EXPECT_FALSE(name.endsWith(u']')) << name.toStdString() << ": a foundry tag";
    EXPECT_EQ(names.filter(QRegularExpression(QStringLiteral("^%1$").arg(QRegularExpression::escape(name)),
                                              QRegularExpression::CaseInsensitiveOption))
                  .size(),
              1)
        << name.toStdString();
  }
  EXPECT_TRUE(names.contains(QStringLiteral("Nimbus Sans")));
  EXPECT_TRUE(IsFontAvailable(QStringLiteral("Nimbus Sans")));
}

}  // namespace
}  // namespace qlt
