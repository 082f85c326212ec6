#pragma once
// The program's one clipboard of parts, which every document window copies to and pastes from:
// the records of the parts last copied or cut, at full size, and how many normal pastes each
// document has taken from them since the copy (each lands one step further down).

#include <cstdint>
#include <map>
#include <vector>

#include "core/parts_rec.h"

namespace qlt {

class Document;

class PartsClipboard {
 public:
  PartsClipboard() = default;
  PartsClipboard(const PartsClipboard&) = delete;
  PartsClipboard& operator=(const PartsClipboard&) = delete;

  // Holds no part, with blank records for every part of `doc`, the document copied from, and
  // its end.
  void clear(const Document& doc);
  // Appends a copy of the part after the parts held.
  void add(const PartsRec& part);
  // The number of parts held: the index of the first blank record.
  int16_t count() const;
  // Part j of those held, 0 to count() - 1.
  const PartsRec& at(int16_t j) const;

  // The normal pastes into the document since the last copy, cut or picture paste.
  int16_t pastesInto(const Document& doc) const;
  void notePasteInto(const Document& doc);
  // Every document's count starts again.
  void restartPastes() { pastes_.clear(); }
  // Holds no record and no count, as at start-up.
  void empty() {
    records_.clear();
    pastes_.clear();
  }

 private:
  std::vector<PartsRec> records_;
  std::map<const Document*, int16_t> pastes_;
};

}  // namespace qlt
