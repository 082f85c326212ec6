#pragma once
// What a text box of a part dialog takes: every character that typing, pasting, dropping or an
// input method puts into it passes the box's character test, the text grows beyond its maximum
// length only never (0: no limit; text set from code is never cut), and it never holds more
// CP932 bytes than its byte limit. A change that breaks a rule is refused whole.
//
// Also the focus handlers of the boxes: what runs when a control gets and loses the focus.

#include <QString>
#include <QValidator>
#include <cstdint>
#include <functional>

class QLineEdit;
class QWidget;

namespace qlt {

class FieldFilter : public QValidator {
 public:
  // Whether character `c` may stand at `position` of `text` (the text after the change).
  using CharTest = std::function<bool(QChar c, const QString& text, int position)>;

  explicit FieldFilter(QLineEdit* box);

  int maxLength() const { return maxLength_; }
  void setMaxLength(int characters) { maxLength_ = characters; }
  void setMaxBytes(int bytes) { maxBytes_ = bytes; }
  void setCharTest(CharTest test) { test_ = std::move(test); }

  // True when a change of the box from its present text to `text` is taken.
  bool accepts(const QString& text) const;

  State validate(QString& input, int& pos) const override;

 private:
  QLineEdit* box_;
  QString last_;  // the text the box holds: what a change starts from
  int maxLength_ = 0;
  int maxBytes_ = 0;
  CharTest test_;
};

// The filter of the box, made and installed when it has none.
FieldFilter& Filter(QLineEdit* box);
// The box's filter, or nullptr.
const FieldFilter* FindFieldFilter(const QLineEdit* box);

// Character tests: KeyNumeric of that mode (digits; "." in modes 1 and 3; "-" in modes 2 and 3).
FieldFilter::CharTest NumericKeys(int16_t mode);
// Nothing is typed into the box (backspace still deletes).
FieldFilter::CharTest NoKeys();

// The keys typed into a list (a drop-down list searches its entries by them) pass the test
// first: a refused character never reaches the list.
void FilterListKeys(QWidget* list, FieldFilter::CharTest test);

// Runs `gotFocus` when the control receives the focus and `lostFocus` when it loses it; either
// may be empty.
void OnFocus(QWidget* control, std::function<void()> gotFocus, std::function<void()> lostFocus);

// The whole text is selected whenever the box receives the focus.
void SelectOnFocus(QLineEdit* box);

}  // namespace qlt
