#!/usr/bin/env bash
# Sets up the machine, builds the editor (Release, build/release) and starts it: on the
# document named on the command line, or else on the sample document resources/samples/sample.qlt.
# With --light the print-only edition QuilletLight starts instead.
#   scripts/run.sh [--light] [document.qlt]
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"

build="$top/build/release"
source "$top/scripts/compiler_cache.sh"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLET_TESTS=OFF "${launcher[@]}"
program="$build/editor/program/Quillet"
if [ "${1:-}" = "--light" ]; then
  shift
  program="$build/light/program/QuilletLight"
fi
cmake --build "$build" --target "$(basename "$program")"

if [ $# -eq 0 ]; then
  set -- "$top/resources/samples/sample.qlt"
fi
exec "$program" "$@"
