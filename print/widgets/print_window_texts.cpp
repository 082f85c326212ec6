#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "print/widgets/print_data_grid.h"
#include "print/widgets/print_window.h"

namespace qlt {

namespace {

struct Texts {
  QObject* item;
  const char16_t* japanese;
  const char16_t* english;
};

void SetCaption(QObject* item, const QString& text) {
  if (auto* frame = qobject_cast<QGroupBox*>(item)) {
    frame->setTitle(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(item)) {
    button->setText(text);
  } else if (auto* label = qobject_cast<QLabel*>(item)) {
    label->setText(text);
  } else if (auto* tool = qobject_cast<QAction*>(item)) {
    tool->setText(text);
  }
}

}  // namespace

void PrintWindow::SetPrintTexts(int16_t langFlag) {
  const QString shownInfoTitle = grid_->columnTitle(2);
  const bool english = langFlag != 0;
  const bool comment = shownInfoTitle == u"コメント" || shownInfoTitle == u"Comment";
  QTableWidget* table = grid_->vaSpread();
  table->horizontalHeaderItem(0)->setText(english ? QStringLiteral("Variable Name") : QStringLiteral("変数名"));
  table->horizontalHeaderItem(1)->setText(comment ? (english ? QStringLiteral("Comment") : QStringLiteral("コメント"))
                                                  : (english ? QStringLiteral("Byte") : QStringLiteral("バイト数")));
  table->horizontalHeaderItem(2)->setText(english ? QStringLiteral("Print Data") : QStringLiteral("印字データ"));

  const PrintMenuBar& m = c_.menu;
  const Texts texts[] = {
      {m.toolFile, u"ファイル(&F)", u"File(&F)"},
      {m.toolTools, u"ツール(&T)", u"Tool(&T)"},
      {m.toolHelp, u"ヘルプ(&H)", u"Help(&H)"},
      {m.miFileOpen, u"開く(&O)", u"Open(&O)"},
      {m.miFilePageSetup, u"ページ設定...", u"Page..."},
      {m.miFilePrintPreview, u"印刷プレビュー", u"Preview"},
      {m.miFilePrint, u"印刷(&P)...", u"Print(&P)..."},
      {m.miFileExit, u"終了(&X)", u"End(&X)"},
      {m.miToolOption, u"オプション", u"Option"},
      {m.miHTopics, u"トピック(&T)", u"Topics(&T)"},
      {m.miHContents, u"トピックの検索", u"Search"},
      {m.miHAbout, u"バージョン情報(&A)", u"About(&A)"},
      {grid_->cmdDispChg(), u"表示切替", u"Change"},
      {c_.cmdStart, u"印刷", u"Print"},
      {c_.cmdPreview, u"プレビュー", u"Preview"},
      {c_.cmdCancel, u"キャンセル", u"Cancel"},
      {grid_->cmdUp(), u"上へ移動", u"Up"},
      {grid_->cmdDown(), u"下へ移動", u"Down"},
      {c_.cmdPage, u"ページ設定", u"Page Setting"},
      {grid_->cmdMulti(), u"複数行入力", u"Multi Line"},
      {grid_->cmbCtrlIn(), u"制御コード", u"Control Code"},
      {grid_->cmdUndo(), u"データを印刷前に戻す", u"Restore Data"},
      {c_.cmdStop, u"印刷中止", u"Print Cancel"},
      {c_.framStart, u"印字開始位置", u"Print Start Position"},
      {c_.lblStartY, u"縦　：", u"Top   :"},
      {c_.lblStartX, u"横　：", u"Left　："},
      {c_.lblPrint, u"使用するプリンタ :", u"Printer Name :"},
      {c_.lblPaper, u"選択されている用紙 :", u"Paper Size :"},
      {c_.framCount, u"印刷枚数", u"Pages"},
      {c_.lblSend, u"送信枚数　:", u"Spool Pages　:"},
      {c_.optPage[0], u"ページ数で指定", u"Print Pages"},
      {c_.optPage[1], u"ラベル数で指定", u"Label Pages"},
      {c_.cmdJob, u"印刷ｼﾞｮﾌﾞ", u"Print JOB"},
  };
  for (const Texts& text : texts) SetCaption(text.item, QString::fromUtf16(english ? text.english : text.japanese));
  m.barPrint->adjustSize();
  m.barPrint->update();
}

}  // namespace qlt
