// The libFuzzer entry of one target, chosen by QUILLET_FUZZ_TARGET when the program is built.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tests/fuzz/fuzz_targets.h"

namespace {

constexpr const qlt::fuzz::FuzzTarget* Chosen() {
  for (const qlt::fuzz::FuzzTarget& target : qlt::fuzz::kFuzzTargets) {
    if (std::string_view(target.name) == QUILLET_FUZZ_TARGET) return &target;
  }
  return nullptr;
}

constexpr const qlt::fuzz::FuzzTarget* kTarget = Chosen();
static_assert(kTarget != nullptr, "QUILLET_FUZZ_TARGET names no target");

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kTarget->run(QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  return 0;
}
