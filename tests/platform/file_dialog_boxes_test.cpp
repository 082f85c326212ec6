// The file dialogs' name filters made from the filters the programs write.

#include <gtest/gtest.h>

#include "platform/widgets/file_dialog_boxes.h"

namespace {

TEST(FileDialogBoxesTest, FiltersBecomeTheDialogsNameFilters) {
  const struct {
    const char* name;
    const char* filter;
    QStringList expected;
  } cases[] = {
      {"documents", "Quillet File(*.qlt)|*.qlt", {QStringLiteral("Quillet File (*.qlt)")}},
      {"several patterns and entries", "Pictures|*.bmp;*.jpg|All Files (*.*)|*.*",
       {QStringLiteral("Pictures (*.bmp *.jpg)"), QStringLiteral("All Files (*)")}},
      {"a description without its patterns", "ページ設定|*.pgi", {QStringLiteral("ページ設定 (*.pgi)")}},
      {"a pattern missing at the end", "Broken", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(qlt::NameFilters(QString::fromUtf8(c.filter)), c.expected) << c.name;
  }
}

}  // namespace
