#!/usr/bin/env bash
# Installs what is missing, builds and starts the main program on the default program folder.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"
exec build/program/PlavoraExe "$@"
