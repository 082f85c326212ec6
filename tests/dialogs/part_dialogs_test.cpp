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

// Runs each dialog through a script instead of showing it; records what it was given.
class ScriptedRunner : public ModalRunner {
 public:
  ScriptedRunner() : previous_(SetModalRunner(this)) {}
  ~ScriptedRunner() override { SetModalRunner(previous_); }
  ScriptedRunner(const ScriptedRunner&) = delete;
  ScriptedRunner& operator=(const ScriptedRunner&) = delete;

  int run(QDialog& dialog) override {
    shown.push_back(dialog.objectName());
    if (auto* text = dynamic_cast<TextPartDialog*>(&dialog)) faces.push_back(text->iGaiji());
    if (script) script(dialog);
    return dialog.result();
  }
  std::function<void(QDialog&)> script;
  std::vector<QString> shown;
  std::vector<int16_t> faces;

 private:
  ModalRunner* previous_;
};

using PartDialogsTest = DialogFixture;

TEST_F(PartDialogsTest, PartsOpenInTheDialogOfTheirKindAndFace) {
  ScriptedRunner runner;
  runner.script = [](QDialog& dialog) {
    auto& text = dynamic_cast<TextPartDialog&>(dialog);
    text.txtData->setText(QStringLiteral("NEW"));
    text.okClicked();
  };
  EXPECT_TRUE(StartNewPartsDisp(PartKind::kText, TextFace::kPlain));
  EXPECT_EQ(Parts(DocNo, 0).sLine[0], QStringLiteral("NEW"));

  Parts(DocNo, 0).iDotFont = 1;
  runner.script = {};
  EXPECT_TRUE(StartPartsDisp(0));
  EXPECT_EQ(runner.faces, (std::vector<int16_t>{TextFace::kPlain, TextFace::kDotFont}));
  EXPECT_FALSE(StartPartsDisp(1)) << "no part there";
  EXPECT_FALSE(StartNewPartsDisp(PartKind::kImage));
  EXPECT_EQ(runner.shown.size(), 2U);
}

TEST_F(PartDialogsTest, AssistFaceWithoutItsTableIsNotShown) {
  QTemporaryDir empty;
  const QByteArray resources = qgetenv("QUILLET_RESOURCES");
  qputenv("QUILLET_RESOURCES", empty.path().toLocal8Bit());
  ScriptedRunner runner;
  StartNewPartsDisp(PartKind::kText, TextFace::kGs1Assist);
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
