#pragma once
// The controls the text and barcode dialogs share around their panels: the position frame,
// the name, comment and link-source switch of the data page, and the OK and Cancel buttons
// with the status bar below the tabs.

#include <array>
#include <initializer_list>
#include <utility>

#include "dialogs/dialog_controls.h"

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QWidget;

namespace qlt {

// The position frame (framLocation) of every part dialog but the line dialog: the start and
// size boxes with their unit labels and, where the part turns, the rotation list.
struct LocationControls {
  QGroupBox* framLocation;
  QLabel* lblLocation;
  QLineEdit* txtStartX;
  QLabel* lblLocation2;
  QLineEdit* txtStartY;
  QLabel* Label15;
  QLineEdit* txtSizeX;
  QLabel* lblLocation4;
  QLineEdit* txtSizeY;
  std::array<QLabel*, 2> units;
  QLabel* lblRotation = nullptr;
  QComboBox* cmbRotation = nullptr;
  QLabel* lblRotationUnit = nullptr;
};

// Makes the position frame in `parent`; its unit labels are lblPartsUnit(firstUnit) and the one
// after it.
LocationControls BuildLocationFrame(QWidget* parent, int firstUnit, bool withRotation);

struct DataPageControls : LocationControls {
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

// Lays the data page out: the shared column of `controls` on the left, the `right` controls one
// under another on the right, in `frame` (framBack(1)) filling `page`.
void LayOutDataPage(QWidget* page, QFrame* frame, const DataPageControls& controls,
                    std::initializer_list<QWidget*> right);

// The captions of these controls, and of the lock and no-print switches, in the text, barcode
// and 2D-code dialogs.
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
    {"lblLinkSrc", "リンクソース名", u"Link Source Name"},
    {"lblComm", "コメント", u"Comment"},
    {"lblComment", "変数名", u"Variable Name"},
    {"chkLinkSrc", "リンクソースにする", u"Set as Link Source"},
};

// The link-source name of the data frame: a caption and a box that shows the name, both
// hidden until the part is made a link source.
std::pair<QLabel*, QLineEdit*> BuildLinkSourceBox(QWidget* dataFrame);

struct DialogButtons {
  QPushButton* btnOK;
  QPushButton* btnCancel;
  QStatusBar* StatusBar1 = nullptr;
};

// Lays the dialog out: its content (the tabs), then OK (the default button) and Cancel, then the
// status bar when the dialog has one.
DialogButtons BuildDialogButtons(QDialog* dialog, QWidget* content, bool withStatusBar = true);

}  // namespace qlt
