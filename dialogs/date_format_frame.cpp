/*
 * Builds the date and time format builder as a group box. The date and time rows are made from the
 * two tables below, and each button writes its DateItem code into the first free slot of the
 * shared DateItems list. The literal box with Insert adds a code-1 slot together with its text,
 * and Back clears the last used slot. Every handler then rebuilds the read-only preview from
 * DateItems. setCaptions finds the row labels by the object names the tables give them, so a
 * label's name must be the same in both places.
 */
#include "dialogs/date_format_frame.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <span>
#include <vector>

#include "content/date_text.h"
#include "dialogs/date_items.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/field_filter.h"

namespace qlt {

namespace {

// The most characters a literal may have; the literal box is limited to this.
constexpr int kLiteralChars = 4;
// The DateItem code of a slot whose text is a literal from txtDateText.
constexpr int16_t kLiteralCode = 1;

// One button of the builder: its array, index, caption and the DateItem code it appends.
struct ItemButton {
  // array and index together make the button's object name, for example "cmdYear(2)".
  const char* array;
  int index;
  const char* caption;
  int16_t code;
};

// Row by row: the label of the row, then its buttons.
struct ItemRow {
  const char* label;
  std::vector<ItemButton> buttons;
};

const ItemRow kDateRows[] = {
    {"lblYear", {{"cmdYear", 0, "0", 2}, {"cmdYear", 1, "00", 3}, {"cmdYear", 2, "2000", 4}}},
    {"lblMonth",
     {{"cmdMonth", 0, "1-12", 5}, {"cmdMonth", 1, "01-12", 6}, {"cmdMonth", 2, "English", 7}, {"cmdMonth", 3, "ENG", 17}}},
    {"lblDate", {{"cmdDay", 0, "1-31", 8}, {"cmdDay", 1, "01-31", 9}}},
};
const ItemRow kTimeRows[] = {
    {"lbl12", {{"cmdHour12", 0, "0-11", 10}, {"cmdHour12", 1, "00-11", 11}, {"cmdHour24", 2, "AM/PM", 14}}},
    {"lbl24", {{"cmdHour24", 0, "0-23", 12}, {"cmdHour24", 1, "00-23", 13}}},
    {"lblMinute", {{"cmdMinute", 0, "0-59", 15}, {"cmdMinute", 1, "00-59", 16}}},
};

}  // namespace

DateFormatFrame::DateFormatFrame(QWidget* parent) : QGroupBox(parent) {
  setObjectName(QStringLiteral("framDateFrmat"));
  // Makes one group box per table: each row's label goes in column 0 and its buttons go in columns
  // 1, 2 and so on. Each button captures its own code by value, so a click appends that code no
  // matter how many buttons were built.
  const auto build = [this](const char* name, std::span<const ItemRow> rows) {
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QString::fromLatin1(name));
    auto* grid = new QGridLayout(frame);
    int line = 0;
    for (const ItemRow& row : rows) {
      auto* label = new QLabel(frame);
      label->setObjectName(QString::fromLatin1(row.label));
      grid->addWidget(label, line, 0);
      int column = 1;
      for (const ItemButton& item : row.buttons) {
        auto* button = new QPushButton(QString::fromLatin1(item.caption), frame);
        button->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromLatin1(item.array)).arg(item.index));
        // A button that is not auto-default does not become the dialog's default button when it
        // has the focus, so Enter does not press it.
        button->setAutoDefault(false);
        const int16_t code = item.code;
        connect(button, &QPushButton::clicked, this, [this, code] { appendItem(code); });
        grid->addWidget(button, line, column++);
      }
      ++line;
    }
    return frame;
  };
  framDate_ = build("framDate", kDateRows);
  framTime_ = build("framTime", kTimeRows);

  framText_ = new QGroupBox(this);
  framText_->setObjectName(QStringLiteral("framText"));
  txtDateText = new QLineEdit(framText_);
  txtDateText->setObjectName(QStringLiteral("txtDateText"));
  // Filter refuses only typing that makes the text longer than four characters.
  Filter(txtDateText).setMaxLength(kLiteralChars);
  cmdInsert_ = new QPushButton(framText_);
  cmdInsert_->setObjectName(QStringLiteral("cmdInsert"));
  cmdInsert_->setAutoDefault(false);
  auto* literal = new QHBoxLayout(framText_);
  literal->addWidget(txtDateText);
  literal->addWidget(cmdInsert_);

  lblPreview_ = new QLabel(this);
  lblPreview_->setObjectName(QStringLiteral("lblPreview"));
  txtDate = new QLineEdit(this);
  txtDate->setObjectName(QStringLiteral("txtDate"));
  txtDate->setReadOnly(true);
  // The Base colour is set to the Window colour, so the preview looks like a read-only box.
  QPalette grey = txtDate->palette();
  grey.setColor(QPalette::Base, grey.color(QPalette::Window));
  txtDate->setPalette(grey);
  // Shows the quoted form of an empty format until the first handler calls refreshPreview.
  txtDate->setText(QStringLiteral("\"\""));
  cmdBack_ = new QPushButton(this);
  cmdBack_->setObjectName(QStringLiteral("cmdBack"));
  cmdBack_->setAutoDefault(false);

  auto* layout = new QGridLayout(this);
  layout->addWidget(framDate_, 0, 0, 1, 3);
  layout->addWidget(framTime_, 1, 0, 1, 3);
  layout->addWidget(framText_, 2, 0, 1, 3);
  layout->addWidget(lblPreview_, 3, 0);
  layout->addWidget(txtDate, 3, 1);
  layout->addWidget(cmdBack_, 3, 2);
  // Only the preview column stretches, so the preview box takes any spare width.
  layout->setColumnStretch(1, 1);

  connect(cmdInsert_, &QPushButton::clicked, this, [this] { insertClicked(); });
  connect(cmdBack_, &QPushButton::clicked, this, [this] { backClicked(); });
}

