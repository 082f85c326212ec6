// The name a file with an extension is written under: as typed when it has the extension in any
// case; else the file its folder holds with the extension in another case; else the extension
// added in lower case. Only the extension's case may differ from what was typed.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/file_name_extension.h"

namespace qlt {
namespace {

TEST(FileNameExtensionTest, ANameIsCompletedByTheFileItsFolderHoldsElseInLowerCase) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  for (const char* name : {"upper.QLT", "mixed.Qlt", "both.QLT", "both.qlt", "upper.QLT.bak", "Case.QLT"}) {
    QFile file(folder.filePath(QLatin1String(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("dir.QLT")));
  const struct {
    const char* typed;
    const char* written;
  } cases[] = {
      {"0: new", "new.qlt"},
      {"1: new.qlt", "new.qlt"},
      {"2: new.QLT", "new.QLT"},
      {"3: upper", "upper.QLT"},
      {"4: mixed", "mixed.Qlt"},
      {"5: both", "both.qlt"},
      {"6: UPPER", "UPPER.qlt"},
      {"7: case", "case.qlt"},
      {"8: upper.v2", "upper.v2.qlt"},
      {"9: .qlt", ".qlt"},
      {"10: dir", "dir.qlt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const QString typed = folder.filePath(QString::fromLatin1(c.typed).section(QStringLiteral(": "), 1));
    EXPECT_EQ(CompletedFileName(typed, u"qlt"), folder.filePath(QLatin1String(c.written)));
  }
}

TEST(FileNameExtensionTest, TheExtensionIsRecognisedInAnyCaseAfterAPoint) {
  const struct {
    const char* path;
    bool has;
  } cases[] = {{"/a/b.qlt", true}, {"/a/b.QLT", true}, {"/a/b.qLt", true}, {"/a/bqlt", false},
               {"/a/b.qlt.bak", false}, {"/a/.qlt", true}, {"qlt", false}, {"", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(HasExtension(QString::fromLatin1(c.path), u"qlt"), c.has) << c.path;
  }
}

}  // namespace
}  // namespace qlt
