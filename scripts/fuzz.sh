#!/usr/bin/env bash
# Builds the whole tree with clang (scripts/clang_build.sh, in build/clang), then the fuzz targets
# of tests/fuzz with clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer (in
# build/fuzz, apart from the normal build), then fuzzes the targets for the time given.
#
#   scripts/fuzz.sh [--runs N] [--workers W] [seconds per target, default 60] [target ...]
#   (default: every target)
#
# The targets fuzz side by side, as many processes at once as the machine has cores, each for
# the seconds given; with --runs, each stops once it has run N inputs, and one that has not run
# N inputs when its seconds are up fails the script. With --workers, each target fuzzes in W
# processes at once that share its corpus, N/W inputs each, so that a slow target reaches N in a
# W-th of the time; its executions are theirs added up.
# Each target starts from its seeds (tests/fuzz/corpus/<target>) and its saved regression
# inputs; what it finds new goes to build/fuzz/corpus/<target>, an input that fails to
# build/fuzz/artifacts/<target>/, the output of its processes to
# build/fuzz/artifacts/<target>/fuzz.<process>.log.
# A failing input, once fixed, belongs in tests/fuzz/regressions/<target>/, where the normal
# test command runs it.
# A run fails on a crash, a sanitizer report, a leak, an input that takes over 10 s, an
# allocation of 1 GB or a process over 2 GB (sanitizer overhead included). Before any fuzzing,
# every target chosen runs its seeds and saved inputs once: a target that cannot start (one of
# them fails, or it runs none) fails the script at once, naming it, instead of after the targets
# before it have been fuzzed. At the end each target's executions are listed.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh" clang libclang-rt-14-dev
# The whole tree first, so that a fault only clang finds is seen before fuzzing.
"$top/scripts/clang_build.sh"

runs=-1
workers=1
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=${2:?--runs takes a number of inputs}; shift 2 ;;
    --workers) workers=${2:?--workers takes a number of processes}; shift 2 ;;
    *) break ;;
  esac
done
seconds=${1:-60}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for corpus in "$top"/tests/fuzz/corpus/*/; do targets+=("$(basename "$corpus")"); done
fi

build="$top/build/fuzz"
source "$top/scripts/compiler_cache.sh"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUILLET_FUZZ=ON -DQUILLET_TESTS=OFF -DQUILLET_BENCH=OFF "${launcher[@]}"
cmake --build "$build" --target "${targets[@]/#/fuzz_}"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:quarantine_size_mb=64}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$top/tests/leak_suppressions.txt:print_suppressions=0}"

limits=(-timeout=10 -malloc_limit_mb=1000 -rss_limit_mb=2048)
# The inputs a target starts from: what it found before, its seeds and its regression inputs.
inputs_of() {
  local target=$1
  inputs=("$build/corpus/$target" "$top/tests/fuzz/corpus/$target")
  if [ -d "$top/tests/fuzz/regressions/$target" ]; then inputs+=("$top/tests/fuzz/regressions/$target"); fi
}

for target in "${targets[@]}"; do
  mkdir -p "$build/corpus/$target" "$build/artifacts/$target"
  inputs_of "$target"
  echo "== $target: its inputs once"
  log="$build/artifacts/$target/start.log"
  if ! "$build/tests/fuzz/fuzz_$target" -runs=0 "${limits[@]}" -artifact_prefix="$build/artifacts/$target/" \
      "${inputs[@]}" >"$log" 2>&1 || ! grep -q "INITED" "$log"; then
    tail -n 30 "$log" >&2
    echo "fuzz_$target cannot start: its inputs do not all run (the whole output: $log)" >&2
    exit 1
  fi
done

# One process of a target's fuzzing, its output in its log and its exit status beside it.
fuzz_worker() {
  local target=$1 worker=$2 status=0
  inputs_of "$target"
  "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -runs="$worker_runs" "${limits[@]}" \
    -print_final_stats=1 -artifact_prefix="$build/artifacts/$target/" "${inputs[@]}" \
    >"$build/artifacts/$target/fuzz.$worker.log" 2>&1 || status=$?
  echo "$status" >"$build/artifacts/$target/fuzz.$worker.status"
}

worker_runs=$runs
if [ "$runs" -gt 0 ]; then worker_runs=$(((runs + workers - 1) / workers)); fi
at_once=$(nproc)
for target in "${targets[@]}"; do
  if [ "$runs" -gt 0 ]; then echo "== $target: $runs inputs within $seconds s"; else echo "== $target: $seconds s"; fi
  rm -f "$build/artifacts/$target"/fuzz.*
  for worker in $(seq "$workers"); do
    while [ "$(jobs -rp | wc -l)" -ge "$at_once" ]; do wait -n || true; done
    fuzz_worker "$target" "$worker" &
  done
done
wait

failed=0
echo "== executions"
for target in "${targets[@]}"; do
  executed=0
  for worker in $(seq "$workers"); do
    log="$build/artifacts/$target/fuzz.$worker.log"
    ran=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    executed=$((executed + ${ran:-0}))
    if [ "$(cat "$build/artifacts/$target/fuzz.$worker.status" 2>/dev/null)" != 0 ]; then
      tail -n 40 "$log" >&2
      echo "fuzz_$target failed (the whole output: $log)" >&2
      failed=1
    fi
  done
  echo "$target $executed"
  if [ "$runs" -gt 0 ] && [ "$executed" -lt "$runs" ]; then
    echo "fuzz_$target ran $executed inputs in $seconds s, fewer than $runs" >&2
    failed=1
  fi
done
exit "$failed"
