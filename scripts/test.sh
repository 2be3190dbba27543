#!/usr/bin/env bash
# Sets up a fresh machine, then builds and runs the whole test suite twice: plainly (debug) and
# under AddressSanitizer + UndefinedBehaviorSanitizer. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh debug asan

# The debug, sanitizer and fuzz builds together take about 1.5 GB; say so up front rather than
# leave a full disk to surface as a compiler crash halfway through.
free_mb=$(df -Pm . | awk 'NR == 2 { print $4 }')
if [ "${free_mb:-0}" -lt 2000 ]; then
  echo "test: warning: only ${free_mb} MB free here; the builds need about 1500 MB" >&2
fi

jobs=$(nproc)
for preset in debug asan; do
  echo "== build ($preset)"
  cmake --build --preset "$preset" -j "$jobs"
  echo "== test ($preset)"
  ctest --preset "$preset" -j "$jobs"
done

echo "== fuzz (scene data, play scripts, store files; 20 s each on the committed corpora)"
bash scripts/fuzz.sh 20
