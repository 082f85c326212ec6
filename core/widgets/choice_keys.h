#pragma once
// The arrow keys on a choice (a radio button) choose the next or the previous choice of its set
// as the desktop the program was made for did: Down and Right the next, Up and Left the
// previous, round the set, whichever way the choices stand (the toolkit's own keys move only
// toward a choice that lies that way). A choice of a set is one of the same button group, or,
// without one, a choice among its siblings.

#include <QObject>

namespace qlt {

// Watches the application's keys while it lives; a program holds one.
class ChoiceKeys : public QObject {
 public:
  ChoiceKeys();
  ~ChoiceKeys() override;
  ChoiceKeys(const ChoiceKeys&) = delete;
  ChoiceKeys& operator=(const ChoiceKeys&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace qlt
