#!/usr/bin/env bash
# Starts Brumelle in a virtual X server from a temporary copy of its folder
# (starter data), waits for its window and writes a screenshot.
# Usage: scripts/capture-fenetre.sh [file.png]   (default: build/capture-fenetre.png)
# The virtual screen is a 96-dpi screen at 100 %; QT_SCALE_FACTOR=1.5 or 2 in
# the environment shows the window as on a screen at 150 % or 200 %.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
sortie="$(realpath -m "${1:-$racine/build/capture-fenetre.png}")"
"$racine/scripts/installer-dependances.sh" xvfb xdotool imagemagick x11-utils
(cd "$racine" && cmake --preset default >/dev/null && cmake --build --preset default --target Brumelle -j"$(nproc)")

temporaire="$(mktemp -d)"
trap 'kill "${pid_programme:-}" "${pid_xvfb:-}" 2>/dev/null || true; rm -rf "$temporaire"' EXIT
cp "$racine/build/Brumelle" "$temporaire/"
cp -r "$racine/donnees/ressources" "$temporaire/ressources"
cp "$racine/resources/PARAM.INI" "$temporaire/PARAM.INI"

ecran=:$(( 90 + RANDOM % 100 ))
Xvfb "$ecran" -screen 0 2800x2100x24 -dpi 96 -nolisten tcp &
pid_xvfb=$!
export DISPLAY="$ecran"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

"$temporaire/Brumelle" &
pid_programme=$!
fenetre=""
for _ in $(seq 100); do
  fenetre="$(xdotool search --name '^Brumelle$' 2>/dev/null | head -n1 || true)"
  [ -n "$fenetre" ] && break
  sleep 0.1
done
if [ -z "$fenetre" ]; then
  echo "La fenêtre « Brumelle » n'est pas apparue." >&2
  exit 1
fi
sleep 1
mkdir -p "$(dirname "$sortie")"
# Without a window manager the window sits at the top left of a black screen:
# the screen is captured and the black around the window trimmed away.
import -window root "$temporaire/ecran.png"
convert "$temporaire/ecran.png" -trim +repage "$sortie"
echo "Capture écrite dans $sortie"
