#!/usr/bin/env bash
# Sets up the machine for running (scripts/setup.sh --run: no test tools), builds the editor
# (Release, build/release) with every core at a priority below the desktop's, and starts it: on
# the document named on the command line, or else on the sample document
# resources/samples/sample.qlt. With --light the print-only edition QuilletLight starts instead.
#   scripts/run.sh [--light] [document.qlt]
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh" --run

build="$top/build/release"
program="$build/editor/program/Quillet"
if [ "${1:-}" = "--light" ]; then
  shift
  program="$build/light/program/QuilletLight"
fi

if [ ! -x "$program" ]; then
  # Measured on an 8-core machine with 23 GB of memory, without a compiler cache.
  echo "The first build compiles the program once: about 15 minutes on an 8-core machine (longer on fewer" \
       "cores). Later starts rebuild only what changed."
fi
source "$top/scripts/compiler_cache.sh"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLET_TESTS=OFF -DQUILLET_BENCH=OFF \
  "${launcher[@]}" >/dev/null
# Every core, below the desktop's priority, so that the machine stays usable while it builds.
nice -n 10 cmake --build "$build" --parallel "$(nproc)" --target "$(basename "$program")"

if [ $# -eq 0 ]; then
  set -- "$top/resources/samples/sample.qlt"
fi
exec "$program" "$@"
