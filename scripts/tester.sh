#!/usr/bin/env bash
# Installs what is missing, builds Brumelle and its tests in build/ and runs
# every test. BRUMELLE_WERROR=ON turns warnings into errors (as CI does).
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
"$racine/scripts/installer-dependances.sh"
cmake -S "$racine" -B "$racine/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DBRUMELLE_WERROR="${BRUMELLE_WERROR:-OFF}"
cmake --build "$racine/build" -j"$(nproc)"
cd "$racine/build"
ctest --output-on-failure -j"$(nproc)"
