#include <gtest/gtest.h>

#include <QStringList>
#include <set>

#include "core/cp932.h"
#include "core/globals.h"
#include "core/messages.h"
#include "tests/support/recording_message_sink.h"

namespace qlt {
namespace {

class MessagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGlobals();
    InitMessages();
  }
  void TearDown() override { ResetGlobals(); }

  // The one box shown by the last call.
  const MessageRequest& lastShown() const { return sink.shown.back(); }

  test::RecordingMessageSink sink;
};

TEST_F(MessagesTest, IconFollowsTheRangeOfTheNumber) {
  struct Case {
    int16_t number;
    MessageIcon icon;
  };
  const Case cases[] = {
      {0, MessageIcon::Stop},           {99, MessageIcon::Stop},
      {100, MessageIcon::Exclamation},  {199, MessageIcon::Exclamation},
      {200, MessageIcon::Information},  {299, MessageIcon::Information},
      {300, MessageIcon::Question},     {399, MessageIcon::Question},
      {400, MessageIcon::None},
  };
  for (const Case& c : cases) {
    ShowMessage(c.number, kButtonsOk);
    ASSERT_FALSE(sink.shown.empty());
    EXPECT_EQ(lastShown().number, c.number);
    EXPECT_EQ(lastShown().icon, c.icon) << c.number;
    EXPECT_EQ(lastShown().caption, QStringLiteral("ORVANE KASTEL  Quillet")) << c.number;
  }
}

TEST_F(MessagesTest, QuestionInEnglishPassesButtonsAndAnswer) {
  LangFlag = 1;
  sink.scriptAnswers({kAnswerCancel, kAnswerOk});
  EXPECT_EQ(ShowMessage(119, kButtonsOkCancel), kAnswerCancel);
  EXPECT_EQ(lastShown().text, QStringLiteral("This will End your Quillet Session."));
  EXPECT_EQ(lastShown().caption, QStringLiteral("ORVANE KASTEL  Quillet"));
  EXPECT_EQ(lastShown().icon, MessageIcon::Exclamation);
  EXPECT_EQ(lastShown().buttons, kButtonsOkCancel);

  EXPECT_EQ(ShowMessage(143, kButtonsOkCancel), kAnswerOk);
  EXPECT_EQ(ShowMessage(100, kButtonsOk), kAnswerOk);
  EXPECT_EQ(lastShown().buttons, kButtonsOk);
}

TEST_F(MessagesTest, SinkThatCannotShowAnswersNone) {
  sink.scriptAnswers({kAnswerNone});
  EXPECT_EQ(ShowMessage(120, kButtonsOkCancel), kAnswerNone);
}

TEST_F(MessagesTest, TextsStandExactly) {
  struct Case {
    int number;
    int language;
    QString text;
  };
  const Case cases[] = {
      {0, 0, QStringLiteral("これ以上オープンできません。")},
      {1, 0, QStringLiteral("プリンタドライバーをインストールして下さい｡")},
      {106, 0, QStringLiteral("現時点ではｼｽﾃﾑ情報を使用できません。")},
      {119, 0, QStringLiteral("終了してよろしいですか。")},
      {119, 1, QStringLiteral("This will End your Quillet Session.")},
      {104, 1, QStringLiteral("Select the link sauce.")},
      {115, 1,
       QStringLiteral("The font designated in the file is not stored in the personal computer.  "
                      "The default value is set as the font.")},
      {139, 1, QStringLiteral("The printer driver is off-line. ")},
      {140, 1, QStringLiteral("The print job more than setting it on page setting screen is registered. ")},
      {142, 1,
       QStringLiteral("The printer driver that has been selected is not a driver of VEXA PRINTER QV or "
                      "Q450(ORVANEVer.). ")},
      {141, 0, QStringLiteral("プリンタドライバにVEXA PRINTER RXまたはQ-450以外のドライバが選択されています。")},
      {3, 1, QStringLiteral("File can not be found.")},
      {118, 1, QStringLiteral("File can not be found.")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MessageText(c.language, c.number), c.text) << c.number << "/" << c.language;
    // The table's own layout: the language runs fastest.
    EXPECT_EQ(MessageTexts[static_cast<std::size_t>(c.number * 2 + c.language)], c.text) << c.number;
  }
}

