#!/usr/bin/env bash
# Builds in release mode and measures the mixing journal's window with a
# generated journal (default 10,000 bottles): reading the file, opening the
# window, and each letter of a search typed (Xvfb when there is no display).
# Usage: scripts/bench-carnet.sh [number of bottles]
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
"$racine/scripts/installer-dependances.sh"
cd "$racine"
cmake --preset bench >/dev/null
cmake --build --preset bench --target bench_carnet -j2 >/dev/null
if [ -z "${DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ] && command -v xvfb-run >/dev/null; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" "$racine/build-bench/bench/bench_carnet" "${1:-10000}"
fi
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" exec "$racine/build-bench/bench/bench_carnet" "${1:-10000}"
