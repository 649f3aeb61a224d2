#!/usr/bin/env bash
# Builds in release mode (build-bench/) and runs the four benchmarks of the
# program, then prints one table with their figures, the floors they are
# compared with and whether each goal is met:
#   1. start-up to the first shown window, with the starter data and with
#      10,000 flavours, against a bare Qt program showing an empty window
#      (goals: at most 1.5 times the floor, and 2 times with 10,000 flavours);
#   2. loading and sorting 100,000 flavours: time and peak memory;
#   3. label composition per keystroke with a 100 x 100 and a 4000 x 3000
#      picture (goal: a ratio under 2);
#   4. peak memory of the program at its first window with 10,000 flavours,
#      against the bare Qt program.
# The programs run in a virtual X server (Xvfb), as on a desktop; with
# QT_QPA_PLATFORM=offscreen set, they run on Qt's offscreen platform instead.
# Each starts from a temporary copy of its folder: no data folder is touched.
# Exit status: 0 when every goal is met, 1 otherwise.
# Usage: scripts/bench.sh [start-ups per measure (default 20)]
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
lancements="${1:-20}"
construction="$racine/build-bench"

"$racine/scripts/installer-dependances.sh" xvfb hyperfine jq
(cd "$racine" && cmake --preset bench >/dev/null && cmake --build --preset bench -j"$(nproc)" >/dev/null)

temporaire="$(mktemp -d)"
pid_xvfb=""
trap 'if [ -n "$pid_xvfb" ]; then kill "$pid_xvfb" 2>/dev/null || true; fi; rm -rf "$temporaire"' EXIT
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$temporaire/runtime}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# The floor and two application folders: the program beside its data folder
# and its PARAM.INI, so that no box appears at start-up. Every generated
# flavour uses the default picture, which the first start-up lays.
mkdir -p "$temporaire/vide"
cp "$construction/bench/bench_fenetre_vide" "$temporaire/vide/fenetre_vide"
for dossier in depart dixmille; do
  mkdir -p "$temporaire/$dossier"
  cp "$construction/bench/bench_demarrage" "$temporaire/$dossier/Brumelle"
  cp "$racine/resources/PARAM.INI" "$temporaire/$dossier/PARAM.INI"
  cp -r "$racine/donnees/ressources" "$temporaire/$dossier/ressources"
done
"$construction/bench/generer_aromes" "$temporaire/dixmille/ressources/bases/aromes.txt" 10000

if [ "${QT_QPA_PLATFORM:-}" = offscreen ]; then
  plateforme="plateforme offscreen de Qt"
else
  unset QT_QPA_PLATFORM
  exec 3>"$temporaire/ecran"
  Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp >"$temporaire/xvfb.log" 2>&1 &
  pid_xvfb=$!
  exec 3>&-
  for _ in $(seq 100); do [ -s "$temporaire/ecran" ] && break; sleep 0.1; done
  if [ ! -s "$temporaire/ecran" ]; then
    echo "Xvfb n'a pas démarré :" >&2
    cat "$temporaire/xvfb.log" >&2
    exit 1
  fi
  export DISPLAY=":$(cat "$temporaire/ecran")"
  plateforme="serveur X virtuel (Xvfb)"
fi

# One start-up that must end on its own at the expected first window (a
# message box first would show here); prints the peak memory in KiB.
memoire_premier_affichage() {
  local programme="$1" attendu="$2" sortie
  if ! sortie="$(timeout 60 "$programme" 2>"$temporaire/erreurs")" \
     || ! grep -qx "fenetre=$attendu" <<<"$sortie"; then
    echo "$programme n'a pas montré d'abord sa fenêtre $attendu :" >&2
    echo "$sortie" >&2
    cat "$temporaire/erreurs" >&2
    exit 1
  fi
  sed -n 's/^memoire-crete-kio=//p' <<<"$sortie"
}

