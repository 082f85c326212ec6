#include "server/server_thread.h"

#include <atomic>
#include <thread>

namespace qlt::server {

namespace {

// The default id names no thread: nothing claimed yet.
std::atomic<std::thread::id> owner{};

}  // namespace

void ClaimServerThread() {
  std::thread::id none{};
  owner.compare_exchange_strong(none, std::this_thread::get_id());
}

bool OnServerThread() {
  const std::thread::id claimed = owner.load();
  return claimed == std::thread::id{} || claimed == std::this_thread::get_id();
}

}  // namespace qlt::server
