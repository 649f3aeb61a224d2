#!/usr/bin/env bash
# Installs what is missing, builds Brumelle and its tests with AddressSanitizer
# and UndefinedBehaviorSanitizer in build-asan/ and runs every test. Any
# sanitizer report ends the test that produced it, which then fails.
# BRUMELLE_WERROR=ON turns warnings into errors (as CI does).
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
construction="$racine/build-asan"
"$racine/scripts/installer-dependances.sh"
cmake -S "$racine" -B "$construction" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DBRUMELLE_SANITIZE=ON -DBRUMELLE_WERROR="${BRUMELLE_WERROR:-OFF}"
cmake --build "$construction" -j"$(nproc)"
cd "$construction"
ctest --output-on-failure -j"$(nproc)"
