#!/usr/bin/env bash
# Installs what is missing, builds Brumelle and its tests with AddressSanitizer
# and UndefinedBehaviorSanitizer in build-asan/ (preset asan) and runs every
# test, or those CTest's -E/-R arguments given here choose. Any sanitizer
# report ends the test that produced it, which then fails.
# BRUMELLE_WERROR=ON turns warnings into errors (as CI does).
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
"$racine/scripts/installer-dependances.sh"
cd "$racine"
cmake --preset asan -DBRUMELLE_WERROR="${BRUMELLE_WERROR:-OFF}"
cmake --build --preset asan -j"$(nproc)"
ctest --preset asan -j"$(nproc)" "$@"
