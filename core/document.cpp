#include "core/document.h"

#include <utility>


namespace qlt {

void Document::setChanged(bool changed) {
  if (changed_ == changed) return;
  changed_ = changed;
  listeners_.tell([changed](DocumentListener& listener) { listener.changedMarkSet(changed); });
}

void Document::standForRecovered(const QString& path, const QString& title) {
  path_ = path;
  title_ = title;
  setChanged(true);
}

void Document::reserve(int upper) {
  checkPart(upper);
  // Room for a whole document at once: the records never move, so that a record asked for
  // stays where it is while others are made.
  if (records_.capacity() <= static_cast<std::size_t>(upper)) records_.reserve(static_cast<std::size_t>(kMaxParts) + 1);
}

void Document::grow(int upper) {
  if (upper <= upperBound()) return;
  reserve(upper);
  records_.resize(static_cast<std::size_t>(upper) + 1);
}

void Document::adopt(PartRecords&& records) {
  checkPart(static_cast<int>(records.size()));
  records.reserve(static_cast<std::size_t>(kMaxParts) + 1);
  records.emplace_back();
  records_ = std::move(records);
}

void Document::takePartsOf(Document& other) {
  records_ = std::move(other.records_);
  other.records_ = PartRecords();
}

}  // namespace qlt
