#!/usr/bin/env bash
# Builds in release mode and loads, each in a process of its own, the worst
# pictures the picture loader lets through (at its memory and work limits,
# for each format) and some it turns down, as the panel and the label show
# them; prints for each the size of its file, whether it was read, the
# processor time of the panel's and the label's loading (and their wall
# time, which a busy machine stretches), the memory the loading took at its
# peak (growth of the process's peak resident memory) and the whole
# process's peak.
# Usage: scripts/bench-images.sh [case...]   (bench_images cas lists them)
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
"$racine/scripts/installer-dependances.sh" time
cd "$racine"
cmake --preset bench >/dev/null
cmake --build --preset bench --target bench_images -j"$(nproc)" >/dev/null
programme="$racine/build-bench/bench/bench_images"

temporaire="$(mktemp -d)"
trap 'rm -rf "$temporaire"' EXIT
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$temporaire/runtime}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

if [ "$#" -gt 0 ]; then
  cas=("$@")
else
  mapfile -t cas < <("$programme" cas | cut -f1)
fi

champ() { sed -n "s/^$1=//p" "$temporaire/sortie"; }
printf '%-18s %-48s %9s %4s %9s %9s %11s %9s %9s\n' cas image fichier lu panneau étiquette "(écoulés)" chargement processus
for nom in "${cas[@]}"; do
  description="$("$programme" cas | awk -F'\t' -v n="$nom" '$1 == n { print $2 }')"
  "$programme" fabriquer "$nom" "$temporaire/image"
  octets="$(stat -c %s "$temporaire/image")"
  if [ -x /usr/bin/time ]; then
    /usr/bin/time -f 'processus-kio=%M' -o "$temporaire/temps" \
      "$programme" charger "$temporaire/image" >"$temporaire/sortie"
    processus="$(awk -F= '/^processus-kio=/ { printf "%.0f Mo", $2 / 1024 }' "$temporaire/temps")"
  else
    "$programme" charger "$temporaire/image" >"$temporaire/sortie"
    processus="?"
  fi
  printf '%-18s %-48s %9s %4s %9s %9s %11s %9s %9s\n' "$nom" "$description" \
    "$(awk -v o="$octets" 'BEGIN { printf "%.0f Ko", o / 1024 }')" "$(champ accepte)" \
    "$(champ panneau-processeur-ms) ms" "$(champ etiquette-processeur-ms) ms" \
    "$(awk -v a="$(champ panneau-ms)" -v b="$(champ etiquette-ms)" 'BEGIN { printf "%.0f ms", a + b }')" \
    "$(champ memoire-crete-mo) Mo" "$processus"
  rm -f "$temporaire/image"
done
echo
echo "Panneau (100 x 100), étiquette (69 x 69) : temps processeur de chaque chargement ;"
echo "écoulés : temps réel des deux ; chargement : croissance de la mémoire résidente crête"
echo "du processus pendant les deux ; processus : sa crête entière."
echo "Charge moyenne : $(cut -d' ' -f1-3 /proc/loadavg 2>/dev/null || echo '?'), $(nproc) cœurs."
