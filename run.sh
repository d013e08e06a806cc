#!/usr/bin/env bash
# Installs what is missing, builds Ormell (Release) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DORMELL_TESTS=OFF >/dev/null
cmake --build build/release
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display here: Ormell needs a desktop session to be seen and used."
  echo "For automated runs only, it starts on an invisible virtual screen with:"
  echo "  xvfb-run -a -s '-screen 0 1400x900x24' build/release/bin/ormell"
  exit 0
fi
exec build/release/bin/ormell
