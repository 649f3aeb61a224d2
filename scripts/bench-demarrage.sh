#!/usr/bin/env bash
# Start-up of the whole process to its first shown window against a bare Qt
# window program, on Qt's offscreen platform, with the starter data, 10,000
# and 100,000 flavours; then the filtering of a 100,000-flavour selector as
# one types. Builds in release mode (build-bench/) and prints, for each
# catalogue, the median wall time, the mean processor time and the median
# peak memory of the runs, their ratios to the bare window's and whether the
# goals are met (and, beside them, the ratios to the program with its
# starter data: what the flavours add to the window's own cost):
#   start-up at most 1.3 times the bare window's with 10,000 flavours and
#   3 times with 100,000; peak memory at most 1.3 times with 10,000 and
#   2 times with 100,000; filtering under 50 ms a keystroke.
# The programs run in turn, one start-up each per round, so that a change of
# the machine's load weighs on all alike. Each starts from a temporary copy
# of its folder: no data folder is touched.
# BRUMELLE_BENCH_PROGRAMMES=<folder> measures the bench_demarrage,
# bench_fenetre_vide and generer_aromes found there instead (another build of
# the program, to compare), and skips the filtering.
# Exit status: 0 when every goal is met, 1 otherwise.
# Usage: scripts/bench-demarrage.sh [rounds (default 10)]
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
tours="${1:-10}"

"$racine/scripts/installer-dependances.sh" time
if [ -n "${BRUMELLE_BENCH_PROGRAMMES:-}" ]; then
  programmes="$BRUMELLE_BENCH_PROGRAMMES"
else
  (cd "$racine" && cmake --preset bench >/dev/null \
    && cmake --build --preset bench -j"$(nproc)" --target bench_demarrage bench_fenetre_vide generer_aromes bench_recherche >/dev/null)
  programmes="$racine/build-bench/bench"
fi

temporaire="$(mktemp -d)"
trap 'rm -rf "$temporaire"' EXIT
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$temporaire/runtime}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# The bare window, and the program beside its data folder and PARAM.INI, so
# that no box appears at start-up; every generated flavour uses the default
# picture, which the first start-up lays.
cas=(vide depart dixmille centmille)
mkdir -p "$temporaire/vide"
cp "$programmes/bench_fenetre_vide" "$temporaire/vide/programme"
for dossier in depart dixmille centmille; do
  mkdir -p "$temporaire/$dossier"
  cp "$programmes/bench_demarrage" "$temporaire/$dossier/programme"
  cp "$racine/resources/PARAM.INI" "$temporaire/$dossier/PARAM.INI"
  cp -r "$racine/donnees/ressources" "$temporaire/$dossier/ressources"
done
"$programmes/generer_aromes" "$temporaire/dixmille/ressources/bases/aromes.txt" 10000
"$programmes/generer_aromes" "$temporaire/centmille/ressources/bases/aromes.txt" 100000

# One start-up, which must end on its own at the expected first window (a
# message box first would show here): appends "wall-seconds cpu-seconds
# peak-KiB" to the case's file.
lancer() {
  local nom="$1" attendu sortie debut fin
  attendu="$([ "$nom" = vide ] && echo QWidget || echo MaFenetre)"
  debut="$EPOCHREALTIME"
  if ! sortie="$(/usr/bin/time -f '%U %S' -o "$temporaire/temps" timeout 120 "$temporaire/$nom/programme" 2>"$temporaire/erreurs")" \
     || ! grep -qx "fenetre=$attendu" <<<"$sortie"; then
    echo "$nom n'a pas montré d'abord sa fenêtre $attendu :" >&2
    echo "$sortie" >&2
    cat "$temporaire/erreurs" >&2
    exit 1
  fi
  fin="$EPOCHREALTIME"
  echo "$(awk -v d="$debut" -v f="$fin" 'BEGIN { printf "%.6f", f - d }') \
$(awk '{ print $1 + $2 }' "$temporaire/temps") $(sed -n 's/^memoire-crete-kio=//p' <<<"$sortie")" >>"$temporaire/$nom.mesures"
}

