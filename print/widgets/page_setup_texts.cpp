/*
 * Puts Japanese or English captions on the page set-up dialog's controls and builds its warnings
 * about labels that overrun the paper or reach into the printer's margins. SetPageTexts walks a
 * table that pairs each control with its two captions and hands each caption to SetCaption, which
 * picks the setter from the control's Qt type. The two warning builders collect one phrase for
 * each affected edge, with the length formatted by SizeCaptionText in the chosen unit, and join
 * the phrases into one sentence. Any non-zero language flag picks English.
 */
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

#include "print/page_setup_values.h"
#include "print/widgets/page_setup_controls.h"

namespace qlt {

namespace {

// One row of the caption table: the control, which the table does not own, and its caption in each
// language as null-terminated UTF-16 literals.
struct Texts {
  QWidget* control;
  const char16_t* japanese;
  const char16_t* english;
};

// Group boxes get a title, and buttons (check and radio boxes included) and labels get text. A
// control of any other type, or a null one, is left unchanged, because qobject_cast yields null
// for it.
void SetCaption(QWidget* control, const QString& text) {
  if (auto* frame = qobject_cast<QGroupBox*>(control)) {
    frame->setTitle(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    button->setText(text);
  } else if (auto* label = qobject_cast<QLabel*>(control)) {
    label->setText(text);
  }
}

}  // namespace

void SetPageTexts(QDialog* dialog, const PageSetupControls& c, int16_t langFlag) {
  const bool english = langFlag != 0;
  dialog->setWindowTitle(english ? QStringLiteral("Page Setting") : QStringLiteral("ページ設定"));
  // The table is rebuilt on each call from the pointers in `c`, so it always uses the current
  // controls. A control listed twice would end with the later row's caption.
  const Texts texts[] = {
      {c.frmPrinter, u"使用するプリンタ", u"Printer"},
      {c.lblPriName, u"プリンタ名", u"Printer Name"},
      {c.lblPort, u"ポート", u"Port"},
      {c.cmdUpdate, u"更新", u"Update"},
      {c.cmdProperty, u"プロパティ", u"Property"},
      {c.cmdJob, u"印刷ｼﾞｮﾌﾞ", u"Print Job"},
      {c.frPaper, u"用紙ｻｲｽﾞ", u"Paper Size"},
      {c.lblPaper[0], u"用紙", u"Paper"},
      {c.lblPaper[1], u"幅", u"Width"},
      {c.lblPaper[2], u"長さ", u"Length"},
      {c.lblPaper[3], u"印字領域", u"Print Range"},
      {c.lblPaper[4], u"幅", u"Width"},
      {c.lblPaper[5], u"高さ", u"Height"},
      {c.lblPaper[6], u"用紙番号", u"Paper No"},
      {c.frLabelNum, u"ラベル数", u"Number of Labels"},
      {c.lblLabelNum[0], u"縦", u"vertical"},
      {c.lblLabelNum[1], u"横", u"horizontal"},
      {c.frPrint, u"印刷の向き", u"Print Direction"},
      {c.OpOrientation[0], u"縦", u"vertical "},
      {c.OpOrientation[1], u"横", u"horizontal"},
      {c.frLblSize, u"ラベルサイズ", u"Label Size"},
      {c.lblLblSize[0], u"ﾗﾍﾞﾙ幅", u"Label Width"},
      {c.lblLblSize[1], u"ﾗﾍﾞﾙ高さ", u"Label Height"},
      {c.lblLblSize[2], u"ﾗﾍﾞﾙﾋﾟｯﾁ", u"Label pitch"},
      {c.frPreview, u"プレビュー", u"Preview"},
      {c.framPosition, u"割り付け位置", u"Indexing Position"},
      {c.lblTop, u"上", u"Top"},
      {c.lblLeft, u"左", u"Left"},
      {c.lblUD, u"上下間隔", u"Label Space(T)"},
      {c.lblLR, u"左右間隔", u"Label Space(L)"},
      {c.cmdSave, u"設定値保存", u"Store Settings"},
      {c.cmdRead, u"設定値読み込み", u"Read Settings"},
      {c.cmbLabel, u"印字領域をﾗﾍﾞﾙｻｲｽﾞにする", u"Set Print Range as Label Size"},
      {c.frResolution, u"解像度", u"Resolution"},
      {c.optReversal, u"180度回転して印刷", u"Rotate by 180"},
      {c.framJob, u"ジョブ設定", u"Job setting"},
      {c.chkJobChk, u"印刷前に印刷ジョブ数をチェックする", u"The print job is checked before it prints. "},
      {c.chkOfflineChk, u"印刷前にドライバの状態がオフラインかチェックする", u"Off-line is checked before it prints."},
      {c.lblJobCnt, u"ジョブ数", u"Job count"},
      {c.framFunction, u"プリンタ個別機能設定", u"Printer individual function setting"},
      {c.chkFunction, u"有効にする", u"Effective"},
      {c.chkLabelPitch, u"ラベルピッチ(登録はラベルサイズで)", u"Label pitch(Registration is label size)"},
      {c.chkPrintSpeed, u"印字速度", u"Print speed"},
      {c.chkPrintDensity, u"印字濃度", u"Print density"},
      {c.chkPeelPosi, u"剥離位置", u"Peeling position"},
      // Texts of one language in the design, given the other language's words.
      {c.chkPaperSize, u"用紙サイズを設定する", u"Set the paper size"},
      {c.frPaper2, u"用紙ｻｲｽﾞ", u"Paper Size"},
      {c.lblPaper[7], u"幅    ", u"Width"},
      {c.lblPaper[8], u"高さ  ", u"Height"},
      {c.cmdCancel, u"キャンセル", u"Cancel"},
  };
  for (const Texts& entry : texts) {
    SetCaption(entry.control, QString::fromUtf16(english ? entry.english : entry.japanese));
  }
  if (english) {
    // Only the English set changes this control's font family. The Japanese set keeps whatever
    // font the control has, so going back from English does not restore the earlier family.
    QFont font = c.optReversal->font();
    font.setFamily(QStringLiteral("Arial"));
    c.optReversal->setFont(font);
  }
}

QString LabelOverflowText(QSizeF overflow, int16_t unitFlag, int16_t langFlag) {
  const bool english = langFlag != 0;
  // unitFlag 1 means inches; every other value, 0 included, gives millimetres.
  const QString unit = unitFlag == 1 ? QStringLiteral("inch") : QStringLiteral("mm");
  QStringList reaches;
  // An edge is named only when it is overrun by a positive length, so an overrun of 0 or less adds
  // no phrase.
  if (overflow.width() > 0) {
    const QString length = SizeCaptionText(overflow.width(), unitFlag);
    reaches << (english ? QStringLiteral("%1 %2 past the right edge").arg(length, unit)
                        : QStringLiteral("右端を %1 %2").arg(length, unit));
  }
  if (overflow.height() > 0) {
    const QString length = SizeCaptionText(overflow.height(), unitFlag);
    reaches << (english ? QStringLiteral("%1 %2 past the bottom edge").arg(length, unit)
                        : QStringLiteral("下端を %1 %2").arg(length, unit));
  }
  // With both edges overrun, the phrases are joined with " and ", as in "<w> mm past the right
  // edge and <h> mm past the bottom edge". With neither edge overrun, %1 is left empty.
  if (english) {
    return QStringLiteral("The labels do not fit the paper: they reach %1 of the paper, and what lies "
                          "beyond is not printed.")
        .arg(reaches.join(QStringLiteral(" and ")));
  }
  return QStringLiteral("ラベルが用紙に収まりません。用紙の%1 はみ出し、はみ出した部分は印刷されません。")
      .arg(reaches.join(QStringLiteral("、")));
}

QString LabelsInMarginsText(QMarginsF inMargins, int16_t unitFlag, int16_t langFlag) {
  const bool english = langFlag != 0;
  const QString unit = unitFlag == 1 ? QStringLiteral("inch") : QStringLiteral("mm");
  QStringList reaches;
  // Adds one phrase for a margin the labels reach into by a positive length. The Japanese edge
  // name is read as UTF-8.
  const auto add = [&](double length, const char* edge, const char* japaneseEdge) {
    if (length <= 0) return;
    const QString text = SizeCaptionText(length, unitFlag);
    reaches << (english ? QStringLiteral("%1 %2 into the %3 margin").arg(text, unit, QLatin1String(edge))
                        : QStringLiteral("%1の余白に %2 %3").arg(QString::fromUtf8(japaneseEdge), text, unit));
  };
  // Phrases always come in the order left, top, right, bottom, whatever their sizes.
  add(inMargins.left(), "left", "左");
  add(inMargins.top(), "top", "上");
  add(inMargins.right(), "right", "右");
  add(inMargins.bottom(), "bottom", "下");
  if (english) {
    return QStringLiteral("The labels reach %1 of the paper, where the printer cannot print: what lies there "
                          "is not printed.")
        .arg(reaches.join(QStringLiteral(" and ")));
  }
  return QStringLiteral("ラベルがプリンタの印刷できない用紙の余白(%1)にかかり、その部分は印刷されません。")
      .arg(reaches.join(QStringLiteral("、")));
}

QString KeepPageSettingText(int16_t langFlag) {
  return langFlag != 0 ? QStringLiteral("Keep this setting?") : QStringLiteral("この設定のままにしますか？");
}

}  // namespace qlt
