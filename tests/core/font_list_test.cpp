// The font-name lists of the tool bar and the text dialogs.

#include <QCollator>
#include <QComboBox>
#include <gtest/gtest.h>

#include "core/widgets/font_lists.h"

namespace {

TEST(FontListTest, PrintableFontsAreSortedWithoutRegardToCaseAndTheMappedNamesAreAmongThem) {
  QComboBox list;
  list.addItem(QStringLiteral("left over"));
  qlt::SetFontList(&list);
  QStringList names;
  for (int i = 0; i < list.count(); ++i) names << list.itemText(i);
  EXPECT_FALSE(names.contains(QStringLiteral("left over")));
  EXPECT_TRUE(names.contains(QStringLiteral("ＭＳ ゴシック")));
  EXPECT_TRUE(names.contains(QStringLiteral("Times New Roman")));
  EXPECT_EQ(names.count(QStringLiteral("Arial")), 1) << "a mapped name that is also installed is listed once";
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  for (qsizetype i = 1; i < names.size(); ++i) {
    EXPECT_LE(collator.compare(names[i - 1], names[i]), 0) << names[i - 1].toStdString() << " before " << names[i].toStdString();
  }
}

}  // namespace
