#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: offscreen, but for the
# focus, key and window placement tests, which tests/display/on_display.sh runs
# each on an X server of its own with a window manager.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
