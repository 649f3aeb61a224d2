#!/usr/bin/env bash
# Builds in release mode and measures loading and sorting a generated
# catalogue of flavours (default 100,000): time and peak memory.
# Usage: scripts/bench-chargement.sh [number of flavours]
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
"$racine/scripts/installer-dependances.sh"
cd "$racine"
cmake --preset bench >/dev/null
cmake --build --preset bench --target bench_chargement -j"$(nproc)" >/dev/null
"$racine/build-bench/bench/bench_chargement" "${1:-100000}" 5
