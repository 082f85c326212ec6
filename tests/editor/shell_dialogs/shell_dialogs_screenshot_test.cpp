// The editor's own dialogs on a real X server (Xvfb), in Japanese and English: the open box
// with the preview of a document, the save box, the options, the About box and the file
// information. The screenshots stay in the build folder (tests/editor/shell_dialogs/screenshots).

#include <QSet>
#include <QString>
#include <gtest/gtest.h>

#include "tests/support/dialog_shot_checks.h"
#include "tests/support/required_tools.h"
#include "tests/support/shot_program.h"
#include "tests/support/xvfb_server.h"

namespace qlt::test {
namespace {

using namespace Qt::StringLiterals;

TEST(ShellDialogsScreenshotTest, DialogsDrawnInBothLanguagesWithThePreviewOfADocument) {
  XvfbServer server;
  QUILLET_REQUIRE_TOOL(server.problem());
  const QString folder = QStringLiteral(SHELL_DIALOGS_SCREENSHOTS);
  ASSERT_TRUE(RunShotProgram(QStringLiteral(SHELL_DIALOGS_SHOT), server.display(), folder));
  struct Shot {
    const char* name;
    QSet<QString> hidden;
  };
  const Shot shots[] = {{"open", {}}, {"save", {}}, {"options", {}}, {"about", {}}, {"file_info", {u"cmdUpdate"_s}}};
  for (const char* language : {"ja", "en"}) {
    for (const Shot& shot : shots) {
      const QString stem = folder + u'/' + QString::fromLatin1(shot.name) + u'_' + QString::fromLatin1(language);
      SCOPED_TRACE(stem.toStdString());
      const DialogShot taken = ReadDialogShot(stem);
      ASSERT_FALSE(taken.image.isNull());
      CheckShotControls(taken, shot.hidden);
    }
    // The preview shows the sample's label: more than the white of an empty box.
    const DialogShot open = ReadDialogShot(folder + u"/open_"_s + QString::fromLatin1(language));
    const QRect preview = open.controls.value(u"Picture1"_s).rect;
    EXPECT_TRUE(HasInk(open.image, preview.adjusted(2, 2, -2, -2)));
  }
}

}  // namespace
}  // namespace qlt::test