TEST_F(MessagesTest, LinkJoinHelpIsSevenLinesJoinedByCrLf) {
  const QStringList japanese = MessageText(0, 201).split(QStringLiteral("\r\n"));
  const QStringList english = MessageText(1, 201).split(QStringLiteral("\r\n"));
  ASSERT_EQ(japanese.size(), 7);
  ASSERT_EQ(english.size(), 7);
  EXPECT_EQ(japanese.front(), QStringLiteral("DAV128Edozuvでアプリケーション識別子（AI）毎に、"));
  EXPECT_EQ(japanese.back(), QStringLiteral("必要な区切りデータ（FNC1）は、キレット側で自動的に付加します。"));
  EXPECT_EQ(english.front(), QStringLiteral("Please register data (link sauce)for every AI by DAV128Edozuv."));
  EXPECT_EQ(english[2], QStringLiteral("The registered data is connected (combination of link sauce) "));
  EXPECT_EQ(english.back(),
            QStringLiteral("with the variable length data of AI is automatically added by the Quillet side."));
  for (const QString& line : japanese + english) {
    EXPECT_FALSE(line.isEmpty());
    EXPECT_FALSE(line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n'))) << line.toStdString();
  }
}

TEST_F(MessagesTest, SaveErrorHasATextInBothLanguages) {
  EXPECT_EQ(MessageText(0, 53), QStringLiteral("ファイルの保存中にエラーが発生しました｡"));
  EXPECT_FALSE(MessageText(1, 53).trimmed().isEmpty());
  EXPECT_NE(MessageText(1, 53), MessageText(0, 53));
}

TEST_F(MessagesTest, EveryNumberInUseHasTextsAndNoOtherDoes) {
  InitMessages();  // a second call must give the same table
  std::set<int> inUse = {201};
  for (int n = 0; n <= 5; ++n) inUse.insert(n);
  for (int n = 50; n <= 53; ++n) inUse.insert(n);
  inUse.insert(59);
  for (int n = 100; n <= 120; ++n) inUse.insert(n);
  for (int n = 122; n <= 143; ++n) inUse.insert(n);
  for (int number = 0; number <= kLastMessageNumber; ++number) {
    for (int language = 0; language < 2; ++language) {
      const QString text = MessageText(language, number);
      if (inUse.count(number) != 0) {
        EXPECT_FALSE(text.isEmpty()) << number << "/" << language;
        EXPECT_TRUE(IsCp932Text(text)) << number << "/" << language;
      } else {
        EXPECT_TRUE(text.isEmpty()) << number << "/" << language;
      }
    }
  }
  EXPECT_TRUE(MessageText(1, 121).isEmpty());
}

TEST_F(MessagesTest, NumberWithoutTextShowsAnEmptyBoxWithItsIcon) {
  EXPECT_EQ(ShowMessage(60, kButtonsOk), kAnswerOk);
  EXPECT_EQ(lastShown().number, 60);
  EXPECT_TRUE(lastShown().text.isEmpty());
  EXPECT_EQ(lastShown().icon, MessageIcon::Stop);
  EXPECT_EQ(lastShown().caption, QStringLiteral("ORVANE KASTEL  Quillet"));
}

TEST_F(MessagesTest, LanguageChangeTakesEffectWithTheNextMessage) {
  ShowMessage(119, kButtonsOkCancel);
  EXPECT_EQ(lastShown().text, QStringLiteral("終了してよろしいですか。"));
  LangFlag = 1;
  ShowMessage(119, kButtonsOkCancel);
  EXPECT_EQ(lastShown().text, QStringLiteral("This will End your Quillet Session."));
  LangFlag = 0;
  ShowMessage(119, kButtonsOkCancel);
  EXPECT_EQ(lastShown().text, QStringLiteral("終了してよろしいですか。"));
}

TEST_F(MessagesTest, NumberOrLanguageOutsideTheTableShowsAnEmptyBox) {
  struct Case {
    int16_t language;
    int16_t number;
    MessageIcon icon;
  };
  const Case cases[] = {
      {0, -1, MessageIcon::Stop},   {1, 401, MessageIcon::None},        {0, 32767, MessageIcon::None},
      {0, -32768, MessageIcon::Stop}, {2, 119, MessageIcon::Exclamation}, {-1, 0, MessageIcon::Stop},
  };
  for (const Case& c : cases) {
    LangFlag = c.language;
    sink.scriptAnswers({kAnswerCancel});
    EXPECT_EQ(ShowMessage(c.number, kButtonsOkCancel), kAnswerCancel);
    EXPECT_EQ(lastShown().number, c.number);
    EXPECT_TRUE(lastShown().text.isEmpty()) << c.language << "/" << c.number;
    EXPECT_EQ(lastShown().icon, c.icon) << c.language << "/" << c.number;
  }
}

}  // namespace
}  // namespace qlt
