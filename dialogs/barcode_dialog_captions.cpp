// The captions of the barcode dialog in Japanese and English. Captions not set here keep their
// design text in both languages.

#include <QTabWidget>

#include "core/part_kind_names.h"
#include "dialogs/barcode_dialog.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/numbering_frame.h"
#include "dialogs/part_dialog_frames.h"

namespace qlt {

namespace {

// Each row pairs a control's object name with its Japanese and English caption, and SetCaptions
// hands the whole table to ApplyCaptions with the chosen language. A name with an index in
// brackets, such as optChkDeji(1), stands for one member of an option array. Label14 and lblColor
// carry the same caption.
constexpr CaptionRow kCaptions[] = {
    {"framBarType", "バーコードタイプ", u"Barcode Type"},
    {"frameBarWidth", "バーの幅／間隔", u"Bar Width / Space"},
    {"lblNarrowCap", "細線幅", u"Narrow Bar"},
    {"lblRatio", "細線幅に対する太線幅の比率", u"Ratio"},
    {"lblBarWidthCap", "太線幅", u"Wide Bar"},
    {"frameBarWidth_RSS", "バーの幅／間隔", u"Bar Width / Space"},
    {"lblRSS_W_Cap", "モジュール幅", u"Module Width"},
    {"lblRSS_Sep_H_Cap", "セパレータの高さ", u"Separator Height"},
    {"lblRSS_Com_H_Cap", "compositeの高さ", u"Composite Height"},
    {"lblRSS_Seg_Cap", "セグメント数", u"Segments"},
    {"lblGap2", "キャラクタ間ギャップ", u"Gap"},
    {"framBarSize", "バーコードの大きさ", u"Barcode Size"},
    {"lblBarHeight", "バーコード高さ", u"Barcode Height"},
    {"framStart", "スタートコード／ストップコード", u"Start Code / Stop Code"},
    {"lblStartCode", "スタートコード", u"Start Code"},
    {"lblStopCode", "ストップコード", u"Stop Code"},
    {"framChkDeji", "チェックデジット", u"Check character"},
    {"optChkDeji(0)", "未使用", u"Not used"},
    {"optChkDeji(1)", "使用", u"Use"},
    {"framMessage", "ヒューマンリーダブル", u"Human readable"},
    {"optMessage(0)", "印字しない", u"Not Print"},
    {"optMessage(1)", "印字する", u"Print"},
    {"cmdBarFont", "詳細", u"Details"},
    {"framBear", "ベアラバー", u"Bearer Bars"},
    {"optBearer(0)", "未使用", u"Not used"},
    {"optBearer(1)", "使用", u"Use"},
    {"chkJanBarH", "バーの高さを一定にする", u"Height Fixed"},
    {"Label14", "バーコードの色", u"Barcode Color"},
    {"lblColor", "バーコードの色", u"Barcode Color"},
    {"Label4", "印字データ", u"Print Data"},
    {"cmbCtrlIn", "制御コード", u"Control Code"},
    {"cmbCompositeHelp", "Compositeの印字データ入力方法", u" The printing data input method of Composite"},
};

}  // namespace

// The window title comes from the part-kind name, so it matches what the rest of the program calls
// a barcode part in the same language.
void BarcodePartDialog::SetCaptions(int16_t lang) {
  setWindowTitle(PartKindName(PartKind::kBarcode, lang));
  // The shared data-page rows are applied first and this dialog's own rows second.
  ApplyCaptions(this, kDataPageCaptions, lang);
  ApplyCaptions(this, kCaptions, lang);
  // The link and numbering frames hold their own caption tables, so each is asked to set itself
  // for the same language.
  link->setCaptions(lang);
  numbering->setCaptions(lang);
  // The first pair is the bar page and the second the data page, in the order buildControls passes
  // them to buildTabs.
  SetTabCaptions(tabParts, lang, {"", "バーコード", u"Barcode"}, {"", "印字データ", u"Print Data"});
}

}  // namespace qlt
