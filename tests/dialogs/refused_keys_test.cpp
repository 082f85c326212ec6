// Keys a data box refuses are refused visibly, typed as a user types them: the desktop's beep for
// each, and in the dialog's status bar which characters the chosen type takes, in Japanese or
// English; names and comments refuse what a document cannot keep; the text dialog's data with
// special characters takes control characters as typed.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStatusBar>

#include "core/globals.h"
#include "core/widgets/refused_keys.h"
#include "dialogs/bar2d_dialog.h"
#include "dialogs/barcode_dialog.h"
#include "dialogs/text_dialog.h"
#include "tests/dialogs/barcode_fixture.h"

namespace qlt::test {
namespace {

using namespace Qt::StringLiterals;

int beeps = 0;
void CountBeep() { ++beeps; }

// Each character typed as a key press and release carrying it, as the keyboard sends it.
void Type(QWidget* box, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(box, &release);
  }
}

// A key without a character of its own, with its modifiers.
void Press(QWidget* box, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(box, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers);
  QApplication::sendEvent(box, &release);
}

class RefusedKeysTest : public BarcodeFixture {
 protected:
  void SetUp() override {
    BarcodeFixture::SetUp();
    beeps = 0;
    previous_ = SetRefusedKeyBeep(CountBeep);
  }
  void TearDown() override {
    SetRefusedKeyBeep(previous_);
    BarcodeFixture::TearDown();
  }

 private:
  RefusedKeyBeep previous_ = nullptr;
};

// A URL typed into the 2D code's data with the first character type, "Alphanumeric, Symbol":
// every lower-case letter is refused with a beep and the status bar says what the type takes.
TEST_F(RefusedKeysTest, AUrlTypedWithTheAlphanumericTypeBeepsAndSaysWhatTheTypeTakes) {
  const struct {
    int16_t language;
    const char16_t* told;
  } cases[] = {
      {1, u"\"h\" cannot be typed here: this box takes only 0-9 A-Z space $ % * + - . / :"},
      {0, u"「h」は入力できません。使える文字: 0-9 A-Z 空白 $ % * + - . / :"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    LangFlag = c.language;
    beeps = 0;
    Bar2DPartDialog dialog;
    dialog.Load(doc, -1);
    dialog.show();
    dialog.tabParts->setCurrentIndex(1);  // the data page
    Type(dialog.txtData, u"h"_s);
    EXPECT_EQ(dialog.StatusBar1->currentMessage(), QString::fromUtf16(c.told));
    Type(dialog.txtData, u"ttps://example.com/p/1"_s);
    EXPECT_EQ(dialog.txtData->text(), u"://.//1"_s) << "the refusal itself is as the type asks";
    EXPECT_EQ(beeps, 16) << "one beep for each letter refused";
  }
}

TEST_F(RefusedKeysTest, BarcodeDataAndNamesTellWhatTheyRefuse) {
  LangFlag = 1;
  BarcodePartDialog dialog;
  dialog.Load(doc, -1);
  dialog.show();
  ChooseType(dialog, 3);  // JAN-13
  dialog.tabParts->setCurrentIndex(1);  // the data page
  Type(dialog.txtData, u"49A"_s);
  EXPECT_EQ(dialog.txtData->text(), u"49"_s);
  EXPECT_EQ(dialog.StatusBar1->currentMessage(), u"\"A\" cannot be typed here: this box takes only 0-9"_s);
  EXPECT_EQ(beeps, 1);

  // A name with a character the document's character set (CP932) has no place for.
  Type(dialog.txtComment, u"Café"_s);
  EXPECT_EQ(dialog.txtComment->text(), u"Caf"_s);
  EXPECT_EQ(dialog.StatusBar1->currentMessage(),
            u"\"é\" cannot be kept in a document: its character set has no such character"_s);
  Type(dialog.txtCom, u"品名é"_s);
  EXPECT_EQ(dialog.txtCom->text(), u"品名"_s) << "Japanese is kept, the accent refused";
  EXPECT_EQ(beeps, 3);
}

// With special characters the data box takes Ctrl+A, Escape and Tab as their characters; the
// dialog stays open. In the plain fixed mode Escape still closes the dialog.
TEST_F(RefusedKeysTest, SpecialCharactersTakeControlKeysAsTyped) {
  TextPartDialog dialog;
  ASSERT_TRUE(dialog.Load(doc, -1, 0));
  dialog.show();
  const CloseCounter closes(dialog);
  dialog.optDataInput.choose(4);
  dialog.txtData->clear();
  Type(dialog.txtData, u"A"_s);
  Press(dialog.txtData, Qt::Key_A, Qt::ControlModifier);
  Press(dialog.txtData, Qt::Key_Escape);
  Press(dialog.txtData, Qt::Key_Tab);
  Type(dialog.txtData, u"B"_s);
  EXPECT_EQ(dialog.txtData->text(), u"A\x01\x1b\tB"_s);
  EXPECT_EQ(closes.count, 0) << "Escape went into the data";
  EXPECT_EQ(beeps, 0);

  dialog.optDataInput.choose(0);
  dialog.txtData->clear();
  Type(dialog.txtData, u"AB"_s);
  Press(dialog.txtData, Qt::Key_A, Qt::ControlModifier);
  Type(dialog.txtData, u"C"_s);
  EXPECT_EQ(dialog.txtData->text(), u"C"_s) << "Ctrl+A selects, as everywhere else";
}

TEST(AcceptedCharactersText, ListsRunsThenMarksThenTheWiderClasses) {
  const auto digitsOnly = [](QChar c) { return c.isDigit() && c.unicode() < 0x80; };
  EXPECT_EQ(AcceptedCharactersText(digitsOnly, 1), u"0-9"_s);
  const auto nw7 = [](QChar c) { return (c >= u'0' && c <= u'9') || QStringView(u"-$:/.+").contains(c); };
  EXPECT_EQ(AcceptedCharactersText(nw7, 1), u"0-9 $ + - . / :"_s);
  const auto kanji = [](QChar c) { return c.unicode() > 0xFF && c.unicode() < 0xFF61; };
  EXPECT_EQ(AcceptedCharactersText(kanji, 0), u"全角文字"_s);
  EXPECT_EQ(AcceptedCharactersText([](QChar) { return false; }, 1), QString());
  EXPECT_EQ(RefusedKeyText(u'x', QString(), 1), u"\"x\" cannot be typed here: this box takes no typing"_s);
}

}  // namespace
}  // namespace qlt::test

namespace qlt::test {
namespace {

using namespace Qt::StringLiterals;

// The word why a key was refused for the length counts its characters and bytes in English as
// one and many, and in Japanese alike.
TEST(RefusedKeyTextsTest, LengthLimitsReadAsOneOrMany) {
  const struct {
    int most;
    int language;
    QString characters;
    QString bytes;
  } cases[] = {
      {1, 1, u"This box takes at most 1 character"_s, u"This box takes at most 1 byte (a full-width character counts 2)"_s},
      {16, 1, u"This box takes at most 16 characters"_s,
       u"This box takes at most 16 bytes (a full-width character counts 2)"_s},
      {1, 0, u"この欄には 1 文字まで入力できます"_s, u"この欄には 1 バイトまで入力できます（全角文字は 2 バイト）"_s},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TooLongText(c.most, c.language), c.characters) << c.most << " " << c.language;
    EXPECT_EQ(TooManyBytesText(c.most, c.language), c.bytes) << c.most << " " << c.language;
  }
}

}  // namespace
}  // namespace qlt::test
