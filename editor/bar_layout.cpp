/*
 * Builds the fixed tables of barMain: one constant array of tool appearances per menu, pop-up
 * group and tool bar, which Bands() joins into a static list of bands, each holding copies of its
 * entries in display order. Some arrays serve several bands: the arrangement tools fill bndStatus,
 * end the Format menu and, cut to four, join the pop-up. The enabled-state couplings and the two
 * key tables are plain constant arrays. Every accessor returns a span over storage that lives for
 * the whole program, so callers may keep the spans.
 */
#include "editor/bar_layout.h"

#include <QStringView>
#include <initializer_list>

namespace qlt {

namespace {

// Short aliases so table rows can combine flags; for example S | K is 1 | 8 = 9, a checkable tool
// with a separator before it.
constexpr uint8_t S = kToolSeparator;
constexpr uint8_t H = kToolHidden;
constexpr uint8_t C = kToolCombo;
constexpr uint8_t K = kToolCheckable;

// The fifth field names the drop-down band each menu-bar entry opens; each name matches a band
// built in Bands().
constexpr ToolAppearance kMainMenu[] = {
    {"toolFile", u"ファイル(&F)", u"File(&F)", 0, "mnuFile"},
    {"toolEdit", u"編集(&E)", u"Edit(&E)", 0, "mnuEdit"},
    {"toolInsert", u"挿入(&I)", u"Insert(&I)", 0, "mnuInsert"},
    {"toolFormat", u"書式(&O)", u"Format(&O)", 0, "mnuFormat"},
    {"toolTools", u"ツール(&T)", u"Tool(&T)", 0, "mnuTools"},
    {"toolWindow", u"ウィンドウ(&W)", u"Window(&W)", 0, "mnuWindow"},
    {"toolHelp", u"ヘルプ(&H)", u"Help(&H)", 0, "mnuHelp"},
};

// Separators on Save, Page, Link and End split the menu into five groups; the Link entry opens the
// mnuLink band.
constexpr ToolAppearance kFileMenu[] = {
    {"miFileNew", u"新規作成(&N)", u"New(&N)"},
    {"miFileOpen", u"開く(&O)", u"Open(&O)"},
    {"miFileClose", u"閉じる(&C)", u"Close(&C)"},
    {"miFileSave", u"上書き保存(&S)", u"Save(&S)", S},
    {"miFileSaveAs", u"名前をつけて保存(&A)", u"Save As(&A)"},
    {"miFileSaveAll", u"全て保存(&V)", u"Save All(&V)"},
    {"miFileInfo", u"ファイルの情報", u"File Information"},
    {"miFilePageSetup", u"ページ設定...", u"Page...", S},
    {"miFilePrintPreview", u"印刷プレビュー", u"Preview"},
    {"miFilePrint", u"印刷(&P)...", u"Print(&P)..."},
    {"miFileLink", u"リンク", u"Link", S, "mnuLink"},
    {"miFileExit", u"終了(&X)", u"End(&X)", S},
};

// Both texts are equal, so fixedText() is true and the language switch never touches these
// captions.
constexpr ToolAppearance kLinkMenu[] = {
    {"mnuLinkAccess", u"Microsoft Access", u"Microsoft Access"},
    {"mnuLinkExcel", u"Microsoft Excel", u"Microsoft Excel"},
};

constexpr ToolAppearance kEditMenu[] = {
    {"miEditUndo", u"元に戻す(&U)", u"Undo(&U)"},
    {"miEditRedo", u"やり直す", u"Redo"},
    {"miEditCut", u"切り取り(&U)", u"Cut(&U)", S},
    {"miEditCopy", u"コピー(&C)", u"Copy(&C)"},
    {"miEditPaste", u"貼り付け(&V)", u"Paste(&V)"},
    {"miEditClear", u"クリア", u"Clear"},
    {"miSelectAll", u"全てを選択(&A)", u"Select All(&A)"},
};

// The OLE and PDF417 entries are hidden but still exist; PDF417 has no text at all, so hasText()
// is false and the language switch skips it.
constexpr ToolAppearance kInsertMenu[] = {
    {"miInsertText", u"文字...", u"Text..."},
    {"miInsertBarcode", u"バーコード...", u"Barcode..."},
    {"miInsertEanAssist", u"EAN128アシスト...", u"EAN128 Assist..."},
    {"miInsertQRCode", u"２次元コード...", u"2D Code..."},
    {"miInsertPicture", u"イメージ...", u"Image..."},
    {"miInsertGaiji", u"外字フォント...", u"External character font..."},
    {"miInsertObject", u"OLEオブジェクト...", u"OLE Object...", H},
    {"miInsertPDF417", nullptr, nullptr, H},
    {"miInsertLine", u"直線...", u"Line...", S},
    {"miInsertBox", u"四角...", u"Box..."},
    {"miInsertCircle", u"円...", u"Circle..."},
};

// In mnuFormat these entries are followed by the arrangement tools, whose first entry carries S,
// so one separator divides the dialogs from the arrangement commands.
constexpr ToolAppearance kFormatDialogs[] = {
    {"miFormatText", u"文字...", u"Text..."},
    {"miFormatBarcode", u"バーコード...", u"Barcode..."},
    {"miFormatEanAssist", u"EAN128アシスト...", u"EAN128 Assist..."},
    {"miFormatQRCode", u"２次元コード...", u"2D Code..."},
    {"miFormatPicture", u"イメージ...", u"Image..."},
    {"miFormatGaiji", u"外字フォント...", u"External character font..."},
    {"miFormatLine", u"直線...", u"Line...", S},
    {"miFormatBox", u"四角...", u"Box..."},
    {"miFormatCircle", u"円...", u"Circle..."},
};

// The arrangement tools, the same texts as captions of the Format menu and the pop-up and as
// tooltips of bndStatus; the pop-up holds the first four.
constexpr ToolAppearance kArrangeTools[] = {
    {"miStatusFront", u"最前面に移動", u"Move to Front", S},
    {"miStatusBack", u"最背面に移動", u"Move to Back"},
    {"miStatusRolRight", u"右回転", u"Rotate Right"},
    {"miStatusRolLeft", u"左回転", u"Rotate Left"},
    {"miStatAlignLeft", u"左合わせ", u"Align Left"},
    {"miStatAlignCenter", u"中央合わせ", u"Center"},
    {"miStatusAlignRight", u"右合わせ", u"Align Right"},
};
// The pop-up takes arrange.first(4): Front, Back, Rotate Right and Rotate Left, but none of the
// align tools.
constexpr std::size_t kPopupArrangeTools = 4;

constexpr ToolAppearance kToolsMenu[] = {
    {"miToolOption", u"オプション", u"Option"},
};

constexpr ToolAppearance kWindowMenu[] = {
    {"miWCascade", u"重ねて表示", u"Cascade"},
    {"miWTile", u"並べて表示", u"Tile"},
};

constexpr ToolAppearance kHelpMenu[] = {
    {"miHTopics", u"トピック(&T)", u"Topics(&T)"},
    {"miHContents", u"トピックの検索", u"Search"},
    {"miHAbout", u"バージョン情報(&A)", u"About(&A)"},
    {"miHWeb", u"Ｗｅｂページ(&R)", u"WebPage(&R)"},
};

// miEditPaste_R exists only in the pop-up; its enabled state follows miEditPaste through
// kCouplings.
constexpr ToolAppearance kPopupClipboard[] = {
    {"miEditCut", u"切り取り(&U)", u"Cut(&U)"},
    {"miEditCopy", u"コピー(&C)", u"Copy(&C)"},
    {"miEditPaste", u"貼り付け(&V)", u"Paste(&V)"},
    {"miEditPaste_R", u"マウスポインタの位置に貼り付け(&M)", u"Paste to Mouse pointer(&M)"},
    {"miEditClear", u"クリア", u"Clear"},
};

// S | K on miLock gives one separator after the arrangement tools and makes it checkable, like
// miNoPrint, so both show a tick.
constexpr ToolAppearance kPopupPartTools[] = {
    {"miLock", u"コントロールのロック", u"Control Lock", S | K},
    {"miNoPrint", u"印刷しない", u"Not Print", K},
    {"miProperties", u"プロパティ", u"Properties", S},
    {"miData", u"印字データ", u"Print Data"},
};

// Tooltips carry no mnemonics, unlike the menu captions; miZoom is S | C = 5, a combo box set off
// by a separator.
constexpr ToolAppearance kStandardBar[] = {
    {"miFileNew", u"新規作成", u"New"},
    {"miFileOpen", u"開く", u"Open"},
    {"miFileSave", u"上書き保存", u"Save", S},
    {"miFileSaveAll", u"全て保存", u"Save All"},
    {"miFilePrint", u"印刷", u"Print"},
    {"miFilePrintPreview", u"印刷プレビュー", u"Preview"},
    {"miEditCut", u"切り取り", u"Cut", S},
    {"miEditCopy", u"コピー", u"Copy"},
    {"miEditPaste", u"貼り付け", u"Paste"},
    {"miEditClear", u"クリア", u"Clear"},
    {"miEditUndo", u"元に戻す", u"Undo"},
    {"miEditRedo", u"やり直す", u"Redo"},
    {"miZoom", u"拡大率", u"Zoom", S | C},
};

// The text-direction tools are hidden with no text but still checkable, so their checked state is
// kept without ever being drawn or translated.
constexpr ToolAppearance kFormTextBar[] = {
    {"miFont", u"ﾌｫﾝﾄ名", u"Font Name", C},
    {"miFontSize", u"ﾌｫﾝﾄｻｲｽﾞ", u"Font Size", C},
    {"miBold", u"太字", u"Bold", S | K},
    {"miItalic", u"斜体文字", u"Italic", K},
    {"miUnderline", u"下線", u"Underline", H | K},
    {"miLRLeft", u"左揃え", u"Align Left", S | K},
    {"miLRCenter", u"中央揃え", u"Center", K},
    {"miLRRight", u"右揃え", u"Align Right", K},
    {"miLRJustify", u"均等割付", u"Equal Space", K},
    {"miUDUpper", nullptr, nullptr, H | K},
    {"miUDLower", nullptr, nullptr, H | K},
    {"miUDCenter", nullptr, nullptr, H | K},
};

constexpr ToolAppearance kInsertBar[] = {
    {"miInsertText", u"文字を挿入", u"Insert Text"},
    {"miInsertBarcode", u"バーコードを挿入", u"Insert Barcode"},
    {"miInsertEanAssist", u"EAN128アシストを挿入", u"Insert EAN128 Assist"},
    {"miInsertQRCode", u"２次元コードを挿入", u"Insert 2D Code"},
    {"miInsertPicture", u"イメージを挿入", u"Insert Image"},
    {"miInsertGaiji", u"外字フォントを挿入", u"Insert External character font"},
    {"miInsertObject", u"OLEオブジェクトを挿入", u"Insert OLE Object", H},
    {"miInsertPDF417", nullptr, nullptr, H},
    {"miInsertLine", u"直線を挿入", u"Insert Line", S},
    {"miInsertBox", u"四角を挿入", u"Insert Box"},
    {"miInsertCircle", u"円を挿入", u"Insert Circle"},
};

using Segments = std::initializer_list<std::span<const ToolAppearance>>;

// Copies every entry of every segment, in order, into one vector; an empty list or empty spans
// give an empty vector.
std::vector<ToolAppearance> Join(Segments segments) {
  std::vector<ToolAppearance> tools;
  for (const std::span<const ToolAppearance> segment : segments) tools.insert(tools.end(), segment.begin(), segment.end());
  return tools;
}

// The function-local static is built once, on the first call, so every later call returns the same
// vector and spans taken from it stay valid.
const std::vector<BandLayout>& Bands() {
  // Rebuilt on every call, but only the first call's span reaches the initializer; later calls
  // ignore it.
  const std::span<const ToolAppearance> arrange(kArrangeTools);
  static const std::vector<BandLayout> bands = {
      {"mnuMain", BandKind::kMenuBar, Join({kMainMenu})},
      {"mnuFile", BandKind::kDropDown, Join({kFileMenu})},
      {"mnuEdit", BandKind::kDropDown, Join({kEditMenu})},
      {"mnuInsert", BandKind::kDropDown, Join({kInsertMenu})},
      {"mnuFormat", BandKind::kDropDown, Join({kFormatDialogs, arrange})},
      {"mnuTools", BandKind::kDropDown, Join({kToolsMenu})},
      {"mnuWindow", BandKind::kDropDown, Join({kWindowMenu})},
      {"mnuHelp", BandKind::kDropDown, Join({kHelpMenu})},
      {"mnuLink", BandKind::kDropDown, Join({kLinkMenu})},
      {"PopupRight", BandKind::kPopup,
       Join({kPopupClipboard, arrange.first(kPopupArrangeTools), kPopupPartTools})},
      {"bndStandard", BandKind::kToolbar, Join({kStandardBar})},
      {"bndFormText", BandKind::kToolbar, Join({kFormTextBar})},
      {"bndInsert", BandKind::kToolbar, Join({kInsertBar})},
      // The first tool of a band gets no separator, so the arrangement tools serve as they are.
      {"bndStatus", BandKind::kToolbar, Join({arrange})},
  };
  return bands;
}

// Each pair is {follower, leader}: for example miFormatBox is enabled exactly when miInsertBox is.
constexpr EnabledCoupling kCouplings[] = {
    {"miFormatText", "miInsertText"},       {"miFormatBarcode", "miInsertBarcode"},
    {"miFormatEanAssist", "miInsertEanAssist"}, {"miFormatQRCode", "miInsertQRCode"},
    {"miFormatPicture", "miInsertPicture"}, {"miFormatGaiji", "miInsertGaiji"},
    {"miFormatLine", "miInsertLine"},       {"miFormatBox", "miInsertBox"},
    {"miFormatCircle", "miInsertCircle"},   {"miEditPaste_R", "miEditPaste"},
};

// Redo has three keys separated by "; ": F4 is listed first and so is the one shown beside the
// menu entry.
constexpr ToolKey kToolKeys[] = {
    {"miFileNew", "Ctrl+N"},       {"miFileOpen", "Ctrl+O"},     {"miEditUndo", "Ctrl+Z"},
    {"miEditRedo", "F4; Ctrl+Y; Ctrl+Shift+Z"}, {"miEditCut", "Ctrl+X"},      {"miEditCopy", "Ctrl+C"},
    {"miEditPaste", "Ctrl+V"},     {"miEditClear", "Del"},       {"miSelectAll", "Ctrl+A"},
    {"miInsertText", "Ctrl+T"},    {"miInsertGaiji", "Ctrl+E"},  {"miInsertBarcode", "Ctrl+B"},
    {"miInsertPicture", "Ctrl+I"}, {"miInsertQRCode", "Ctrl+Q"},
};

// Platform keys of the file commands. Where one equals a key in kToolKeys, the kToolKeys command
// keeps it: Ctrl+Q stays with miInsertQRCode.
constexpr StandardToolKey kStandardToolKeys[] = {
    {"miFileNew", QKeySequence::New},     {"miFileOpen", QKeySequence::Open},   {"miFileSave", QKeySequence::Save},
    {"miFilePrint", QKeySequence::Print}, {"miFileClose", QKeySequence::Close}, {"miFileExit", QKeySequence::Quit},
};

}  // namespace

// A null Japanese text gives false. Otherwise the two null-terminated UTF-16 strings are compared
// by content: "Microsoft Excel" in both languages gives true, "新規作成" against "New" gives false.
bool ToolAppearance::fixedText() const {
  return japanese != nullptr && QStringView(japanese) == QStringView(english);
}

// Flag 0 picks the Japanese text and any other value the English text, so text(1) on the File
// menu's miFileNew gives "New(&N)". A null pointer yields an empty QString rather than a crash.
QString ToolAppearance::text(int16_t langFlag) const {
  const char16_t* chosen = langFlag == 0 ? japanese : english;
  return chosen == nullptr ? QString() : QString::fromUtf16(chosen);
}

// The span views the static vector from Bands(), so it never dangles.
std::span<const BandLayout> BarLayout() { return Bands(); }

// This and the two key accessors below view constexpr arrays with static storage, so their spans
// stay valid for the whole program.
std::span<const EnabledCoupling> EnabledCouplings() { return kCouplings; }

std::span<const ToolKey> ToolKeys() { return kToolKeys; }

std::span<const StandardToolKey> StandardToolKeys() { return kStandardToolKeys; }

}  // namespace qlt
