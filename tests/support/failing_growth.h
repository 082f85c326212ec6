#pragma once
// While it lives, the given document's part list cannot grow, as when memory runs out (the
// routines that grow it see std::bad_alloc); every other document's grows.

#include <new>

#include "core/document.h"
#include "core/parts_list.h"

namespace qlt::test {

class FailingGrowth {
 public:
  explicit FailingGrowth(const Document& doc)
      : previous_(SetPartsGrowthProbe([&doc](const Document& growing, int) {
          if (&growing == &doc) throw std::bad_alloc();
        })) {}
  ~FailingGrowth() { SetPartsGrowthProbe(std::move(previous_)); }
  FailingGrowth(const FailingGrowth&) = delete;
  FailingGrowth& operator=(const FailingGrowth&) = delete;

 private:
  PartsGrowthProbe previous_;
};

}  // namespace qlt::test
