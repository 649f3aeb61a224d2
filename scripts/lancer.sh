#!/usr/bin/env bash
# Installs what is missing, builds Brumelle in build/ and starts it.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
"$racine/scripts/installer-dependances.sh"
cd "$racine"
cmake --preset default
cmake --build --preset default --target Brumelle -j"$(nproc)"
exec "$racine/build/Brumelle"