charge="$(cut -d' ' -f1-3 /proc/loadavg 2>/dev/null || echo '?')"
echo "Démarrages : $tours tours de ${#cas[@]} programmes…" >&2
for nom in "${cas[@]}"; do lancer "$nom"; : >"$temporaire/$nom.mesures"; done # one to warm up
for _ in $(seq "$tours"); do
  for nom in "${cas[@]}"; do lancer "$nom"; done
done

mediane() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
colonne() { awk -v c="$2" '{ print $c }' "$temporaire/$1.mesures"; }
mur() { colonne "$1" 1 | mediane; }
cpu() { colonne "$1" 2 | awk '{ s += $1 } END { print s / NR }'; }
memoire() { colonne "$1" 3 | mediane; }
rapport() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
verdict() { awk -v r="$1" -v o="$2" 'BEGIN { print (r <= o) ? "atteint" : "NON ATTEINT" }'; }

gauche() { local LC_ALL=C.UTF-8; printf '%s%*s' "$1" $(( $2 > ${#1} ? $2 - ${#1} : 0 )) ''; }
droite() { local LC_ALL=C.UTF-8; printf '%*s%s' $(( $2 > ${#1} ? $2 - ${#1} : 0 )) '' "$1"; }

echo
echo "Brumelle $(git -C "$racine" describe --always --dirty 2>/dev/null || echo '?'), programmes de $programmes"
echo "plateforme offscreen de Qt, $(nproc) cœurs, charge moyenne au départ : $charge"
echo
gauche "Catalogue" 18; droite "démarrage" 11; droite "rapport" 9; droite "processeur" 12; droite "rapport" 9
droite "mémoire crête" 15; droite "rapport" 9; echo
mur_vide="$(mur vide)"; cpu_vide="$(cpu vide)"; memoire_vide="$(memoire vide)"
echec=0
for nom in "${cas[@]}"; do
  case "$nom" in
    vide) libelle="fenêtre vide" ;;
    depart) libelle="données de départ" ;;
    dixmille) libelle="10 000 arômes" ;;
    centmille) libelle="100 000 arômes" ;;
  esac
  r_mur="$(rapport "$(mur "$nom")" "$mur_vide")"
  r_cpu="$(rapport "$(cpu "$nom")" "$cpu_vide")"
  r_memoire="$(rapport "$(memoire "$nom")" "$memoire_vide")"
  gauche "$libelle" 18
  droite "$(awk -v s="$(mur "$nom")" 'BEGIN { printf "%.0f ms", s * 1000 }')" 11; droite "$r_mur" 9
  droite "$(awk -v s="$(cpu "$nom")" 'BEGIN { printf "%.0f ms", s * 1000 }')" 12; droite "$r_cpu" 9
  droite "$(awk -v k="$(memoire "$nom")" 'BEGIN { printf "%.1f Mio", k / 1024 }')" 15; droite "$r_memoire" 9
  echo
  case "$nom" in
    dixmille) objectif_mur=1.3; objectif_memoire=1.3 ;;
    centmille) objectif_mur=3; objectif_memoire=2 ;;
    *) continue ;;
  esac
  v_mur="$(verdict "$r_mur" "$objectif_mur")"
  v_memoire="$(verdict "$r_memoire" "$objectif_memoire")"
  echo "    objectifs : démarrage ≤ $objectif_mur × : $v_mur ; mémoire ≤ $objectif_memoire × : $v_memoire"
  # What the flavours add, apart from what the window itself costs: the
  # same ratios against the program with its starter data.
  echo "    face aux données de départ : démarrage $(rapport "$(mur "$nom")" "$(mur depart)") ×," \
    "mémoire $(rapport "$(memoire "$nom")" "$(memoire depart)") ×"
  [ "$v_mur" = atteint ] && [ "$v_memoire" = atteint ] || echec=1
done
echo
echo "Démarrage : médiane de $tours lancements, du lancement du processus à sa première fenêtre"
echo "peinte et à sa fin ; processeur : temps utilisateur + système moyen ; mémoire : médiane"
echo "de la mémoire résidente crête (VmHWM)."

if [ -z "${BRUMELLE_BENCH_PROGRAMMES:-}" ]; then
  echo
  if ! "$programmes/bench_recherche" "$temporaire/centmille/ressources/bases/aromes.txt"; then
    echec=1
  fi
fi
exit "$echec"