// lang 0 gives the Japanese captions and any other value the English ones; see CaptionText. The
// labels are looked up by the names the row tables give them.
void DateFormatFrame::setCaptions(int16_t lang) {
  const auto caption = [lang](const char* ja, const char16_t* en) { return CaptionText(lang, ja, en); };
  setTitle(caption("日付や時刻のフォーマット", u"Date / Time Format"));
  framDate_->setTitle(caption("日付", u"Date"));
  findChild<QLabel*>(QStringLiteral("lblYear"))->setText(caption("年", u"Year"));
  findChild<QLabel*>(QStringLiteral("lblMonth"))->setText(caption("月", u"Month"));
  findChild<QLabel*>(QStringLiteral("lblDate"))->setText(caption("日", u"Day"));
  framTime_->setTitle(caption("時間", u"Time"));
  findChild<QLabel*>(QStringLiteral("lbl12"))->setText(caption("12時間制", u"12-hour System"));
  findChild<QLabel*>(QStringLiteral("lbl24"))->setText(caption("24時間制", u"24-hour System"));
  findChild<QLabel*>(QStringLiteral("lblMinute"))->setText(caption("分", u"Minute"));
  framText_->setTitle(caption("挿入文字", u"Inserted Character"));
  cmdInsert_->setText(caption("挿入", u"Insert"));
  lblPreview_->setText(caption("プレビュー", u"Preview"));
  cmdBack_->setText(caption("戻す", u"Back"));
}

// Because the used slots always run from 0 without gaps, the first free slot is the end of the
// list. A negative slot means all slots are used, and the click then changes nothing, not even the
// preview.
void DateFormatFrame::appendItem(int16_t code) {
  const int16_t slot = GetFreeDateItem(DateItems.codes);
  if (slot < 0) return;
  DateItems.codes[static_cast<std::size_t>(slot)] = code;
  refreshPreview();
}

void DateFormatFrame::insertClicked() {
  // An empty literal is ignored and uses no slot.
  if (txtDateText->text().isEmpty()) return;
  const int16_t slot = GetFreeDateItem(DateItems.codes);
  if (slot < 0) return;
  DateItems.codes[static_cast<std::size_t>(slot)] = kLiteralCode;
  DateItems.texts[static_cast<std::size_t>(slot)] = txtDateText->text();
  refreshPreview();
}

// A first free slot of 0 means the list is empty, so there is nothing to remove. A negative slot
// means the list is full, so the last slot is kDateItems - 1. Otherwise the last used slot is the
// one before the first free one: with items in 0 to 2 the free slot is 3, and slot 2 is cleared.
// Clearing the text as well leaves no literal behind in the freed slot.
void DateFormatFrame::backClicked() {
  const int16_t slot = GetFreeDateItem(DateItems.codes);
  if (slot == 0) return;
  const auto last = static_cast<std::size_t>(slot < 0 ? kDateItems - 1 : slot - 1);
  DateItems.codes[last] = 0;
  DateItems.texts[last].clear();
  refreshPreview();
}

void DateFormatFrame::refreshPreview() { txtDate->setText(MakeDateText(DateItems.codes, DateItems.texts, 0)); }

}  // namespace qlt
