#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: offscreen, but for the
# focus, key and window placement tests, which tests/display/on_display.sh runs
# each on an X server of its own with a window manager. Then the screens
# deleted while shown once more, built with AddressSanitizer in a build
# folder of their own: a read of freed memory fails only there.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
cd ..
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRURAVEVIRA_ASAN=ON
cmake --build build-asan --target tests_shown_screen
# Qt keeps memory until the process ends: only the reads are checked here.
ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen build-asan/tests_shown_screen
