#pragma once
// One field of every document slot, read and written with the syntax of an array indexed by
// the slot: `DocTitle[slot]`, `ZoomRate.at(slot)`, `PageInfos.fill(...)`. The field lives in
// the slot's Document (core/document.h); this object only finds it, so it holds nothing, is
// never copied, and assigning a whole array to it does not compile (use fill).

#include <cstddef>
#include <iterator>
#include <stdexcept>

namespace qlt {

template <typename T, std::size_t Slots, T& (*Field)(std::size_t slot)>
class SlotArray {
 public:
  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = T*;
    using reference = T&;

    iterator() = default;
    explicit iterator(std::size_t slot) : slot_(slot) {}
    T& operator*() const { return Field(slot_); }
    T* operator->() const { return &Field(slot_); }
    iterator& operator++() {
      ++slot_;
      return *this;
    }
    iterator operator++(int) {
      iterator before = *this;
      ++slot_;
      return before;
    }
    bool operator==(const iterator&) const = default;

   private:
    std::size_t slot_ = 0;
  };

  constexpr SlotArray() = default;
  SlotArray(const SlotArray&) = delete;
  SlotArray& operator=(const SlotArray&) = delete;

  // `at` throws std::out_of_range for a slot past this name's table. `[]` throws only past the
  // eleven slots, so a ten-slot name's [10] reaches the preview slot's field.
  T& operator[](std::size_t slot) const { return Field(slot); }
  T& at(std::size_t slot) const {
    if (slot >= Slots) throw std::out_of_range("document slot");
    return Field(slot);
  }
  void fill(const T& value) const {
    for (std::size_t slot = 0; slot < Slots; ++slot) Field(slot) = value;
  }
  static constexpr std::size_t size() { return Slots; }
  iterator begin() const { return iterator(0); }
  iterator end() const { return iterator(Slots); }
};

}  // namespace qlt
