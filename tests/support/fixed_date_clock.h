#pragma once
// Installs a clock for date texts for its lifetime: a fixed moment, or a script of moments
// handed out one per reading (the last one repeats).

#include <QDateTime>
#include <vector>

#include "content/date_clock.h"

namespace qlt::test {

class FixedDateClock {
 public:
  explicit FixedDateClock(QDateTime moment)
      : FixedDateClock(std::vector<QDateTime>{std::move(moment)}) {}
  explicit FixedDateClock(std::vector<QDateTime> moments)
      : moments_(std::move(moments)),
        previous_(SetDateClock([this] {
          const QDateTime moment = moments_[next_];
          if (next_ + 1 < moments_.size()) ++next_;
          return moment;
        })) {}
  ~FixedDateClock() { SetDateClock(std::move(previous_)); }
  FixedDateClock(const FixedDateClock&) = delete;
  FixedDateClock& operator=(const FixedDateClock&) = delete;

 private:
  std::vector<QDateTime> moments_;
  size_t next_ = 0;
  DateClock previous_;
};

}  // namespace qlt::test
