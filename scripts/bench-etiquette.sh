#!/usr/bin/env bash
# Builds in release mode and measures the label composition with a
# 4000 x 3000 JPEG flavour picture and with the 100 x 100 default picture:
# time of one composition for each, and their ratio (goal: under 2).
# Usage: scripts/bench-etiquette.sh [compositions per picture]
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
"$racine/scripts/installer-dependances.sh"
cd "$racine"
cmake --preset bench >/dev/null
cmake --build --preset bench --target bench_etiquette -j"$(nproc)" >/dev/null
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$racine/build-bench/bench/bench_etiquette" "${1:-300}"
