// The captions of the 2D-code dialog in Japanese and English. Captions not set here keep their
// design text in both languages ("OK", "UCC/EAN FNC1", the "dot" labels, the "x" labels).

#include <QTabWidget>

#include "core/part_kind_names.h"
#include "dialogs/bar2d_dialog.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/numbering_frame.h"
#include "dialogs/part_dialog_frames.h"

namespace qlt {

namespace {

constexpr CaptionRow kCaptions[] = {
    {"framQRModel", "２次元コードモデル", u"2D Code Model"},
    {"Label14", "２次元コードの色", u"2D Code Color"},
    {"lblColor", "２次元コードの色", u"2D Code Color"},
    {"framQRMode", "入力文字", u"Type of Characters"},
    {"optQRMode(0)", "数字のみ", u"Numeric"},
    {"optQRMode(1)", "英数字、記号", u"Alphanumeric, Symbol"},
    {"optQRMode(2)", "漢字のみ", u"Kanji Characters"},
    {"optQRMode(3)", "テキスト", u"Text"},
    {"lblCellSize", "セルサイズ", u"Cell Size"},
    {"framQRErr", "誤り訂正レベル", u"Error Correcting Level"},
    {"optQRErr(0)", "レベルＬ\u3000(７％復元)", u"Level-L  (7% Restore)"},
    {"optQRErr(1)", "レベルＭ\u3000(１５％復元)", u"Level-M  (15% Restore)"},
    {"optQRErr(2)", "レベルＱ\u3000(２５％復元)", u"Level-Q  (25% Restore)"},
    {"optQRErr(3)", "レベルＨ\u3000(３０％復元)", u"Level-H  (30% Restore)"},
    {"framSize", "シンボルサイズ", u"Symbol Size"},
    {"optSynbol(0)", "自動", u"Auto"},
    {"optSynbol(1)", "指定", u"Specify"},
    {"lblSel", "縦セル数 ｘ 横セル数", u"Cells (Height) x (Width)"},
    {"lblVer", "バージョン", u"Version"},
    {"lblPdfWidth", "モジュールの幅", u"Line Width"},
    {"lblPdfHeight", "モジュールの高さ", u"Line Height"},
    {"lblPdfErr", "誤り訂正レベル", u"Error Correcting Level"},
    {"frPdfSize", "サイズ", u"Size"},
    {"optPdfSize(0)", "自動", u"Auto"},
    {"optPdfSize(1)", "行数固定", u"Fixed Rows"},
    {"optPdfSize(2)", "列数固定", u"Fixed Columns"},
    {"chkQwzone", "クワイエットゾーンを表示しない", u"Quiet Zone is not printed."},
    {"framInput", "印字データ", u"Print Data"},
    {"optData(0)", "１行入力", u"Input to a Line"},
    {"optData(1)", "複数行入力", u"Input to Multiple Lines"},
    {"cmdMulti", "複数行", u"Multiple Lines"},
    {"cmbCtrlIn", "制御コード", u"Control Code"},
};

}  // namespace

void Bar2DPartDialog::SetCaptions(int16_t lang) {
  setWindowTitle(PartKindName(PartKind::kBar2D, lang));
  ApplyCaptions(this, kDataPageCaptions, lang);
  ApplyCaptions(this, kCaptions, lang);
  link->setCaptions(lang);
  numbering->setCaptions(lang);
  SetTabCaptions(tabParts, lang, {"", "２次元コード", u"2D Code"}, {"", "印字データ", u"Print Data"});
}

}  // namespace qlt
