#!/usr/bin/env bash
# Sets up the machine, builds the test build (AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs every test. Tests get private settings, cache and runtime folders.
# Arguments go to ctest (for example -R PrintRun to run some tests only).
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"

build="$top/build/test"
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # Paths relative to the checkout, so that other checkouts of the project share the cache.
  export CCACHE_BASEDIR="$top"
fi

cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUILLET_SANITIZE=ON -DQUILLET_TESTS=ON "${launcher[@]}"
cmake --build "$build"

private=$(mktemp -d)
trap 'rm -rf "$private"' EXIT
mkdir -m 700 "$private/config" "$private/cache" "$private/runtime"

export XDG_CONFIG_HOME="$private/config"
export XDG_CACHE_HOME="$private/cache"
export XDG_RUNTIME_DIR="$private/runtime"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

cd "$build"
ctest --output-on-failure -j "$(nproc)" "$@"
