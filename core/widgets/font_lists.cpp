#include "core/widgets/font_lists.h"

#include <QComboBox>
#include <QListWidget>

#include "core/globals.h"
#include "core/startup_defaults.h"

namespace qlt {

namespace {

template <typename List, typename Items>
void AppendItems(List* list, const Items& items) {
  for (QStringView item : items) list->addItem(item.toString());
}

}  // namespace

void FillFontStyleList(QComboBox* list) { AppendItems(list, FontStyleItems(LangFlag)); }
void FillFontStyleList(QListWidget* list) { AppendItems(list, FontStyleItems(LangFlag)); }
void FillFontSizeList(QComboBox* list) { AppendItems(list, kFontSizeItems); }
void FillFontSizeList(QListWidget* list) { AppendItems(list, kFontSizeItems); }

}  // namespace qlt
