/*
 * Builds the About box in code. Labels and buttons are named like form controls and arranged in
 * nested box layouts, with captions picked from the interface language flag. A fixed-size
 * constraint sizes the dialog to its contents. The system-information button hands off to an
 * outside tool and reports failure with a numbered message.
 */
#include "editor/shell_dialogs/about_dialog.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/document_version.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/widgets/interface_language.h"
#include "platform/message_box.h"
#include "platform/system_info_tool.h"

namespace qlt {

namespace {

constexpr int16_t kNoSystemInfoMessage = 106;
constexpr int kLogoPixels = 48;

// The legal notices of the program's version information.
constexpr QStringView kTrademarks = u"Quillet is a registered trademark of ORVANE KASTEL.";
constexpr QStringView kRights = u"Copyright (C) ORVANE KASTEL. All rights reserved.";

QFont Font(const QString& family, double points, bool bold = false) {
  QFont font(family);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

QLabel* Label(QWidget* parent, const char* name, const QString& text = {}) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

}  // namespace

QString AboutVersionText(int major, int minor) {
  // The minor number is zero-padded to two digits, so 3 and 5 give "Version 3.05", while 1 and 289
  // give "Version 1.289".
  return QStringLiteral("Version %1.%2").arg(major).arg(minor, 2, 10, QLatin1Char('0'));
}

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAbout"));
  // CustomizeWindowHint drops the default title-bar hints, and only the title hint is added back.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFont(InterfaceFont(LangFlag));

  auto* logo = Label(this, "picIcon");
  // The logo is the application's window icon, set in main, rendered at 48 pixels.
  logo->setPixmap(QApplication::windowIcon().pixmap(kLogoPixels, kLogoPixels));
  logo->setFixedSize(kLogoPixels, kLogoPixels);
  lblTitle = Label(this, "lblTitle", QStringLiteral("Quillet"));
  lblTitle->setFont(InterfaceFont(LangFlag, 15.75));
  QPalette blue = lblTitle->palette();
  blue.setColor(QPalette::WindowText, Qt::blue);
  lblTitle->setPalette(blue);
  auto* mark = Label(this, "lblMark", QStringLiteral("R"));
  mark->setFont(Font(QStringLiteral("Arial"), 8.25, true));
  mark->setAlignment(Qt::AlignCenter);
  mark->setFixedSize(16, 16);
  // A 16-pixel square with an 8-pixel border radius draws the R inside a circle next to the title.
  mark->setStyleSheet(QStringLiteral("QLabel { border: 1px solid black; border-radius: 8px; }"));
  lblVersion = Label(this, "lblVersion", AboutVersionText(kProgramMajorVersion, kProgramMinorVersion));
  lblVersion->setFont(InterfaceFont(LangFlag, 12));
  lblDescription = Label(this, "lblDescription", kTrademarks.toString() + u'\n' + kRights.toString());
  lblDisclaimer = Label(this, "lblDisclaimer");
  lblDisclaimer->setWordWrap(true);
  auto* line = new QFrame(this);
  line->setObjectName(QStringLiteral("Line1"));
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setDefault(true);
  cmdSysInfo = new QPushButton(this);
  cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
  // Turning off auto-default on the system-information button keeps Enter on OK, the default
  // button.
  cmdSysInfo->setAutoDefault(false);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdSysInfo, &QPushButton::clicked, this, &AboutDialog::StartSysInfo);

  auto* title = new QHBoxLayout;
  title->addWidget(lblTitle);
  title->addWidget(mark, 0, Qt::AlignTop);
  title->addStretch();
  auto* texts = new QVBoxLayout;
  texts->addLayout(title);
  texts->addWidget(lblVersion);
  texts->addWidget(lblDescription);
  auto* top = new QHBoxLayout;
  top->addWidget(logo, 0, Qt::AlignTop);
  top->addLayout(texts, 1);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdSysInfo);
  buttons->addStretch();
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(lblDisclaimer, 1);
  bottom->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(line);
  layout->addLayout(bottom);
  // With SetFixedSize the dialog takes the layout's size hint and cannot be resized, so longer
  // captions make the box itself larger.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // SetCaptions is private and called only here, so the captions follow the language flag as it
  // was when the box was built.
  SetCaptions(LangFlag);
}

void AboutDialog::SetCaptions(int16_t lang) {
  // Language 0 gets the Japanese captions; any other value gets the English ones.
  if (lang == 0) {
    setWindowTitle(QStringLiteral("バージョン情報"));
    lblDisclaimer->setText(QStringLiteral("警告: このプログラムは日本国の法律および国際条約によって保護されています。"));
    cmdSysInfo->setText(QStringLiteral("システム情報"));
  } else {
    setWindowTitle(QStringLiteral("Version information"));
    lblDisclaimer->setText(
        QStringLiteral("Warning: this computer program is protected by the laws of Japan and international treaties."));
    cmdSysInfo->setText(QStringLiteral("System information"));
  }
}

void AboutDialog::StartSysInfo() {
  if (!StartSystemInfoTool()) ShowMessage(kNoSystemInfoMessage, kButtonsOk);
}

}  // namespace qlt
