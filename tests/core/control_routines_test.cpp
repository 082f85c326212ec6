#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "core/font_names.h"
#include "core/widgets/control_routines.h"

namespace qlt {
namespace {

TEST(ControlRoutines, EnterMovesTheFocusLikeTab) {
  QDialog dialog;
  auto* first = new QLineEdit(&dialog);
  auto* second = new QLineEdit(&dialog);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(first);
  layout->addWidget(second);
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  first->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), first);

  EXPECT_EQ(EnterToTab(9), 0);
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), first);

  EXPECT_EQ(EnterToTab(13), -1);
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), second);
}

TEST(ControlRoutines, SelectAllAndListLookUp) {
  QLineEdit box(QStringLiteral("12.5"));
  SelectAllText(&box);
  EXPECT_EQ(box.selectedText(), QStringLiteral("12.5"));
  QLabel label;
  SelectAllText(&label);  // not a text box: nothing happens

  QComboBox combo;
  EXPECT_EQ(FindListIndex(&combo, QStringLiteral("A4")), -1);
  combo.addItems({QStringLiteral("a4"), QStringLiteral("A4"), QStringLiteral("A4")});
  EXPECT_EQ(FindListIndex(&combo, QStringLiteral("A4")), 1);
  EXPECT_EQ(FindListIndex(&combo, QStringLiteral("A")), -1);
  QListWidget list;
  EXPECT_EQ(FindListIndex(&list, QStringLiteral("x")), -1);
  list.addItems({QStringLiteral("X"), QStringLiteral("x")});
  EXPECT_EQ(FindListIndex(&list, QStringLiteral("x")), 1);
}

TEST(ControlRoutines, InputFontFollowsTheFontsScript) {
  QLineEdit box;
  const InputFontSetting arial = SetInputFont(QStringLiteral("Arial"), &box);
  EXPECT_EQ(arial.charSet, 0);
  EXPECT_EQ(arial.imeMode, 3);
  EXPECT_FALSE(box.testAttribute(Qt::WA_InputMethodEnabled));
  EXPECT_EQ(box.font().family(), QStringLiteral("Arial"));

  const InputFontSetting gothic = SetInputFont(QStringLiteral("ＭＳ ゴシック"), &box);
  EXPECT_EQ(gothic.charSet, 128);
  EXPECT_EQ(gothic.imeMode, 2);
  EXPECT_TRUE(box.testAttribute(Qt::WA_InputMethodEnabled));

  EXPECT_TRUE(IsJapaneseFontName(u""));
  EXPECT_TRUE(IsJapaneseFontName(u"ｺﾞｼｯｸ"));
  EXPECT_FALSE(IsJapaneseFontName(u"Times New Roman"));
}

TEST(ControlRoutines, DotCaption) {
  QLabel label;
  SetDotCaption(1, &label);
  EXPECT_EQ(label.text(), QStringLiteral("dot"));
  SetDotCaption(0, &label);
  EXPECT_EQ(label.text(), QStringLiteral("dots"));
  SetDotCaption(2, &label);
  EXPECT_EQ(label.text(), QStringLiteral("dots"));
}

}  // namespace
}  // namespace qlt
