#!/usr/bin/env bash
# Records what the stored documents of the test corpus print, into
# tests/corpus/documents/<name>.symbols.txt, with this checkout's test build and in the
# environment the tests run in: every case, or the cases named. A commit that changes what a
# document prints records it so and names, in its message, the fault it mends.
#   scripts/record_corpus.sh [--pages-from FOLDER] [NAME...]
# With --pages-from, the pages are those another build printed into FOLDER (<name>.page<N>.png,
# <name>.stopped.txt where its print stopped, <name>.given.txt the answers to the data a case is
# given), read as this build reads its own.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build/test"
source "$top/scripts/compiler_cache.sh"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUILLET_SANITIZE=ON -DQUILLET_TESTS=ON \
  "${launcher[@]}" >/dev/null
cmake --build "$build" --target record_corpus

source "$top/scripts/test_environment.sh"
"$build/tests/corpus/record_corpus" "$@"
