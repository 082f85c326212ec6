#!/usr/bin/env bash
# Writes the index of the manual's search page (resources/help/<language>/search.html) from the
# pages as they stand: every page with its sections and the terms it explains. Run it after
# adding or changing a page; the manual's test says when the index is behind.
#   scripts/help_index.sh
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build/test"
cmake --build "$build" --target help_index
"$build/tests/help/help_index" "$top/resources/help"
