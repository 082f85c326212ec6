#include "core/widgets/font_lists.h"

#include <QCollator>
#include <QComboBox>
#include <QListWidget>
#include <algorithm>

#include "core/globals.h"
#include "core/startup_defaults.h"
#include "platform/font_availability.h"

namespace qlt {

namespace {

template <typename List, typename Items>
void AppendItems(List* list, const Items& items) {
  for (QStringView item : items) list->addItem(item.toString());
}

// In the order of the platform's sorted list: by the user's language, without regard to case.
QStringList PrintableFonts() {
  QStringList names = PrinterFontNames();
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  std::stable_sort(names.begin(), names.end(),
                   [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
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
