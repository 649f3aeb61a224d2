#!/usr/bin/env bash
# Writes sample prints of a typical label with the program's own printing
# code, and renders them at 300 dpi to look at their sharpness:
#   etiquette.pdf / etiquette-1.png    the label alone, as "Imprimer
#                                      l'étiquette" prints it into a PDF;
#   planche-24.pdf / planche-24-1.png  a sheet of 24 labels on the default
#                                      sheet (Avery L7160), as "Planche
#                                      d'étiquettes" writes it with
#                                      "Enregistrer en PDF";
#   pied-<state>.pdf / pied-<state>.png one label of the sheet for each state
#                                      of its footer (the nicotine warning's
#                                      classes, a footer short of room),
#                                      cropped to the label;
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
# The first label of each footer sample and a millimetre around it, at 300
# dpi: from 6.2 x 14.15 mm, 65.5 x 40.1 mm on the Avery L7160; from 7.5 x
# 7.5 mm, 50.3 x 27.4 mm on the Herma 4608.
for pdf in "$sortie"/pied-*.pdf; do
  nom="$(basename "$pdf" .pdf)"
  if [ "$nom" = pied-reduit ]; then cadre=(-x 89 -y 89 -W 594 -H 324); else cadre=(-x 73 -y 167 -W 774 -H 474); fi
  pdftoppm -r 300 -png -singlefile "${cadre[@]}" "$pdf" "$sortie/$nom"
done
echo "Échantillons écrits dans $sortie :"
ls -1 "$sortie"
