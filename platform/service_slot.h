#pragma once
// A process-wide service (message boxes, printers, hosts of the windows) that programs install
// and tests replace. While none is installed, the caller's fallback answers.

#include <utility>

namespace qlt {

template <typename Service>
class ServiceSlot {
 public:
  // The installed service, or nullptr; for fallbacks that are costly to make before they are needed.
  Service* get() const { return installed_; }

  Service& orFallback(Service& fallback) const { return installed_ != nullptr ? *installed_ : fallback; }

  // Installs `next` (nullptr restores the fallback) and returns the one it replaces.
  Service* replace(Service* next) { return std::exchange(installed_, next); }

 private:
  Service* installed_ = nullptr;
};

}  // namespace qlt
