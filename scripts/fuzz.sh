#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/) with clang in build/fuzz and runs each for a bounded time
# on its committed seed corpus (fuzz/corpus/<target>), default 20 s each. Prints each target's
# executions; exits non-zero when any target crashes, leaks, hangs or trips a sanitizer, leaving
# the input that did it in build/fuzz/artifacts/ (replay: build/fuzz/fuzz/fuzz_<t> FILE).
# Inputs found to reach new code go to build/fuzz/corpus/<target>, never into the repository.
#
#   scripts/fuzz.sh [SECONDS]        (JOBS=n limits the build's parallel jobs; default: all cores)
set -euo pipefail
seconds=${1:-20}
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 [SECONDS per target, a whole number >= 1]" >&2
  exit 2
fi
cd "$(dirname "$0")/.."
# setup.sh installs clang with its compiler-rt package, which holds libFuzzer and the sanitizers.
bash scripts/setup.sh

build=build/fuzz
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTRUCKGAME_FUZZ=ON -DTRUCKGAME_TESTS=OFF -DTRUCKGAME_BENCH=OFF \
  "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link $sanitizers" \
  "-DCMAKE_EXE_LINKER_FLAGS=$sanitizers" >/dev/null
targets=(scene script prefs)
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target "${targets[@]/#/fuzz_}"

mkdir -p "$build/artifacts"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The targets write their inputs to files; in memory the prefs target runs about 2.5x faster.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
failed=()
for t in "${targets[@]}"; do
  work="$build/corpus/$t"
  mkdir -p "$work"
  dict=()
  if [ -f "fuzz/$t.dict" ]; then dict=("-dict=fuzz/$t.dict"); fi
  log="$build/fuzz_$t.log"
  # -close_fd_mask=3: the loaders' error lines would drown libFuzzer's; its own output and any
  # crash report still reach the log.
  if "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -close_fd_mask=3 -print_final_stats=1 \
       "${dict[@]}" -artifact_prefix="$build/artifacts/fuzz_$t-" "$work" "fuzz/corpus/$t" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1)
    echo "fuzz_$t: $runs executions in ${seconds} s, $cov, corpus $(find "$work" -type f | wc -l) inputs"
  else
    echo "fuzz_$t: FAILED (log: $log)" >&2
    grep -E -A30 'ERROR: |runtime error|==[0-9]+==' "$log" | head -60 >&2 || tail -40 "$log" >&2
    failed+=("fuzz_$t")
  fi
done
if ((${#failed[@]})); then
  echo "fuzz: ${failed[*]} failed; the inputs are in $build/artifacts/" >&2
  exit 1
fi
