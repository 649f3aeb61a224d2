#!/usr/bin/env bash
# Writes sample prints of a typical label with the program's own printing
# code, and renders them at 300 dpi to look at their sharpness:
#   etiquette.pdf / etiquette-1.png    the label alone, as "Imprimer
#                                      l'étiquette" prints it into a PDF;
#   planche-24.pdf / planche-24-1.png  a sheet of 24 labels with the default
#                                      settings, as "Planche d'étiquettes"
#                                      writes it with "Enregistrer en PDF";
#   preparation.pdf / preparation-1.png its preparation sheet, with boosters,
#                                      as "Fiche de préparation" writes it.
# Usage: scripts/echantillons-impression.sh [output folder]
#        (default: build/echantillons-impression)
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
sortie="$(realpath -m "${1:-$racine/build/echantillons-impression}")"
"$racine/scripts/installer-dependances.sh"
(cd "$racine" && cmake --preset default >/dev/null &&
  cmake --build --preset default --target echantillons_impression -j"$(nproc)" >/dev/null)
mkdir -p "$sortie"
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$racine/build/tools/echantillons_impression" "$sortie"
pdftoppm -r 300 -png "$sortie/etiquette.pdf" "$sortie/etiquette"
pdftoppm -r 300 -png "$sortie/planche-24.pdf" "$sortie/planche-24"
pdftoppm -r 300 -png "$sortie/preparation.pdf" "$sortie/preparation"
echo "Échantillons écrits dans $sortie :"
ls -1 "$sortie"
