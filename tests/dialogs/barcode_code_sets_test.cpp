// The barcode dialog's data box as a user types into it, key by key: each Code 128 code set takes
// its symbology table's whole character set and the escapes it can carry, and the part made reads
// back as typed; a character of no set the box is in is refused with a beep and a word why; a key
// past the longest data says how long that is; GS1-128 data is checked at OK naming the
// application identifier, and so are JAN numbers typed whole.

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QStatusBar>
#include <QTabWidget>

#include "content/barcode_image.h"
#include "core/globals.h"
#include "core/widgets/refused_keys.h"
#include "dialogs/barcode_dialog.h"
#include "tests/dialogs/barcode_fixture.h"
#include "tests/support/barcode_decoders.h"

namespace qlt::test {
namespace {

using namespace Qt::StringLiterals;

int beeps = 0;
void CountBeep() { ++beeps; }

class BarcodeCodeSetsTest : public BarcodeFixture {
 protected:
  void SetUp() override {
    BarcodeFixture::SetUp();
    UseLanguage(1);
    beeps = 0;
    previous_ = SetRefusedKeyBeep(CountBeep);
  }
  void TearDown() override {
    SetRefusedKeyBeep(previous_);
    BarcodeFixture::TearDown();
  }

  // The dialog for a new part of the type, shown on its data page.
  void Open(BarcodePartDialog& dialog, int16_t type, int16_t codeSet = -1) {
    dialog.Load(doc, -1);
    dialog.show();
    ChooseType(dialog, type);
    if (codeSet >= 0) dialog.cmbCode->setCurrentIndex(codeSet);
    dialog.tabParts->setCurrentIndex(1);
  }

