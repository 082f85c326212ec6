#pragma once
// The controls the text and barcode dialogs share around their panels: the position frame,
// the name, comment and link-source switch of the data page, and the OK and Cancel buttons
// with the status bar below the tabs.

#include <array>

#include "dialogs/dialog_controls.h"

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QWidget;

namespace qlt {

struct DataPageControls {
  QGroupBox* framLocation;
  QLabel* lblLocation;
  QLineEdit* txtStartX;
  QLineEdit* txtStartY;
  QLabel* Label15;
  QLineEdit* txtSizeX;
  QLineEdit* txtSizeY;
  QLabel* lblRotation;
  QComboBox* cmbRotation;
  QLabel* lblRotationUnit;
  std::array<QLabel*, 2> units;  // lblPartsUnit(4) and (5)
  QLabel* lblComment;
  QLabel* lblComm;
  QLineEdit* txtComment;
  QLineEdit* txtCom;
  QCheckBox* chkLinkSrc;
  QBoxLayout* column;  // the input modes, the position, the name and comment, the switch
};

// Makes the shared data-page controls in `page` and lays them out in a column under the frame
// of the input modes.
DataPageControls BuildDataPageControls(QWidget* page, QGroupBox* inputMethod);

// The captions of these controls, and of the lock and no-print switches, in both dialogs.
inline constexpr CaptionRow kDataPageCaptions[] = {
    {"btnCancel", "キャンセル", u"Cancel"},
    {"chkRock", "レイアウトをロックする", u"Layout Lock"},
    {"chkPrint", "このパーツを印字しない", u"Not Print"},
    {"framInputMethod", "データ入力方法", u"Input Mode"},
    {"optDataInput(0)", "固定", u"Fixed"},
    {"optDataInput(1)", "可変", u"Variable"},
    {"optDataInput(2)", "リンク", u"Link"},
    {"framLocation", "印字位置", u"Position"},
    {"lblLocation", "印字開始座標 ( X , Y )", u"Starting Position(X , Y)"},
    {"Label15", "枠の大きさ( 幅 , 高さ )", u"Rectangle Size(Width , Height)"},
    {"lblRotation", "回転角度", u"Direction"},
    {"lblRotationUnit", "度", u""},
    {"framData", "印字内容", u"Parameters"},
    {"lblDataLen", "データバイト数", u"Data Bytes"},
    {"chkByte", "データバイト数を固定する", u"Fixed Digits"},
    {"lblLinkSrc", "リンクソース名", u"Link Sauce Name"},
    {"lblComm", "コメント", u"Comment"},
    {"lblComment", "変数名", u"Variable Name"},
    {"chkLinkSrc", "リンクソースにする", u"Set as Link Sauce"},
};

struct DialogButtons {
  QPushButton* btnOK;
  QPushButton* btnCancel;
  QStatusBar* StatusBar1;
};

// Lays the dialog out: the tabs, then OK (the default button) and Cancel, then the status bar.
DialogButtons BuildDialogButtons(QDialog* dialog, QTabWidget* tabs);

}  // namespace qlt
