#pragma once
// A text the program words itself in both of the interface's languages, made once where what it
// tells happens and told in the language of whoever tells it (a box in the interface's language,
// the log and the automation library's callers in English).

#include <QString>

namespace qlt {

struct WordedText {
  QString english;
  QString japanese;

  // In `language`: English for 1, else Japanese (0), as the interface's language flag says.
  QString in(int language) const { return language == 1 ? english : japanese; }
  bool isEmpty() const { return english.isEmpty(); }
};

}  // namespace qlt
