#!/usr/bin/env bash
# Builds the whole tree (programs, automation library, modules, tests and benchmarks) with clang
# in build/clang and links every target, without running anything: code that only GCC accepts,
# and the faults that only clang's warnings catch, fail here. scripts/fuzz.sh runs it first.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh" clang

build="$top/build/clang"
source "$top/scripts/compiler_cache.sh"

cmake -S "$top" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=Debug -DQUILLET_TESTS=ON -DQUILLET_BENCH=ON "${launcher[@]}"
cmake --build "$build"
