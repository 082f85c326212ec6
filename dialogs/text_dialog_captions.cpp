// The captions of the text dialog in Japanese and English. Captions not set here are the same
// in both languages.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "dialogs/colour_label.h"
#include "dialogs/date_format_frame.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/numbering_frame.h"
#include "dialogs/text_dialog.h"

namespace qlt {

namespace {

struct Caption {
  const char* control;
  const char* japanese;
  const char16_t* english;
};

constexpr Caption kCaptions[] = {
    {"lblFontName", "フォント", u"Font"},
    {"lblFontStyle", "スタイル", u"Style"},
    {"lblFontColorCap", "文字の色", u"Font Color"},
    {"lblFontColor", "文字の色", u"Font Color"},
    {"lblFontSizeY", "文字高さ", u"Font Height"},
    {"chkFont_W", "文字幅を設定する", u"Set Width of Character"},
    {"lblFontSpcCap", "文字間スペース", u"Character Spacing"},
    {"lblLineSpcCap", "行間スペース", u"Line Spacing"},
    {"framLR", "左右調整", u"Alignment"},
    {"optLR(0)", "左揃え", u"Align Left"},
    {"optLR(1)", "右揃え", u"Align Right"},
    {"optLR(2)", "中央揃え", u"Center"},
    {"optLR(3)", "均等割付", u"Equal Space"},
    {"chkRock", "レイアウトをロックする", u"Layout Lock"},
    {"chkPrint", "このパーツを印字しない", u"Not Print"},
    {"btnCancel", "キャンセル", u"Cancel"},
    {"Label4", "チェックデジット", u"Check character"},
    {"framRotate", "文字の印字方向", u"Direction"},
    {"optGaijiRotate(0)", "横書き", u"Horizontal"},
    {"optGaijiRotate(1)", "縦書き", u"Vertical"},
    {"chkByte", "データバイト数を固定する", u"Fixed Digits"},
    {"dlgText", "パーツの登録", u"Store Parts"},
    {"framInputMethod", "データ入力方法", u"Input Mode"},
    {"optDataInput(0)", "固定", u"Fixed"},
    {"optDataInput(1)", "可変", u"Variable"},
    {"optDataInput(2)", "リンク", u"Link"},
    {"optDataInput(3)", "日付・時刻", u"Date / Time Format"},
    {"optDataInput(4)", "固定（特殊文字）", u"Special Characters"},
    {"framLocation", "印字位置", u"Position"},
    {"lblLocation", "印字開始座標 ( X , Y )", u"Starting Position(X , Y)"},
    {"Label15", "枠の大きさ( 幅 , 高さ )", u"Rectangle Size(Width , Height)"},
    {"lblRotation", "回転角度", u"Direction"},
    {"lblRotationUnit", "度", u""},
    {"framData", "印字内容", u"Parameters"},
    {"framInput", "印字データ", u"Print Data"},
    {"optData(0)", "１行入力", u"Input to a Line"},
    {"optData(1)", "複数行入力", u"Input to Multiple Lines"},
    {"cmdMulti", "複数行", u"Multiple Lines"},
    {"lblLine", "行数", u"Number of Lines"},
    {"lblComment", "変数名", u"Variable Name"},
    {"lblDataLen", "データバイト数", u"Data Bytes"},
    {"chkLinkSrc", "リンクソースにする", u"Set as Link Sauce"},
    {"lblLinkSrc", "リンクソース名", u"Link Sauce Name"},
    {"lblComm", "コメント", u"Comment"},
    {"chkEanDejit", "チェックデジットを自動付加", u"Auto Checksum"},
};

}  // namespace

void TextPartDialog::SetCaptions(int16_t lang) {
  const bool japanese = lang == 0;
  const PartForm dialog = form();
  for (const Caption& caption : kCaptions) {
    dialog.setText(QString::fromLatin1(caption.control), CaptionText(lang, caption.japanese, caption.english));
  }
  link->setCaptions(lang);
  numbering->setCaptions(lang);
  dateFormat->setCaptions(lang);

  // A tab takes its caption while it is the selected one.
  tabParts->setCurrentIndex(0);
  dialog.setText(QStringLiteral("tabParts"), japanese ? QStringLiteral("文字") : QStringLiteral("Text"));
  tabParts->setCurrentIndex(1);
  dialog.setText(QStringLiteral("tabParts"), japanese ? QStringLiteral("印字データ") : QStringLiteral("Print Data"));
  tabParts->setCurrentIndex(0);
}

}  // namespace qlt
