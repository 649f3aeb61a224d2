#!/usr/bin/env bash
# Builds in release mode and measures the sheet of labels with 200 labels:
# opening its dialog (goal: under 1 s and 200 MB), the preview following a
# change (under 200 ms) and writing the PDF (under 3 s).
# Exit status: 0 when every goal is met, 1 otherwise.
# Usage: scripts/bench-planche.sh [changes measured]
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
"$racine/scripts/installer-dependances.sh"
cd "$racine"
cmake --preset bench >/dev/null
cmake --build --preset bench --target bench_planche -j"$(nproc)" >/dev/null
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$racine/build-bench/bench/bench_planche" "${1:-20}"
