/*
 * Builds a fixed help dialog on entering composite-symbol data: message lines, a first example
 * where one data string is split at a vertical bar with an arrow up to each half, and a second
 * example of three link frames joined by plus signs. Every label that SetCaptions fills is created
 * empty under an object name, and SetCaptions finds each one by that name. The sample data labels
 * keep the fixed text given here. The constructor sets no captions, so Load or SetCaptions must
 * run before the messages show.
 */
#include "dialogs/composite_help_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/globals.h"
#include "dialogs/dialog_controls.h"

namespace qlt {

namespace {

// A short arrow pointing up, drawn with a stem and two barbs.
class UpArrow : public QWidget {
 public:
  // The fixed size leaves room for the full-height stem and for barbs reaching 5 pixels to each
  // side.
  explicit UpArrow(QWidget* parent) : QWidget(parent) { setFixedSize(16, 24); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const int middle = width() / 2;
    // The stem runs the whole height from the tip at the top; each barb then goes from the tip 5
    // pixels out and 6 down.
    painter.drawLine(middle, 1, middle, height() - 1);
    painter.drawLine(middle, 1, middle - 5, 7);
    painter.drawLine(middle, 1, middle + 5, 7);
  }
};

// The object name is what SetCaptions searches for, so it must match a control name in its table.
QLabel* Text(QWidget* parent, const QString& name, const QString& text = {}) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

// A frame of the second example: its caption, the kind of data above, the data below.
QGroupBox* LinkBox(QWidget* parent, const QString& name, const QString& caption, QLabel* kind, QLabel* data) {
  auto* frame = new QGroupBox(caption, parent);
  frame->setObjectName(name);
  auto* layout = new QVBoxLayout(frame);
  // kind and data are made with the row widget as parent, so they are moved into the frame before
  // its layout takes them.
  kind->setParent(frame);
  data->setParent(frame);
  layout->addWidget(kind, 0, Qt::AlignCenter);
  layout->addWidget(data, 0, Qt::AlignCenter);
  return frame;
}

QLabel* Plus(QWidget* parent, const QString& name) {
  QLabel* plus = Text(parent, name, QStringLiteral("+"));
  // The plus sign keeps this face and 14.25 points in both languages.
  QFont font(QStringLiteral("ＭＳ ゴシック"));
  font.setPointSizeF(14.25);
  plus->setFont(font);
  return plus;
}

}  // namespace

CompositeHelpDialog::CompositeHelpDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("dlgRSSHelp"));
  setWindowTitle(QStringLiteral("Composite"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);

  auto* example = new QWidget(this);
  auto* firstExample = new QGridLayout(example);
  // The sample spans both columns so the two arrows and data labels below sit under its two
  // halves.
  firstExample->addWidget(Text(example, QStringLiteral("Label1"), QStringLiteral("1234567890123|ABCDEFGHIJKLM")), 0, 0, 1, 2,
                          Qt::AlignCenter);
  firstExample->addWidget(new UpArrow(example), 1, 0, Qt::AlignCenter);
  firstExample->addWidget(new UpArrow(example), 1, 1, Qt::AlignCenter);
  // The indexed names tell the first example's labels, "(0)", from the second's, "(1)"; the table
  // gives both the same caption.
  firstExample->addWidget(Text(example, QStringLiteral("lbl1Data(0)")), 2, 0, Qt::AlignCenter);
  firstExample->addWidget(Text(example, QStringLiteral("lbl2Data(0)")), 2, 1, Qt::AlignCenter);

  auto* links = new QWidget(this);
  auto* secondExample = new QHBoxLayout(links);
  secondExample->addWidget(LinkBox(links, QStringLiteral("fraLink1"), QStringLiteral("Link1"),
                                   Text(links, QStringLiteral("lbl1Data(1)")),
                                   Text(links, QStringLiteral("Label8"), QStringLiteral("1234567890123"))));
  secondExample->addWidget(Plus(links, QStringLiteral("Label6")));
  secondExample->addWidget(LinkBox(links, QStringLiteral("fraLink2"), QStringLiteral("Link2"),
                                   Text(links, QStringLiteral("lblBar")), Text(links, QStringLiteral("Label9"), QStringLiteral("|"))));
  secondExample->addWidget(Plus(links, QStringLiteral("Label7")));
  secondExample->addWidget(LinkBox(links, QStringLiteral("fraLink3"), QStringLiteral("Link3"),
                                   Text(links, QStringLiteral("lbl2Data(1)")),
                                   Text(links, QStringLiteral("Label10"), QStringLiteral("ABCDEFGHIJKLM"))));

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("OKButton"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Text(this, QStringLiteral("lblMsg1")));
  layout->addWidget(Text(this, QStringLiteral("lblMsg2")));
  layout->addWidget(Text(this, QStringLiteral("lblRei(0)")));
  layout->addWidget(example);
  layout->addWidget(Text(this, QStringLiteral("lblMsg3")));
  auto* intro = new QHBoxLayout;
  intro->addWidget(Text(this, QStringLiteral("lblRei(1)")));
  // The message takes the spare width beside the example marker.
  intro->addWidget(Text(this, QStringLiteral("lblMsg4")), 1);
  layout->addLayout(intro);
  layout->addWidget(links);
  layout->addWidget(ok, 0, Qt::AlignCenter);
}

void CompositeHelpDialog::Load() { SetCaptions(LangFlag); }

// CaptionText picks the Japanese or English text by lang; a name with no label in this dialog is
// skipped, and labels missing from the table keep their text.
void CompositeHelpDialog::SetCaptions(int16_t lang) {
  struct Caption {
    const char* control;
    const char* japanese;
    const char16_t* english;
  };
  // Built once and shared by every call.
  static const Caption kCaptions[] = {
      {"lblMsg1", "Compositeのバーコードを使用する場合、１次元の印字データの後に、",
       u"When you use the bar code of Composite, please input \" | \" (Vertical bar)"},
      {"lblMsg2", "\"｜\"(バーティカルバー)を入力し、続いて２次元の印字データを入力してください。",
       u"and input 2D printing data continuously after 1D printing data."},
      {"lblRei(0)", "(例)", u"Ex )"},
      {"lblRei(1)", "(例)", u"Ex )"},
      {"lbl1Data(0)", "１次元データ", u"1D Data"},
      {"lbl1Data(1)", "１次元データ", u"1D Data"},
      {"lbl2Data(0)", "２次元データ", u"2D Data"},
      {"lbl2Data(1)", "２次元データ", u"2D Data"},
      {"lblMsg3", "印字データの入力方法でリンク機能を使用する時も同様です。",
       u"It is the same when using a link function by the input method of printing data."},
      {"lblMsg4", "リンクソースの結合機能を使用した例", u"The example which used the joint function of link source"},
      {"lblBar", "バーティカルバー", u"Vertical bar"},
  };
  for (const Caption& caption : kCaptions) {
    if (auto* label = findChild<QLabel*>(QString::fromLatin1(caption.control))) {
      label->setText(CaptionText(lang, caption.japanese, caption.english));
    }
  }
}

}  // namespace qlt
