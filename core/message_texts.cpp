#include "core/messages.h"

#include <QStringList>
#include <span>

namespace qlt {

namespace {

struct MessageEntry {
  int number;
  const char16_t* japanese;
  const char16_t* english;
};

// The texts stand exactly as users and manuals know them: half-width katakana, the English
// wording and the trailing blanks are kept as they were shipped.
constexpr MessageEntry kMessages[] = {
    {0, u"これ以上オープンできません。",
     u"You can not open any more files."},
    {1, u"プリンタドライバーをインストールして下さい｡",
     u"Install the printer driver."},
    {2, u"これ以上パーツを登録できません｡",
     u"You can not store any more Images."},
    {3, u"ファイルが見つかりません。",
     u"File can not be found."},
    {4, u"正常に使用できるプリンタドライバが存在しません。",
     u"The printer driver which can be used normally does not exist."},
    {5, u"RSSエンコードエラー。",
     u"RSS Encoding Error."},
    {50, u"ファイルをオープンできません。",
     u"The file can not be opened."},
    {51, u"ファイルを読み込めません。",
     u"The file can not be read."},
    {52, u"キレットのファイルではありません。",
     u"This file is not intended for the Quillet."},
    {53, u"ファイルの保存中にエラーが発生しました｡",
     u"An error occurred while saving the file."},
    {59, u"ヘルプのページを開けません。",
     u"The help page can not be opened."},
    {100, u"印字データを入力してください。",
     u"Input the print data."},
    {101, u"変数名を入力してください。",
     u"Input the field name."},
    {102, u"パーツが登録されていません。",
     u"The Image is not stored."},
    {103, u"連番にする文字が不正です。",
     u"Input correct Counter Characters."},
    {104, u"リンクソースを選択してください。",
     u"Select the link sauce."},
    {105, u"変数名が重複しています。",
     u"The same field name already exists."},
    {106, u"現時点ではｼｽﾃﾑ情報を使用できません。",
     u"You can not utilize the system information now."},
    {107, u"リンクソースに不正な文字列が含まれています。",
     u"The wrong characters are included in the link sauce."},
    {108, u"Twainソースが選択できません。",
     u"Twain sauce can not be selected."},
    {109, u"イメージの取り込みに失敗しました。",
     u"The image can not be captured."},
    {110, u"入力されたデータバイト数が大きすぎます。",
     u"The inputted data have too many bytes."},
    {111, u"リンクソースを解除すると関連付けされているディスティネーションパーツは削除されます。削除してもよろしいですか？",
     u"When link source setting is cleared, the linked destination images are deleted. Are you sure?"},
    {112, u"リンクソース名を変更すると関連付けされているディスティネーションパーツは削除されます。削除してもよろしいですか？",
     u"When link source name setting is changed, the linked destination images are deleted. Are you sure?"},
    {113, u"ファイル名を入力してください。",
     u"Input the file name."},
    {114, u"用紙が存在しません。用紙を初期値に設定します。",
     u"Paper not found. Use default Paper."},
    {115, u"ファイルに登録されているフォントが、パソコンに存在しません。フォントを初期値に設定します。",
     u"The font designated in the file is not stored in the personal computer.  The default value is set as the font."},
    {116, u"可変パーツが登録されていません。",
     u"The variable Image is not stored."},
    {117, u"プリンタが存在しません。プリンタを初期値に設定します。",
     u"Printer not found. Use default printer."},
    {118, u"入力されたファイルが見つかりません。",
     u"File can not be found."},
    {119, u"終了してよろしいですか。",
     u"This will End your Quillet Session."},
    {120, u"現在編集中のデータをクリアしてよろしいですか。",
     u"Do you clear the data currently being edited?"},
    {122, u"印字データが不正です。",
     u"The print data are not correct."},
    {123, u"偶数桁で入力してください。",
     u"Input even-digit data."},
    {124, u"このパーツはリンクソースです。リンクソースのパーツを削除すると関連付けされているディスティネーションパーツも削除されます。削除してもよろしいですか？",
     u"This image is a Link Source.  When deleted, the linked destination images are also deleted. Are you sure?"},
    {125, u"印字データ長が不正です。",
     u"Data Length Error."},
    {126, u"奇数桁で入力してください。",
     u"Input odd-digit data."},
    {127, u"パソコンに存在しない外字フォントが使用されています。",
     u"The external character font which does not exist in a personal computer is used."},
    {128, u"外字フォントに使用できない文字が含まれています。",
     u"The character which cannot be used for an external character font is contained."},
    {129, u"チェックデジットに使用できない文字が含まれています｡",
     u"The character which cannot be used for an Check character is contained."},
    {130, u"最大値に、連番にしない文字が含まれています。",
     u"The character which is not made into consecutive numbers is contained in maximum."},
    {131, u"リセット値に、連番にしない文字が含まれています。",
     u"The character which is not made into consecutive numbers is contained in the reset value."},
    {132, u"印字データに、連番にしない文字が含まれています。",
     u"The character which is not made into consecutive numbers is contained in printing data."},
    {133, u"OLEオブジェクトパーツに問題が発生しました。",
     u"The problem occurred to the OLE object part."},
    {134, u"現在設定されている通常使うプリンタに問題があります。",
     u"Usually, a problem is in the printer to be used."},
    {135, u"最大桁数まで入力してください。",
     u"Input to the number of the max figure."},
    {136, u"用紙は200種類までしか扱えません。",
     u"A paper can be treated only to 200 kinds."},
    {137, u"桁数の設定に間違いがあります。",
     u"A mistake is in a setup of the number of beams."},
    {138, u"RSS Limitedの先頭1桁目は 0 または 1 を入力してください。",
     u"The 1st figure of the head of RSS Limited should input 0 or 1."},
    {139, u"プリンタドライバの状態がオフラインです。",
     u"The printer driver is off-line. "},
    {140, u"ページ設定画面で設定した以上の印刷ジョブが登録されています｡",
     u"The print job more than setting it on page setting screen is registered. "},
    {141, u"プリンタドライバにVEXA PRINTER RXまたはQ-450以外のドライバが選択されています。",
     u"Drivers other than VEXA PRINTER QV or Q-450 have been selected by the printer driver."},
    {142, u"選択されているドライバは、VEXA PRINTER QV,Q450(ORVANEVer.)のドライバでありません。",
     u"The printer driver that has been selected is not a driver of VEXA PRINTER QV or Q450(ORVANEVer.). "},
    {143, u"設定を解除してもよろしいですか？",
     u"May I release the setting?"},
};

// Message 201, the help on joining GS1 link sources into one barcode, is shown line by line.
constexpr const char16_t* kLinkJoinHelpJapanese[] = {
    u"DAV128Edozuvでアプリケーション識別子（AI）毎に、",
    u"データ(リンクソース）を登録してください。",
    u"登録したデータを連結（リンクソースの結合）して、",
    u"ひとつのバーコードを作成します｡(バーコードは、EAN128(AUTO)またはRSSを選択してください)",
    u"目視読取文字も同様に､文字パーツでデータを連結します｡",
    u"アプリケーション識別子（AI）の可変長データで、最大桁数に満たない時に",
    u"必要な区切りデータ（FNC1）は、キレット側で自動的に付加します。",
};
constexpr const char16_t* kLinkJoinHelpEnglish[] = {
    u"Please register data (link sauce)for every AI by DAV128Edozuv.",
    u"and one bar code is created.",
    u"The registered data is connected (combination of link sauce) ",
    u"(A bar code should choose EAN128(AUTO) or RSS.)",
    u"A visual reading character connects data by the character part similarly.",
    u"Pause data (FNC1) required when not fulfilling the number of the maximum beams",
    u"with the variable length data of AI is automatically added by the Quillet side.",
};
constexpr int kLinkJoinHelpNumber = 201;

// Lines joined by CR LF, with no break after the last one.
QString JoinLines(std::span<const char16_t* const> lines) {
  QStringList joined;
  for (const char16_t* line : lines) joined << QString::fromUtf16(line);
  return joined.join(QStringLiteral("\r\n"));
}

void SetMessage(int number, const QString& japanese, const QString& english) {
  const auto cell = static_cast<std::size_t>(number * kMessageLanguages);
  MessageTexts[cell] = japanese;
  MessageTexts[cell + 1] = english;
}

}  // namespace

void InitMessages() {
  MessageTexts.fill(QString());
  for (const MessageEntry& entry : kMessages) {
    SetMessage(entry.number, QString::fromUtf16(entry.japanese), QString::fromUtf16(entry.english));
  }
  SetMessage(kLinkJoinHelpNumber, JoinLines(kLinkJoinHelpJapanese),
             JoinLines(kLinkJoinHelpEnglish));
}

}  // namespace qlt
