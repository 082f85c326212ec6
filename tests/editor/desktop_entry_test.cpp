// What is installed with the program for the desktop: the entry that starts it on a document
// and the icon the entry names, drawn at the sizes of the icon theme.

#include <QImage>
#include <QSettings>
#include <gtest/gtest.h>

namespace {

TEST(DesktopEntryTest, TheEntryStartsQuilletOnADocumentWithItsIcon) {
  QSettings entry(QStringLiteral(DESKTOP_ENTRY), QSettings::IniFormat);
  entry.beginGroup(QStringLiteral("Desktop Entry"));
  EXPECT_EQ(entry.value(QStringLiteral("Type")).toString(), QStringLiteral("Application"));
  EXPECT_EQ(entry.value(QStringLiteral("Name")).toString(), QStringLiteral("Quillet"));
  EXPECT_EQ(entry.value(QStringLiteral("Exec")).toString(), QStringLiteral("Quillet %f"));
  EXPECT_EQ(entry.value(QStringLiteral("Icon")).toString(), QStringLiteral("quillet"));
  for (const int size : {48, 256}) {
    const QImage icon(QStringLiteral(PROGRAM_ICONS "/%1x%1/quillet.png").arg(size));
    EXPECT_EQ(icon.size(), QSize(size, size)) << size;
    EXPECT_TRUE(icon.hasAlphaChannel()) << size;
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "the corners stay clear";
    EXPECT_EQ(icon.pixel(size / 2, size * 3 / 10), QColor(30, 90, 170).rgb()) << "the label's band";
  }
}

}  // namespace