# Median of the peak memory (KiB) over three start-ups.
memoire_mediane() {
  for _ in 1 2 3; do memoire_premier_affichage "$1" "$2"; done | sort -n | sed -n 2p
}

charge="$(cut -d' ' -f1 /proc/loadavg 2>/dev/null || echo '?')"
echo "Mesure du démarrage ($lancements lancements de chaque programme)…" >&2
memoire_premier_affichage "$temporaire/vide/fenetre_vide" QWidget >/dev/null
memoire_premier_affichage "$temporaire/depart/Brumelle" MaFenetre >/dev/null
memoire_premier_affichage "$temporaire/dixmille/Brumelle" MaFenetre >/dev/null
# Rounds of a few start-ups of each program in turn, so that a change of the
# machine's load weighs on the three alike.
par_tour=5
tours=$(( (lancements + par_tour - 1) / par_tour ))
for tour in $(seq "$tours"); do
  hyperfine -N --warmup 1 --runs "$par_tour" --export-json "$temporaire/demarrage-$tour.json" \
    -n vide "$temporaire/vide/fenetre_vide" \
    -n depart "$temporaire/depart/Brumelle" \
    -n dixmille "$temporaire/dixmille/Brumelle" >"$temporaire/hyperfine.log" 2>&1 \
    || { cat "$temporaire/hyperfine.log" >&2; exit 1; }
done
# One line per program: name, median wall time and mean CPU time (seconds).
jq -rs '[.[].results[]] | group_by(.command)[]
        | ([.[].times[]] | sort) as $t | ($t | length) as $n
        | "\(.[0].command) \(($t[($n - 1) / 2 | floor] + $t[$n / 2 | floor]) / 2) \(([.[] | .user + .system] | add) / length)"' \
  "$temporaire"/demarrage-*.json >"$temporaire/demarrage.txt"

echo "Mesure de la mémoire, du chargement et de l'étiquette…" >&2
memoire_vide="$(memoire_mediane "$temporaire/vide/fenetre_vide" QWidget)"
memoire_depart="$(memoire_mediane "$temporaire/depart/Brumelle" MaFenetre)"
memoire_dixmille="$(memoire_mediane "$temporaire/dixmille/Brumelle" MaFenetre)"

"$construction/bench/bench_chargement" 100000 5 >"$temporaire/chargement.txt"
etat_etiquette=0
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$construction/bench/bench_etiquette" 300 \
  >"$temporaire/etiquette.txt" || etat_etiquette=$?
if [ "$etat_etiquette" -gt 1 ]; then
  cat "$temporaire/etiquette.txt" >&2
  exit 1
fi

champ() { awk -v nom="$1" -v col="$2" '$1 == nom { print $col }' "$temporaire/demarrage.txt"; }
ms() { awk -v s="$1" 'BEGIN { printf "%.0f", s * 1000 }'; }
cpu_ms() { ms "$(champ "$1" 3)"; }
rapport() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
verdict() { awk -v r="$1" -v o="$2" 'BEGIN { print (r <= o) ? "atteint" : "NON ATTEINT" }'; }
mo() { awk -v k="$1" 'BEGIN { printf "%.1f Mo", k / 1024 }'; }

vide="$(champ vide 2)"; depart="$(champ depart 2)"; dixmille="$(champ dixmille 2)"
rapport_depart="$(rapport "$depart" "$vide")"
rapport_dixmille="$(rapport "$dixmille" "$vide")"
verdict_depart="$(verdict "$rapport_depart" 1.5)"
verdict_dixmille="$(verdict "$rapport_dixmille" 2)"

