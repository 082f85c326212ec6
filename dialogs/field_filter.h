#pragma once
// What a text box of a part dialog takes: every character that typing, pasting, dropping or an
// input method puts into it passes the box's character test, the text grows beyond its maximum
// length only never (0: no limit; text set from code is never cut), and it never holds more
// CP932 bytes than its byte limit. A change that breaks a rule is refused whole, with the
// desktop's beep and a word why: the limit it passes, or for a refused character which
// characters the box takes, found from its test, or the box's own words.
//
// Also the focus handlers of the boxes: what runs when a control gets and loses the focus.

#include <QString>
#include <QValidator>
#include <cstdint>
#include <functional>
#include <optional>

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
  // The words that tell why a character was refused, in place of the characters the test
  // takes; an empty text leaves the characters the test takes.
  void setRefusalText(std::function<QString(QChar)> text) { refusalText_ = std::move(text); }

  State validate(QString& input, int& pos) const override;

 private:
  // Why a change to `text` is refused: the limit it passes, or the first character the test
  // refuses; nothing when the change is taken.
  std::optional<QString> refusal(const QString& text) const;
  // The words for refused character `c` at `position` of `text`.
  QString refusedCharacterText(QChar c, const QString& text, int position) const;

  QLineEdit* box_;
  QString last_;  // the text the box holds: what a change starts from
  int maxLength_ = 0;
  int maxBytes_ = 0;
  CharTest test_;
  std::function<QString(QChar)> refusalText_;
};

// The filter of the box, made and installed when it has none.
FieldFilter& Filter(QLineEdit* box);
// The box's filter, or nullptr.
const FieldFilter* FindFieldFilter(const QLineEdit* box);

// Character tests: KeyNumeric of that mode (digits; "." in modes 1 and 3; "-" in modes 2 and 3).
FieldFilter::CharTest NumericKeys(int16_t mode);
// Whether a document can keep the character: its code page, CP932, holds it.
bool IsStorableKey(QChar c);
// The words for a character a document cannot keep; empty for one it can.
QString UnstorableKeyRefusal(QChar c);
// Only characters a document can keep are taken, and told so when refused: names and comments.
void KeepStorableOnly(QLineEdit* box);

// The keys typed into a list (a drop-down list searches its entries by them) pass the test
// first: a refused character never reaches the list.
void FilterListKeys(QWidget* list, FieldFilter::CharTest test);

// Runs `gotFocus` when the control receives the focus and `lostFocus` when it loses it; either
// may be empty.
void OnFocus(QWidget* control, std::function<void()> gotFocus, std::function<void()> lostFocus);

// The whole text is selected whenever the box receives the focus.
void SelectOnFocus(QLineEdit* box);

}  // namespace qlt
