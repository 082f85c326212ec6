// The editor's own dialogs on a real X server (Xvfb), in Japanese and English, at 100 % and
// 150 %: the open box with the preview of a document, the save box, the options, the About box,
// the file information, the question at the end and the standard open and save boxes. The
// screenshots stay in the build folder (tests/editor/shell_dialogs/screenshots).

#include <QSet>
#include <QString>
#include <gtest/gtest.h>

#include "tests/support/dialog_shot_checks.h"
#include "tests/support/required_tools.h"
#include "tests/support/shot_program.h"

namespace qlt::test {
namespace {

using namespace Qt::StringLiterals;

TEST(ShellDialogsScreenshotTest, DialogsFitTheScreenInOneLanguageAtEachScaleWithThePreviewOfADocument) {
  QUILLET_REQUIRE_TOOL(MissingPrograms({u"Xvfb"_s}));
  const QString folder = QStringLiteral(SHELL_DIALOGS_SCREENSHOTS);
  ASSERT_TRUE(RunShotProgramAtEveryScale(QStringLiteral(SHELL_DIALOGS_SHOT), folder));
  struct Shot {
    const char* window;
    const char* state;
    QSet<QString> hidden;       // controls hidden by design
    bool ownControls;           // false: the toolkit's box, whose inner controls are its own
    QSet<QString> sameInBoth;   // English texts the design gives for both languages
  };
  // The About box's legal notices are shown as the program's version information holds them;
  // the file information is captioned in English in both languages.
  const QString notices = u"Quillet is a registered trademark of ORVANE KASTEL.\nCopyright (C) ORVANE KASTEL. All rights reserved."_s;
  const Shot shots[] = {
      {"dlgRead", "", {}, true, {}},
      {"dlgWrite", "", {}, true, {}},
      {"frmOption", "", {}, true, {}},
      {"frmAbout", "", {}, true, {notices}},
      {"dlgFileVer", "", {u"cmdUpdate"_s}, true, {u"FileVersion"_s, u"File Version"_s, u"File Size"_s, u"File Update"_s}},
      {"MsgBox", "119", {}, false, {}},
      {"dlgFileOpen", "", {}, false, {}},
      {"dlgFileSave", "", {}, false, {}},
  };
  // The folders and files of the machine, the document's comment.
  const QSet<QString> data{u"FolderTreeview1"_s, u"List1"_s,    u"lblComment"_s, u"txtComment"_s,
                           u"lookInCombo"_s,     u"sidebar"_s,  u"treeView"_s,   u"listView"_s,
                           u"fileNameEdit"_s,    u"fileTypeCombo"_s};
  for (const ShotScale& scale : kShotScales) {
    for (const char* language : {"ja", "en"}) {
      for (const Shot& shot : shots) {
        const QString stem = ShotFile(folder, QLatin1String(shot.window), language, scale.tag, QLatin1String(shot.state));
        const DialogShot taken = CheckShotWindow(stem, language, data, shot.sameInBoth);
        ASSERT_FALSE(taken.image.isNull()) << stem.toStdString();
        SCOPED_TRACE(stem.toStdString());
        if (shot.ownControls) CheckShotControls(taken, shot.hidden);
      }
      // The preview shows the sample's label: more than the white of an empty box.
      const DialogShot open = ReadDialogShot(ShotFile(folder, u"dlgRead"_s, language, scale.tag));
      const QRect preview = open.controls.value(u"Picture1"_s).rect;
      EXPECT_TRUE(HasInk(open.image, preview.adjusted(2, 2, -2, -2)));
    }
  }
}

}  // namespace
}  // namespace qlt::test
