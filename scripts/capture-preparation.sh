#!/usr/bin/env bash
# Starts Brumelle in a virtual X server from a temporary copy of its folder
# (starter data, boosters ticked), opens "Fiche de préparation" from the
# keyboard as a user would and writes a screenshot of that dialog.
# Usage: scripts/capture-preparation.sh [file.png]
#        (default: build/capture-preparation.png)
# The virtual screen is a 96-dpi screen at 100 %; QT_SCALE_FACTOR=1.5 or 2 in
# the environment shows the dialog as on a screen at 150 % or 200 %.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
sortie="$(realpath -m "${1:-$racine/build/capture-preparation.png}")"
"$racine/scripts/installer-dependances.sh"
cmake -S "$racine" -B "$racine/build" >/dev/null
cmake --build "$racine/build" --target Brumelle -j"$(nproc)"

temporaire="$(mktemp -d)"
pid_xvfb=""
pid_wm=""
pid_programme=""
arreter() {
  for pid in "$pid_programme" "$pid_wm" "$pid_xvfb"; do
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  done
  rm -rf "$temporaire"
}
trap arreter EXIT

attendre() {
  local secondes="$1"
  shift
  for ((essai = 0; essai < secondes * 10; essai++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

dossier="$temporaire/Brumelle"
mkdir -p "$dossier"
cp "$racine/build/Brumelle" "$dossier/"
cp -r "$racine/donnees/ressources" "$dossier/ressources"
cp "$racine/resources/PARAM.INI" "$dossier/PARAM.INI"
printf 'actifs=1\n' >"$dossier/ressources/boosters.ini"
export HOME="$temporaire/profil" XDG_RUNTIME_DIR="$temporaire/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
unset USERPROFILE SESSION_MANAGER

exec {fd_ecran}>"$temporaire/ecran"
Xvfb -displayfd "$fd_ecran" -screen 0 1600x1200x24 -dpi 96 -nolisten tcp >/dev/null 2>&1 &
pid_xvfb=$!
exec {fd_ecran}>&-
attendre 10 test -s "$temporaire/ecran" || { echo "Xvfb n'a pas démarré." >&2; exit 1; }
export DISPLAY=":$(head -n1 "$temporaire/ecran")"
# evilwm gives the windows their focus; "fixed" is built into every X server.
evilwm -fn fixed >/dev/null 2>&1 &
pid_wm=$!
sleep 0.5

"$dossier/Brumelle" >/dev/null 2>&1 &
pid_programme=$!
trouver() {
  trouve="$(xdotool search --onlyvisible "$1" "$2" 2>/dev/null | head -n1)"
  [ -n "$trouve" ]
}
attendre 20 trouver --classname '^Brumelle$' || { echo "La fenêtre « Brumelle » n'est pas apparue." >&2; exit 1; }
fenetre="$trouve"
xdotool windowactivate --sync "$fenetre"
xdotool mousemove --window "$fenetre" 4 4
sleep 0.5
# Focus order of the window, from its end: "À propos", "Options", "Restaurer
# la base", "Exporter la base", "Carnet de préparations", "Fiche de
# préparation".
for _ in 1 2 3 4 5 6; do
  xdotool key shift+Tab
  sleep 0.05
done
xdotool key space
attendre 10 trouver --name '^Fiche de préparation$' ||
  { echo "Le dialogue « Fiche de préparation » ne s'est pas ouvert." >&2; exit 1; }
dialogue="$trouve"
xdotool windowactivate --sync "$dialogue"
sleep 1
mkdir -p "$(dirname "$sortie")"
# The dialog's own pixels, taken from the screen.
infos="$(xwininfo -id "$dialogue")"
x="$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$infos")"
y="$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$infos")"
l="$(sed -n 's/^ *Width: *//p' <<<"$infos")"
h="$(sed -n 's/^ *Height: *//p' <<<"$infos")"
import -window root -crop "${l}x${h}+${x}+${y}" +repage "$sortie"
echo "Capture écrite dans $sortie"
