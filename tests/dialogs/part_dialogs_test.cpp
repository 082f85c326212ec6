// The editor's entry to the part dialogs: each part opens in the dialog of its kind and face,
// the dialog runs modally through the runner, and a face that cannot be set up is not shown.

#include <QLineEdit>
#include <QTemporaryDir>
#include <functional>

#include "dialogs/modal_runner.h"
#include "dialogs/part_dialogs.h"
#include "dialogs/text_dialog.h"
#include "tests/dialogs/dialog_fixture.h"

namespace qlt::test {
namespace {

using PartDialogsTest = DialogFixture;

TEST_F(PartDialogsTest, PartsOpenInTheDialogOfTheirKindAndFace) {
  ScriptedRunner<TextPartDialog> runner([](TextPartDialog& text) {
    text.txtData->setText(QStringLiteral("NEW"));
    text.okClicked();
  });
  std::vector<int16_t> faces;
  const auto recordFace = [&faces](TextPartDialog& text) { faces.push_back(text.iGaiji()); };
  EXPECT_TRUE(StartNewPartsDisp(window, PartKind::kText, TextFace::kPlain));
  EXPECT_EQ(doc.part(0).sLine[0], QStringLiteral("NEW"));

  test::EditPart(doc, 0, [](PartsRec& part) { part.iDotFont = 1; });
  runner.script = recordFace;
  EXPECT_TRUE(StartPartsDisp(window, 0));
  EXPECT_EQ(faces, (std::vector<int16_t>{TextFace::kDotFont}));
  EXPECT_FALSE(StartPartsDisp(window, 1)) << "no part there";
  EXPECT_FALSE(StartNewPartsDisp(window, PartKind::kLine)) << "lines are drawn on the canvas";
  EXPECT_EQ(runner.shown.size(), 2U);
}

TEST_F(PartDialogsTest, AssistFaceWithoutItsTableIsNotShown) {
  QTemporaryDir empty;
  const QByteArray resources = qgetenv("QUILLET_RESOURCES");
  qputenv("QUILLET_RESOURCES", empty.path().toLocal8Bit());
  ScriptedRunner<> runner;
  StartNewPartsDisp(window, PartKind::kText, TextFace::kGs1Assist);
  if (resources.isEmpty()) {
    qunsetenv("QUILLET_RESOURCES");
  } else {
    qputenv("QUILLET_RESOURCES", resources);
  }
  EXPECT_TRUE(runner.shown.empty());
  EXPECT_EQ(messages.numbers(), std::vector<int>{51});
}

}  // namespace
}  // namespace qlt::test
