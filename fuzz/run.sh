#!/usr/bin/env bash
# Builds the fuzz targets as libFuzzer binaries (clang, AddressSanitizer, UndefinedBehaviorSanitizer) in
# build/fuzz and searches each one in turn for SECONDS (default 60), seeded from fuzz/corpus/<target>/.
# New crashes, hangs and out-of-memory inputs go to fuzz/crashes/, each target's log to build/fuzz/logs/.
#
#   fuzz/run.sh [-j JOBS] [SECONDS] [TARGET...]
#
# JOBS (or FUZZ_JOBS) is the number of parallel fuzzing processes and build jobs, all cores by default.
# Without TARGET every target of fuzz/ is searched.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${FUZZ_JOBS:-$(nproc)}
while getopts "j:" option; do
  case $option in
    j) jobs=$OPTARG ;;
    *) echo "usage: fuzz/run.sh [-j JOBS] [SECONDS] [TARGET...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
seconds=${1:-60}
[ $# -gt 0 ] && shift
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets < <(sed -n 's/^plavora_fuzz_target(\([a-z0-9_]*\).*/\1/p' fuzz/*/CMakeLists.txt)
fi

scripts/install-deps.sh scripts/packages.txt scripts/test-packages.txt fuzz/packages.txt
build=build/fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLAVORA_FUZZ=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j"$jobs" --target "${targets[@]/#/fuzz_}"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p fuzz/crashes "$build/logs"
for target in "${targets[@]}"; do
  # New inputs go to the build folder; the kept seeds stay as they are.
  work=$build/corpus/$target
  mkdir -p "$work"
  log=$build/logs/$target.log
  echo "== $target: $seconds s, $jobs jobs (log: $log)"
  "$build/fuzzers/$target" -fork="$jobs" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -artifact_prefix="fuzz/crashes/$target-" \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || true
  # The last status line: runs, coverage, corpus and the count of crashes, hangs and out-of-memory inputs.
  grep -E '^#[0-9]+: ' "$log" | tail -n 1 || echo "no status line, see $log"
done
found=$(find fuzz/crashes -type f | wc -l)
echo "inputs in fuzz/crashes/: $found"
