# Sourced by the scripts that run test programs (with $top set to the checkout): private settings,
# cache and runtime folders, removed at exit, the offscreen platform, and the sanitizers' options
# (leaks fail a program like any other fault; the suppressions name leaks inside other libraries).
private=$(mktemp -d)
trap 'rm -rf "$private"' EXIT
mkdir -m 700 "$private/config" "$private/cache" "$private/runtime"

export XDG_CONFIG_HOME="$private/config"
export XDG_CACHE_HOME="$private/cache"
export XDG_RUNTIME_DIR="$private/runtime"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$top/tests/leak_suppressions.txt:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
