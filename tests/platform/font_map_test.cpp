#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>

namespace qlt {
namespace {

// The shipped font map (loaded by the test main) resolves the Windows names documents carry.
TEST(FontMap, WindowsNamesResolveToInstalledFonts) {
  const struct {
    const char16_t* windowsName;
    const char* installed;
  } cases[] = {
      {u"ＭＳ ゴシック", "IPAGothic"},     {u"MS Gothic", "IPAGothic"},
      {u"ＭＳ Ｐゴシック", "IPAPGothic"},  {u"ＭＳ 明朝", "IPAMincho"},
      {u"Arial", "Liberation Sans"},       {u"Times New Roman", "Liberation Serif"},
      {u"Courier New", "Liberation Mono"},
  };
  for (const auto& c : cases) {
    const QFont font(QString::fromUtf16(c.windowsName));
    EXPECT_EQ(QFontInfo(font).family().toStdString(), c.installed) << QString::fromUtf16(c.windowsName).toStdString();
  }
}

}  // namespace
}  // namespace qlt