octets_catalogue="$(sed -n 's/^catalogue : \(.*\)$/\1/p' "$temporaire/chargement.txt")"
duree_chargement="$(sed -n 's/^chargement et tri : médiane \([0-9]*\) ms.*/\1/p' "$temporaire/chargement.txt")"
memoire_chargement="$(sed -n 's/^mémoire crête du processus : \([0-9.]*\) Mo.*/\1/p' "$temporaire/chargement.txt")"
temps_defaut="$(sed -n 's/^image par défaut 100 x 100 : \([0-9]*\) µs.*/\1/p' "$temporaire/etiquette.txt")"
temps_photo="$(sed -n 's/^photo JPEG 4000 x 3000 ([^)]*) : \([0-9]*\) µs.*/\1/p' "$temporaire/etiquette.txt")"
rapport_etiquette="$(sed -n 's/^rapport photo \/ défaut : \([0-9.]*\) .*/\1/p' "$temporaire/etiquette.txt")"
verdict_etiquette="$([ "$etat_etiquette" -eq 0 ] && echo atteint || echo "NON ATTEINT")"

# Columns padded by characters, not bytes (accents, µ, ≤).
gauche() { local LC_ALL=C.UTF-8; printf '%s%*s' "$1" $(( $2 > ${#1} ? $2 - ${#1} : 0 )) ''; }
droite() { local LC_ALL=C.UTF-8; printf '%*s%s' $(( $2 > ${#1} ? $2 - ${#1} : 0 )) '' "$1"; }
ligne() {
  gauche "$1" 42; droite "$2" 12; droite "$3" 14; droite "$4" 9
  if [ -n "$5" ]; then printf '   %s' "$5"; fi
  echo
}
echo
echo "Brumelle $(git -C "$racine" describe --always --dirty 2>/dev/null || echo '?'), build Release, $plateforme"
echo "$(nproc) cœurs, charge moyenne au départ : $charge"
echo
ligne "Mesure" "Brumelle" "Plancher" "Rapport" "Objectif"
ligne "1. Démarrage jusqu'à la première fenêtre" "" "fenêtre vide" "" ""
ligne "   données de départ (médiane)" "$(ms "$depart") ms" "$(ms "$vide") ms" "$rapport_depart" "≤ 1,5 : $verdict_depart"
ligne "   10 000 arômes (médiane)" "$(ms "$dixmille") ms" "$(ms "$vide") ms" "$rapport_dixmille" "≤ 2 : $verdict_dixmille"
ligne "   données de départ (processeur)" "$(cpu_ms depart) ms" "$(cpu_ms vide) ms" \
  "$(rapport "$(cpu_ms depart)" "$(cpu_ms vide)")" ""
ligne "   10 000 arômes (processeur)" "$(cpu_ms dixmille) ms" "$(cpu_ms vide) ms" \
  "$(rapport "$(cpu_ms dixmille)" "$(cpu_ms vide)")" ""
ligne "2. Chargement et tri, 100 000 arômes" "$duree_chargement ms" "" "" "($octets_catalogue)"
ligne "   mémoire crête du processus" "$memoire_chargement Mo" "" "" ""
ligne "3. Étiquette par frappe, image 100 x 100" "$temps_defaut µs" "" "" ""
ligne "   image 4000 x 3000" "$temps_photo µs" "$temps_defaut µs" "$rapport_etiquette" "< 2 : $verdict_etiquette"
ligne "4. Mémoire crête à la première fenêtre" "" "fenêtre vide" "" ""
ligne "   10 000 arômes" "$(mo "$memoire_dixmille")" "$(mo "$memoire_vide")" \
  "$(rapport "$memoire_dixmille" "$memoire_vide")" ""
ligne "   données de départ" "$(mo "$memoire_depart")" "$(mo "$memoire_vide")" \
  "$(rapport "$memoire_depart" "$memoire_vide")" ""
echo
echo "Démarrage : médiane de $lancements lancements (hyperfine), du lancement du processus à la"
echo "première fenêtre peinte ; processeur : temps utilisateur + système moyen."
echo "Étiquette : médiane de 300 compositions ; chargement : médiane de 5."

for verdict_objectif in "$verdict_depart" "$verdict_dixmille" "$verdict_etiquette"; do
  [ "$verdict_objectif" = atteint ] || exit 1
done
