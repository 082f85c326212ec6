#include "server/print_members.h"

#include "server/server_state.h"

namespace qlt::server {

namespace {

constexpr int32_t kLargestOffset = 1000;

bool InRange(int32_t offset) { return offset >= -kLargestOffset && offset <= kLargestOffset; }

}  // namespace

int16_t Position(int32_t left, int32_t top) {
  PosLeft = left;
  PosTop = top;
  return InRange(left) && InRange(top) ? 0 : -1;
}

}  // namespace qlt::server
