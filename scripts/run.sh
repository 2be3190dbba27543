#!/usr/bin/env bash
# Sets up a fresh machine, builds the game and runs it. Extra arguments go to the game; with
# none it runs headless for ten seconds of game time and says where it stopped.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh release
cmake --build --preset release -j "$(nproc)" --target truckgame
if [ "$#" -eq 0 ]; then
  set -- --headless --seconds 10
fi
exec ./build/release/app/truckgame "$@"
