// The name prompt for pasted variable parts: the clipboard part's name offered, empty and used
// names refused, the byte limit, and Cancel.

#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "dialogs/modal_runner.h"
#include "dialogs/variable_name_prompt.h"
#include "tests/dialogs/dialog_fixture.h"

namespace qlt::test {
namespace {

using namespace Qt::StringLiterals;

// Checks the prompt that names a pasted variable part. The fixture's document already holds a text
// part named USED, and each test loads the prompt with a clipboard part named PASTED. A test then
// types a name and checks the messages raised and the name the prompt keeps in NewName.
class VariableNamePromptTest : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    AppendPart(doc, MakePart(PartKind::kText, u"USED"_s));
  }
  // The clipboard's part being pasted.
  const PartsRec pasted = MakePart(PartKind::kText, u"PASTED"_s);
};

TEST_F(VariableNamePromptTest, NamesAcceptedAndRefused) {
  struct Case {
    const char* name;
    QString typed;
    std::vector<int> messages;
    QString accepted;
  };
  // Each case lists the message numbers expected and the name kept; an empty accepted name means
  // the prompt refused. The check against USED is case-sensitive, so "used" passes. The last name
  // is cut before the character that would pass the byte limit, so only whole characters are kept.
  const Case cases[] = {
      {"blanks only", u"   "_s, {101}, {}},
      {"a name in use", u"USED"_s, {105}, {}},
      {"the same name in another case", u"used"_s, {}, u"used"_s},
      {"surrounding blanks go", u"  NEW  "_s, {}, u"NEW"_s},
      {"18 bytes keep whole characters", u"ABCDEFGHIJKLMNOPあ"_s, {}, u"ABCDEFGHIJKLMNOP"_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The message log belongs to the fixture and outlives each case, so it is cleared first; a
    // fresh prompt per case keeps NewName from carrying over.
    messages.shown.clear();
    VariableNamePrompt prompt;
    prompt.Load(doc, pasted);
    // Load must offer the clipboard part's name before anything is typed.
    EXPECT_EQ(prompt.txtComment->text(), u"PASTED"_s);
    prompt.txtComment->setText(c.typed);
    // okClicked is called directly, so the checks run without a modal loop.
    prompt.okClicked();
    EXPECT_EQ(messages.numbers(), c.messages);
    EXPECT_EQ(prompt.NewName, c.accepted);
  }
}

TEST_F(VariableNamePromptTest, ByteLimitAndCancel) {
  VariableNamePrompt prompt;
  prompt.Load(doc, pasted);
  prompt.txtComment->setText(u"ABCDEFGHIJKLMNO"_s);
  prompt.txtComment->setCursorPosition(15);
  // Typed as keys, so the field's byte limit applies: after 15 letters the multi-byte character is
  // refused, while P still fits, giving 16 letters.
  Type(prompt.txtComment, u"あP"_s);
  EXPECT_EQ(prompt.txtComment->text(), u"ABCDEFGHIJKLMNOP"_s);

  // While the runner lives, the prompt that StartVariableNamePrompt shows has its Cancel clicked;
  // the call then returns -1 and empties the name it was given, even though it held "x".
  const ScriptedRunner<VariableNamePrompt> runner([](VariableNamePrompt& shown) { shown.cmdCancel->click(); });
  QString name = u"x"_s;
  EXPECT_EQ(StartVariableNamePrompt(doc, pasted, name), -1);
  EXPECT_EQ(name, QString());
}

}  // namespace
}  // namespace qlt::test
