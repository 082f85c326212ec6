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
#include "dialogs/part_dialog_frames.h"
#include "dialogs/text_dialog.h"

namespace qlt {

namespace {

// Each row holds a control's object name, its Japanese caption and its English caption. A member
// of an option array is named with its index in parentheses. The rows for optDataInput cover only
// the date and special-character options.
constexpr CaptionRow kCaptions[] = {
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
    {"Label4", "チェックデジット", u"Check character"},
    {"framRotate", "文字の印字方向", u"Direction"},
    {"optGaijiRotate(0)", "横書き", u"Horizontal"},
    {"optGaijiRotate(1)", "縦書き", u"Vertical"},
    {"optDataInput(3)", "日付・時刻", u"Date / Time Format"},
    {"optDataInput(4)", "固定（特殊文字）", u"Special Characters"},
    {"framInput", "印字データ", u"Print Data"},
    {"optData(0)", "１行入力", u"Input to a Line"},
    {"optData(1)", "複数行入力", u"Input to Multiple Lines"},
    {"cmdMulti", "複数行", u"Multiple Lines"},
    {"lblLine", "行数", u"Number of Lines"},
    {"chkEanDejit", "チェックデジットを自動付加", u"Auto Checksum"},
};

}  // namespace

void TextPartDialog::SetCaptions(int16_t lang) {
  // The shared data-page table is applied before this dialog's own table, so a name found in both
  // ends with the caption from kCaptions.
  ApplyCaptions(this, kDataPageCaptions, lang);
  ApplyCaptions(this, kCaptions, lang);
  // The link, numbering and date-format frames each set their own captions for the same language.
  link->setCaptions(lang);
  numbering->setCaptions(lang);
  dateFormat->setCaptions(lang);
  // One triple for each tab in page order. The first string of each triple is empty.
  SetTabCaptions(tabParts, lang, {"", "文字", u"Text"}, {"", "印字データ", u"Print Data"});
}

}  // namespace qlt
