#!/usr/bin/env bash
# Builds in release mode and measures the sheet of labels: writing the PDF of
# 200 labels (goal: under 3 s); its dialog with 500 lines of 100 labels and
# with 50,000 bottles of the journal, opening it and following each change
# (a line added or removed, a count, the sheet, the first free place; goal:
# each under 200 ms, opening under 200 MB); the PDF of 50,000 labels.
# Exit status: 0 when every goal is met, 1 otherwise.
# Usage: scripts/bench-planche.sh [changes measured]
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
"$racine/scripts/installer-dependances.sh"
cd "$racine"
cmake --preset bench >/dev/null
cmake --build --preset bench --target bench_planche -j"$(nproc)" >/dev/null
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$racine/build-bench/bench/bench_planche" "${1:-20}"
