#!/usr/bin/env bash
# Installs what is missing, builds Brumelle and its tests in build/ and runs
# every test. BRUMELLE_WERROR=ON turns warnings into errors (as CI does).
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
"$racine/scripts/installer-dependances.sh"
cd "$racine"
cmake --preset default -DBRUMELLE_WERROR="${BRUMELLE_WERROR:-OFF}"
cmake --build --preset default -j"$(nproc)"
ctest --preset default -j"$(nproc)"
