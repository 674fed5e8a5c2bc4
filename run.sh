#!/usr/bin/env bash
# Installs what is missing, builds, makes a demo program folder (demo/) when
# there is none, and starts the program from it.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target RuravEVIRA
if [ ! -f demo/dat_hotel.s3db ]; then
  mkdir -p demo
  ./scripts/make-program-folder.sh demo
fi
cd demo
exec ../build/RuravEVIRA "$@"
