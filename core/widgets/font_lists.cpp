#include "core/widgets/font_lists.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QListWidget>

#include "core/globals.h"
#include "core/startup_defaults.h"
#include "platform/font_availability.h"

namespace qlt {

namespace {

template <typename List, typename Items>
void AppendItems(List* list, const Items& items) {
  for (QStringView item : items) list->addItem(item.toString());
}

QStringList PrintableFonts() {
  QStringList names = QFontDatabase::families() + MappedFontNames();
  names.removeDuplicates();
  names.sort();
  return names;
}

}  // namespace

void SetFontList(QComboBox* list) {
  list->clear();
  list->addItems(PrintableFonts());
}

void SetFontList(QListWidget* list) {
  list->clear();
  list->addItems(PrintableFonts());
}

void FillFontStyleList(QComboBox* list) { AppendItems(list, FontStyleItems(LangFlag)); }
void FillFontStyleList(QListWidget* list) { AppendItems(list, FontStyleItems(LangFlag)); }
void FillFontSizeList(QComboBox* list) { AppendItems(list, kFontSizeItems); }
void FillFontSizeList(QListWidget* list) { AppendItems(list, kFontSizeItems); }

}  // namespace qlt
