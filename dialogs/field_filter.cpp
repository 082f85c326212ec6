/*
 * Judges what the user types into line edits. FieldFilter is installed as the box's QValidator and
 * remembers the last text the box held. It refuses a change that makes the text too long, or that
 * raises its ANSI byte count past a limit, or that puts a refused character into the part that
 * changed. Each refusal is shown through TellRefusedKey. Event filters add focus callbacks and key
 * checks for other controls, and Filter reuses the filter a box already has, so later calls add
 * settings to the same one.
 */
#include "dialogs/field_filter.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "core/cp932.h"
#include "core/globals.h"
#include "core/key_filters.h"
#include "core/widgets/control_routines.h"
#include "core/widgets/refused_keys.h"

namespace qlt {

namespace {

// Parented to the control, so it is deleted with it. It runs the callbacks but never consumes the
// event.
class FocusWatcher : public QObject {
 public:
  FocusWatcher(QWidget* control, std::function<void()> gotFocus, std::function<void()> lostFocus)
      : QObject(control), gotFocus_(std::move(gotFocus)), lostFocus_(std::move(lostFocus)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn && gotFocus_) gotFocus_();
    if (event->type() == QEvent::FocusOut && lostFocus_) lostFocus_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> gotFocus_;
  std::function<void()> lostFocus_;
};

// Swallows the typed characters a test refuses before the control sees them.
class KeyWatcher : public QObject {
 public:
  KeyWatcher(QWidget* control, FieldFilter::CharTest test) : QObject(control), test_(std::move(test)) {}

  // Checks each printable character of the key press. The first refused character swallows the
  // whole key press and names the characters the test would accept at that position.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const QString typed = static_cast<QKeyEvent*>(event)->text();
      for (qsizetype i = 0; i < typed.size(); ++i) {
        if (typed[i].isPrint() && !test_(typed[i], typed, static_cast<int>(i))) {
          const auto takes = [&](QChar c) { return test_(c, typed, static_cast<int>(i)); };
          TellRefusedKey(qobject_cast<QWidget*>(watched),
                         RefusedKeyText(typed[i], AcceptedCharactersText(takes, LangFlag), LangFlag));
          return true;
        }
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  FieldFilter::CharTest test_;
};

}  // namespace

// The validator is parented to the box, so it is deleted with it. last_ follows every text change,
// including text set from code.
FieldFilter::FieldFilter(QLineEdit* box) : QValidator(box), box_(box), last_(box->text()) {
  box->setValidator(this);
  connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { last_ = text; });
}

// Trims the text that stayed the same at both ends, so only the changed span is tested. With last
// "12" and text "1a2", the prefix is 1 and the suffix is 1, so only 'a' is tested. The suffix is
// bounded by the untrimmed length, so the prefix and suffix never overlap.
std::optional<QString> FieldFilter::refusal(const QString& text) const {
  qsizetype prefix = 0;
  while (prefix < text.size() && prefix < last_.size() && text[prefix] == last_[prefix]) ++prefix;
  qsizetype suffix = 0;
  while (suffix < text.size() - prefix && suffix < last_.size() - prefix &&
         text[text.size() - 1 - suffix] == last_[last_.size() - 1 - suffix]) {
    ++suffix;
  }
  // The limits refuse only a change that makes the text longer or adds bytes, so an already
  // over-long text can still be shortened.
  const bool grows = text.size() > last_.size();
  if (maxLength_ > 0 && text.size() > maxLength_ && grows) return TooLongText(maxLength_, LangFlag);
  if (maxBytes_ > 0 && AnsiLength(text) > maxBytes_ && AnsiLength(text) > AnsiLength(last_)) {
    return TooManyBytesText(maxBytes_, LangFlag);
  }
  // Without a character test only the two limits apply.
  if (!test_) return std::nullopt;
  for (qsizetype i = prefix; i < text.size() - suffix; ++i) {
    if (!test_(text[i], text, static_cast<int>(i))) return refusedCharacterText(text[i], text, static_cast<int>(i));
  }
  return std::nullopt;
}

// A non-empty text from refusalText_ wins. Otherwise each candidate character is tried at the same
// position of the text, to list what the test would accept there.
QString FieldFilter::refusedCharacterText(QChar c, const QString& text, int position) const {
  if (refusalText_) {
    if (QString own = refusalText_(c); !own.isEmpty()) return own;
  }
  const auto takes = [&](QChar candidate) {
    QString tried = text;
    tried[position] = candidate;
    return test_(candidate, tried, position);
  };
  return RefusedKeyText(c, AcceptedCharactersText(takes, LangFlag), LangFlag);
}

QValidator::State FieldFilter::validate(QString& input, int&) const {
  // Text set from code is validated too, before the box counts as edited: it always stands, so
  // that the box goes on judging the user's next change.
  if (!box_->isModified()) return Acceptable;
  const std::optional<QString> why = refusal(input);
  if (!why) return Acceptable;
  TellRefusedKey(box_, *why);
  return Invalid;
}

// A box holds one FieldFilter at most. Making a new one replaces any other validator the box had.
FieldFilter& Filter(QLineEdit* box) {
  if (auto* filter = const_cast<FieldFilter*>(FindFieldFilter(box))) return *filter;
  return *new FieldFilter(box);
}

const FieldFilter* FindFieldFilter(const QLineEdit* box) { return dynamic_cast<const FieldFilter*>(box->validator()); }

// Characters outside ASCII are always refused. KeyNumeric sets the key to 0 when the mode refuses
// it.
FieldFilter::CharTest NumericKeys(int16_t mode) {
  return [mode](QChar c, const QString&, int) {
    if (c.unicode() > 0x7F) return false;
    auto key = static_cast<int16_t>(c.unicode());
    KeyNumeric(key, mode);
    return key != 0;
  };
}

bool IsStorableKey(QChar c) { return IsCp932Text(QStringView(&c, 1)); }

// An empty text means the character is storable, so refusedCharacterText falls back to its own
// list.
QString UnstorableKeyRefusal(QChar c) { return IsStorableKey(c) ? QString() : UnstorableKeyText(c, LangFlag); }

void KeepStorableOnly(QLineEdit* box) {
  FieldFilter& filter = Filter(box);
  filter.setCharTest([](QChar c, const QString&, int) { return IsStorableKey(c); });
  filter.setRefusalText(UnstorableKeyRefusal);
}

void OnFocus(QWidget* control, std::function<void()> gotFocus, std::function<void()> lostFocus) {
  control->installEventFilter(new FocusWatcher(control, std::move(gotFocus), std::move(lostFocus)));
}

void FilterListKeys(QWidget* list, FieldFilter::CharTest test) {
  list->installEventFilter(new KeyWatcher(list, std::move(test)));
}

// A 0 ms single shot runs after the pending events, so the selection survives the caret that a
// focusing click places.
void SelectOnFocus(QLineEdit* box) {
  // A click that brings the focus places the caret after the focus event: select afterwards.
  OnFocus(box, [box] { QTimer::singleShot(0, box, [box] { SelectAllText(box); }); }, {});
}

}  // namespace qlt
