/*
 * Builds the read-only file-information box from a DocFileInfoRec. Three free functions turn the
 * stored version text, byte length and time text into display strings. The constructor puts these
 * beside fixed English captions in a three-row grid between two black rules, under an icon and a
 * blue heading, with OK alone closing it.
 */
#include "editor/shell_dialogs/file_info_dialog.h"

#include <QApplication>
#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/vb_number.h"

namespace qlt {

namespace {

// Binary kilobytes: 2560 bytes divide to 2.5.
constexpr double kBytesPerKilobyte = 1024;
constexpr int kIconPixels = 32;

QFont Gothic(double points) {
  // Every text of the box uses this face, at the size each caller gives.
  QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
  font.setPointSizeF(points);
  return font;
}

QLabel* Label(QWidget* parent, const QString& name, const QString& text = {}) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  // Every caption and value is set at 11.25 points.
  label->setFont(Gothic(11.25));
  return label;
}

QFrame* BlackLine(QWidget* parent, const QString& name) {
  auto* line = new QFrame(parent);
  line->setObjectName(name);
  line->setFrameShape(QFrame::HLine);
  // A plain line whose WindowText colour is black draws a one-pixel black rule.
  line->setFrameShadow(QFrame::Plain);
  line->setLineWidth(1);
  QPalette black = line->palette();
  black.setColor(QPalette::WindowText, Qt::black);
  line->setPalette(black);
  return line;
}

}  // namespace

QString FileVersionLabel(const QString& versionText) {
  // An empty version text stays empty, since mid(1) of it gives nothing.
  QString shown = versionText.mid(1);
  while (shown.endsWith(u' ')) shown.chop(1);
  // Only a lower-case "b" is replaced; "B" stays as it is.
  return shown.replace(u'b', u'β');
}

QString FileSizeLabel(float fileLength) {
  // The float is widened to double before dividing, so the kilobyte value is computed in double
  // precision.
  return FormatZeros(static_cast<double>(fileLength) / kBytesPerKilobyte, 1, 2) + QStringLiteral("KB");
}

QString FileUpdateLabel(const QString& fileDateTime) {
  // "H" accepts a one- or two-digit hour, so "2004/05/13 9:05:00" parses and is shown as
  // "2004/05/13 09:05". The seconds are dropped.
  const QDateTime time = QDateTime::fromString(fileDateTime, QStringLiteral("yyyy/MM/dd H:mm:ss"));
  return time.isValid() ? time.toString(QStringLiteral("yyyy/MM/dd HH:mm")) : fileDateTime;
}

FileInfoDialog::FileInfoDialog(const DocFileInfoRec& info, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("dlgFileVer"));
  setWindowTitle(QStringLiteral("FileVersion"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  auto* icon = new QLabel(this);
  icon->setObjectName(QStringLiteral("picIcon"));
  // The application's window icon at 32 by 32 pixels; with no icon set, the label stays empty.
  icon->setPixmap(QApplication::windowIcon().pixmap(kIconPixels, kIconPixels));
  auto* heading = new QLabel(QStringLiteral("File Version"), this);
  heading->setObjectName(QStringLiteral("lblTitle"));
  heading->setFont(Gothic(18));
  heading->setAlignment(Qt::AlignCenter);
  QPalette blue = heading->palette();
  blue.setColor(QPalette::WindowText, Qt::blue);
  heading->setPalette(blue);

  // Each value is shown on its own, so that one that cannot be read leaves the others.
  lblVersion = Label(this, QStringLiteral("lblVersion"), FileVersionLabel(info.sVersion));
  lblSize = Label(this, QStringLiteral("lblSize"), FileSizeLabel(info.fFileLength));
  lblUpdate = Label(this, QStringLiteral("lblUpdate"), FileUpdateLabel(info.sFileDateTime));
  auto* rows = new QGridLayout;
  rows->addWidget(Label(this, QStringLiteral("Label1"), QStringLiteral("File Version")), 0, 0);
  rows->addWidget(lblVersion, 0, 1);
  rows->addWidget(Label(this, QStringLiteral("Label2"), QStringLiteral("File Size")), 1, 0);
  rows->addWidget(lblSize, 1, 1);
  rows->addWidget(Label(this, QStringLiteral("Label3"), QStringLiteral("File Update")), 2, 0);
  rows->addWidget(lblUpdate, 2, 1);
  rows->setColumnStretch(1, 1);

  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  // Enter anywhere in the box confirms it.
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  cmdUpdate = new QPushButton(QStringLiteral("Update history"), this);
  cmdUpdate->setObjectName(QStringLiteral("cmdUpdate"));
  cmdUpdate->setAutoDefault(false);
  cmdUpdate->hide();

  auto* top = new QHBoxLayout;
  top->addWidget(icon);
  top->addWidget(heading, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(BlackLine(this, QStringLiteral("Line1")));
  layout->addLayout(rows);
  layout->addWidget(BlackLine(this, QStringLiteral("Line2")));
  layout->addLayout(buttons);
  // The box takes the size its layout asks for and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace qlt
