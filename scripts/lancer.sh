#!/usr/bin/env bash
# Installs what is missing, builds Brumelle in build/ and starts it.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
"$racine/scripts/installer-dependances.sh"
cmake -S "$racine" -B "$racine/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$racine/build" --target Brumelle -j"$(nproc)"
exec "$racine/build/Brumelle"
