#!/usr/bin/env bash
# Sets up a fresh machine, builds the game and runs it. Extra arguments go to the game. With none:
# in a window where there is a display; without one, a demo: a play script goes from the splash
# to the level select and presses level 1, the automatic driver plays it, the game says how it
# went and writes a picture of the end menu through the offscreen renderer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh release
cmake --build --preset release -j "$(nproc)" --target truckgame
game=./build/release/app/truckgame
if [ "$#" -gt 0 ]; then
  exec "$game" "$@"
fi
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$game"
fi
echo "run: no display here, so a demo: the automatic driver plays level 1"
demo=$(mktemp -d)
exec "$game" --script scripts/demo-level1.play --autopilot --prefs "$demo/prefs.db" \
  --screenshot build/demo-level1.png
