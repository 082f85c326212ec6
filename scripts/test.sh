#!/usr/bin/env bash
# Sets up the machine, builds the test build (AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs every test. Tests get private settings, cache and runtime folders.
# Arguments go to ctest (for example -R PrintRun to run some tests only).
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"

build="$top/build/test"
# The test build needs about 3 GB; a run that fails for want of space then says why at its top.
echo "Disk free where the build goes: $(df -h --output=avail "$top" | tail -n 1 | tr -d ' ')"
source "$top/scripts/compiler_cache.sh"

cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUILLET_SANITIZE=ON -DQUILLET_TESTS=ON "${launcher[@]}"
cmake --build "$build"

# A full run (no arguments: CI and landing) also builds everything at -O2, the optimiser of
# RelWithDebInfo, whose flow analysis warns where the Debug build cannot, and without the
# sanitizers, whose runtime can hide a symbol that an ordinary link lacks. Every target is linked
# but nothing is run; without -g it costs less than the Debug build.
if [ $# -eq 0 ]; then
  optimised="$top/build/test-o2"
  cmake -S "$top" -B "$optimised" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" \
    -DQUILLET_TESTS=ON "${launcher[@]}"
  cmake --build "$optimised"
fi

source "$top/scripts/test_environment.sh"
# A test that needs a tool this machine lacks fails instead of skipping (tests/support/required_tools.h).
export QUILLET_REQUIRE_TOOLS=1

cd "$build"
# Every test passes at its first run: none is run again to hide a fault that comes and goes.
ctest --output-on-failure -j "$(nproc)" "$@"
