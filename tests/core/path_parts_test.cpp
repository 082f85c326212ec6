#include <gtest/gtest.h>

#include <QStandardPaths>

#include "core/path_parts.h"

namespace qlt {
namespace {

TEST(PathParts, SplitPathByMode) {
  const struct {
    const char16_t* path;
    int mode;
    const char16_t* output;
  } cases[] = {
      {u"C:\\Data\\label.qlt", 1, u"C:\\Data\\"}, {u"C:\\Data\\label.qlt", 2, u"label"},
      {u"C:\\Data\\label.qlt", 3, u"C:\\Data\\label"}, {u"C:\\Data\\label.qlt", 4, u"qlt"},
      {u"C:\\Data\\label.qlt", 6, u"label.qlt"}, {u"C:\\Data\\label.qlt", 7, u"C:\\Data\\label.qlt"},
      {u"readme", 1, u""}, {u"readme", 2, u"readme"}, {u"readme", 4, u""}, {u"readme", 6, u"readme"},
      {u"C:\\a.b\\file", 1, u"C:\\"}, {u"C:\\a.b\\file", 2, u"a"}, {u"C:\\a.b\\file", 4, u"b\\file"},
      {u"/home/u/x.qlt", 1, u"/home/u/"}, {u"/home/u/x.qlt", 2, u"x"}, {u"A:x.qlt", 1, u"A:"},
  };
  for (const auto& c : cases) {
    QString output = QStringLiteral("unchanged");
    EXPECT_EQ(SplitPath(QStringView(c.path), output, static_cast<int16_t>(c.mode)), 0);
    EXPECT_EQ(output, QString::fromUtf16(c.output)) << QString::fromUtf16(c.path).toStdString() << " " << c.mode;
  }
  for (int mode : {0, 5, 8, -1}) {
    QString output = QStringLiteral("unchanged");
    EXPECT_EQ(SplitPath(u"C:\\x.qlt", output, static_cast<int16_t>(mode)), -1);
    EXPECT_EQ(output, QStringLiteral("unchanged"));
  }
}

TEST(PathParts, StripBackslashRemovesOneTrailingSeparator) {
  EXPECT_EQ(StripBackslash(u"C:\\"), QStringLiteral("C:"));
  EXPECT_EQ(StripBackslash(u"C:\\a\\\\"), QStringLiteral("C:\\a\\"));
  EXPECT_EQ(StripBackslash(u"C:\\a"), QStringLiteral("C:\\a"));
  EXPECT_EQ(StripBackslash(u""), QString());
}

TEST(PathParts, SpecialFoldersByDisplayName) {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  EXPECT_EQ(GetSpecialFolderName(QStringLiteral("ﾏｲ ﾄﾞｷｭﾒﾝﾄ")), documents);
  EXPECT_EQ(GetSpecialFolderName(QStringLiteral("My Documents")), documents);
  EXPECT_EQ(GetSpecialFolderName(QStringLiteral("ﾃﾞｽｸﾄｯﾌﾟ")), desktop);
  EXPECT_EQ(GetSpecialFolderName(QStringLiteral("Desktop")), desktop);
  EXPECT_EQ(GetSpecialFolderName(QStringLiteral("desktop")), QStringLiteral("desktop"));
  EXPECT_EQ(GetSpecialFolderPath(99), QString());
}

}  // namespace
}  // namespace qlt