 private:
  RefusedKeyBeep previous_ = nullptr;
};

// Part n's symbol printed with an inch of white round it, read by ZXing-C++.
std::optional<DecodedSymbol> ReadPart(const Document& doc, int16_t n) {
  const PartsRec& part = doc.part(n);
  const QImage symbol = MakeBarcodePicture(part, part.sBarData, 300);
  if (symbol.isNull()) return std::nullopt;
  QImage page(symbol.size() + QSize(600, 600), QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter(&page).drawImage(300, 300, symbol);
  return ReadWithZxing(page);
}

TEST_F(BarcodeCodeSetsTest, EachCodeSetTakesItsWholeTableKeyByKeyAndPrintsIt) {
  struct Case {
    const char* name;
    int16_t set;
    QString typed;    // key by key, escapes as they are typed
    QString decoded;  // as ZXing-C++ reads the part printed
  };
  // The box holds 50 bytes, the stored field: each table is typed in parts.
  const Case cases[] = {
      {"code set A: codes 32 to 64 and control characters", 0, u" !\"#$%&'()*+,-./0123456789:;<=>?@@@<CR>@<NUL>"_s,
       u" !\"#$%&'()*+,-./0123456789:;<=>?@\r"_s + QChar(0)},
      {"code set A: codes 65 to 95", 0, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_@<HT>"_s,
       u"ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_\t"_s},
      {"code set B: codes 32 to 64 and a shift", 1, u" !\"#$%&'()*+,-./0123456789:;<=>?@@@<SHIFT>@<CR>"_s,
       u" !\"#$%&'()*+,-./0123456789:;<=>?@\r"_s},
      {"code set B: codes 65 to 95", 1, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"_s, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"_s},
      {"code set B: codes 96 to 127", 1, u"`abcdefghijklmnopqrstuvwxyz{|}~@<DEL>"_s,
       u"`abcdefghijklmnopqrstuvwxyz{|}~\x7F"_s},
      // FNC2 and FNC3 are no characters to a reader; FNC4 makes the next one 128 codes higher.
      {"code set B: FNC2 to FNC4", 1, u"ab@<FNC2>cd@<FNC3>ef@<FNC4>A"_s, u"abcdef\u00C1"_s},
      {"code set C: digit pairs and FNC1, and a change of set", 2, u"0123456789@<FNC1>9876@<B>Ab"_s,
       u"0123456789\x1D" "9876Ab"_s},
  };
  int16_t n = 0;  // each case makes the next part
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messages.shown.clear();
    beeps = 0;
    BarcodePartDialog dialog;
    Open(dialog, BarType::kCode128, c.set);
    Type(dialog.txtData, c.typed);
    EXPECT_EQ(dialog.txtData->text(), c.typed) << "every key taken";
    EXPECT_EQ(beeps, 0);
    dialog.okClicked();
    ASSERT_TRUE(messages.shown.empty()) << messages.shown[0].text.toStdString();
    ASSERT_EQ(doc.part(n).iKind, PartKind::kBarcode);
    const std::optional<DecodedSymbol> read = ReadPart(doc, n++);
    ASSERT_TRUE(read.has_value()) << "ZXing-C++ found nothing";
    EXPECT_EQ(read->format, u"Code128"_s);
    EXPECT_EQ(read->text, c.decoded);
  }
}

TEST_F(BarcodeCodeSetsTest, ACharacterOfNoSetTheBoxIsInIsRefusedWithABeepAndWhy) {
  struct Case {
    const char* name;
    int16_t set;
    QString before;  // typed first, and taken
    QChar refused;
    QString told;
  };
  const Case cases[] = {
      {"a small letter in code set A", 0, u"AB"_s, u'a',
       u"\"a\" cannot be typed here: this box takes only 0-9 A-Z space ! \" # $ % & ' ( ) * + , - . / : ; < = > ? @ [ \\ ] ^ _"_s},
      {"a brace in code set A", 0, u"AB"_s, u'{', {}},
      {"a letter after a change to set A", 1, u"ab@<A>"_s, u'c', {}},
      {"half-width katakana in code set B", 1, u"ab"_s, u'ｱ',
       u"\"ｱ\" cannot be typed here: this box takes only 0-9 A-Z a-z space ! \" # $ % & ' ( ) * + , - . / : ; < = > ? @ [ \\ ] ^ _ ` { | } ~"_s},
      {"a letter among the digits of code set C", 2, u"12"_s, u'A',
       u"\"A\" cannot be typed here: this box takes only 0-9 @"_s},
      {"a letter of no escape of code set C", 2, u"12@<"_s, u'D',
       u"\"D\" cannot be typed here: this box takes only 0-9 A-C F M @"_s},
      {"a mark in code set C", 2, u"12"_s, u'-', {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    beeps = 0;
    BarcodePartDialog dialog;
    Open(dialog, BarType::kCode128, c.set);
    Type(dialog.txtData, c.before);
    ASSERT_EQ(dialog.txtData->text(), c.before);
    ASSERT_EQ(beeps, 0);
    Type(dialog.txtData, QString(c.refused));
    EXPECT_EQ(dialog.txtData->text(), c.before) << "the key is refused";
    EXPECT_EQ(beeps, 1);
    const QString told = dialog.StatusBar1->currentMessage();
    EXPECT_TRUE(told.startsWith(u'"' + QString(c.refused) + u"\" cannot be typed here"_s)) << told.toStdString();
    if (!c.told.isEmpty()) {
      EXPECT_EQ(told, c.told);
    }
  }
}

TEST_F(BarcodeCodeSetsTest, AKeyPastTheLongestDataSaysHowLongThatIs) {
  BarcodePartDialog dialog;
  Open(dialog, BarType::kJan13);
  Type(dialog.txtData, u"49012345678941"_s);
  EXPECT_EQ(dialog.txtData->text(), u"4901234567894"_s) << "the whole number with its check digit";
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(dialog.StatusBar1->currentMessage(), u"This box takes at most 13 characters"_s);
  dialog.okClicked();
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(doc.part(0).sBarData, u"4901234567894"_s);
}

TEST_F(BarcodeCodeSetsTest, NumbersTypedWholeAreCheckedAtOkNamingTheRightDigit) {
  struct Case {
    int16_t type;
    QString typed;
    QString told;  // the second line of message 122; empty: taken
  };
  const Case cases[] = {
      {BarType::kJan13, u"4901234567894"_s, {}},
      {BarType::kJan13, u"4901234567895"_s, u"the check digit should be 4, not 5"_s},
      {BarType::kJan8, u"49012347"_s, {}},
      {BarType::kUpcA, u"012345678905"_s, {}},
      {BarType::kUpcA, u"012345678901"_s, u"the check digit should be 5, not 1"_s},
      {BarType::kJan13AddOn2, u"490123456789412"_s, {}},
      {BarType::kUpcE, u"210507"_s, u"210507 is not the UPC-E form of its number (UPC-A 02105000007): write 210574"_s},
      {BarType::kUpcE, u"11234562"_s, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    messages.shown.clear();
    BarcodePartDialog dialog;
    Open(dialog, c.type);
    Type(dialog.txtData, c.typed);
    ASSERT_EQ(dialog.txtData->text(), c.typed);
    dialog.okClicked();
    if (c.told.isEmpty()) {
      EXPECT_TRUE(messages.shown.empty());
      continue;
    }
    ASSERT_EQ(messages.numbers(), std::vector<int>{122});
    EXPECT_EQ(messages.shown[0].text, u"The print data are not correct.\n"_s + c.told);
  }
}

TEST_F(BarcodeCodeSetsTest, Gs1ElementStringsAreCheckedAtOkNamingTheIdentifier) {
  struct Case {
    QString typed;
    QString told;  // the second line of message 122; empty: taken
    QString warned = {};  // the warning shown before it is taken; empty: none
  };
  const Case cases[] = {
      // A batch with no item on the label is warned of and taken; once a part taken below carries
      // a GTIN, the label pairs it.
      {u"10ABC@<FNC1>17251231"_s, {},
       u"GS1 pairing (judged over all the symbols of the label): this part: (10) needs (01) or (02) or (03) or "
       u"(8006) or (8026) beside it. The data is kept and prints as it is"_s},
      {u"0104912345678904" "10ABC123"_s, {}},
      {u"0104912345678904" "10ABC@<FNC1>17251231"_s, {}},
      {u"10ABC@<FNC1>17251231"_s, {}},
      {u"0104912345678905"_s, u"(01): the check digit should be 4, not 5"_s},
      {u"23ABC"_s, u"(23A) is not a GS1 application identifier"_s},
      {u"00" "34012345123456789"_s, u"(00) takes 18 digits; 17 given"_s},
      {u"01" "049123456789"_s, u"(01) takes 14 digits; 12 given"_s},
      {u"10" "ABCDEFGHIJKLMNOPQRSTU"_s, u"(10) takes at most 20 characters; 21 given"_s},
      {u"17252501"_s, u"(17): 252501 is not a date (YYMMDD)"_s},
      {u"10AB#C"_s, u"(10): \"#\" is not a character GS1 data can hold"_s},
      {u"MAIL@CO.JP"_s, u"the \"@\" at character 5 starts no escape: a literal \"@\" is written \"@@\""_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    messages.shown.clear();
    BarcodePartDialog dialog;
    Open(dialog, BarType::kEan128, CodeSet::kAuto);
    dialog.txtData->setText(c.typed);
    dialog.okClicked();
    if (!c.warned.isEmpty()) {
      ASSERT_EQ(messages.shown.size(), 1u);
      EXPECT_EQ(messages.shown[0].number, -1);
      EXPECT_EQ(messages.shown[0].text, c.warned) << "a warning, not message 122";
      continue;
    }
    if (c.told.isEmpty()) {
      EXPECT_TRUE(messages.shown.empty()) << messages.shown[0].text.toStdString();
      continue;
    }
    ASSERT_EQ(messages.numbers(), std::vector<int>{122});
    EXPECT_EQ(messages.shown[0].text, u"The print data are not correct.\n"_s + c.told);
    EXPECT_EQ(dialog.tabParts->currentIndex(), 1) << "the data box is shown";
  }
}

}  // namespace
}  // namespace qlt::test
