#!/usr/bin/env bash
# Sets up a fresh machine, then builds and runs the whole test suite twice: plainly (debug) and
# under AddressSanitizer + UndefinedBehaviorSanitizer. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh debug asan

jobs=$(nproc)
for preset in debug asan; do
  echo "== build ($preset)"
  cmake --build --preset "$preset" -j "$jobs"
  echo "== test ($preset)"
  ctest --preset "$preset" -j "$jobs"
done

echo "== fuzz (scene data, play scripts, store files; 20 s each on the committed corpora)"
bash scripts/fuzz.sh 20
