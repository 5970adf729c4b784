#!/usr/bin/env bash
# Installs what the program's build needs, builds the program folder alone (no tests) and starts the main
# program on it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLAVORA_TESTS=OFF
cmake --build build -j"$(nproc)"
exec build/program/PlavoraExe "$@"
