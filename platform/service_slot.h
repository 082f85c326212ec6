#pragma once
// A process-wide service (message boxes, printers, hosts of the windows) that programs install
// (every one at once, with InstallServices in services/program_services.h) and tests replace.
// While none is installed, the caller's fallback answers; in a debug build the first use of the
// fallback also says so on stderr, once until a service is installed again, so that a program
// that forgot to install the service hears of it. Release builds stay silent.

#include <atomic>

namespace qlt {

#ifdef NDEBUG
inline constexpr bool kReportsServiceFallbacks = false;
#else
inline constexpr bool kReportsServiceFallbacks = true;
#endif

// Says (qWarning) that the service called `name` was used while none was installed.
void ReportServiceFallback(const char* name);

template <typename Service>
class ServiceSlot {
 public:
  // `name` names the service in the report: the member of ProgramServices that installs it.
  explicit constexpr ServiceSlot(const char* name) : name_(name) {}
  ServiceSlot(const ServiceSlot&) = delete;
  ServiceSlot& operator=(const ServiceSlot&) = delete;

  // The installed service, or nullptr, in which case the caller's fallback answers; for
  // fallbacks that are costly to make before they are needed.
  Service* get() const {
    Service* service = installed_.load();
    if (service == nullptr) reportFallback();
    return service;
  }

  Service& orFallback(Service& fallback) const {
    Service* service = get();
    return service != nullptr ? *service : fallback;
  }

  // Installs `next` (nullptr restores the fallback) and returns the one it replaces.
  Service* replace(Service* next) {
    reported_.store(false);
    return installed_.exchange(next);
  }

 private:
  void reportFallback() const {
    if (kReportsServiceFallbacks && !reported_.exchange(true)) ReportServiceFallback(name_);
  }

  const char* name_;
  std::atomic<Service*> installed_{nullptr};
  mutable std::atomic<bool> reported_{false};
};

}  // namespace qlt
