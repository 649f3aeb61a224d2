#!/usr/bin/env bash
# End-to-end run of the real program in a virtual X server, driven as a user
# drives it: keyboard and mouse through xdotool, a small window manager
# (evilwm) to give the windows focus and to close the main window the
# co-operative way.
#
# The program starts from a temporary copy of its folder with a prepared data
# folder (two flavours, one base, one additive). The label is saved three
# times through the real save dialog: as it starts, after typing a quantity,
# after picking another flavour; each file must be a 198 x 71 JPEG and each
# change must show in the label. The preparation sheet and the sheet of
# labels are opened and saved as PDF from the keyboard alone. Then the window is closed and the program must
# end with status 0.
#
# Usage: bout_en_bout.sh EXECUTABLE OUTPUT_FOLDER
# Left in OUTPUT_FOLDER: screenshots of the window as it starts
# (bout_en_bout_fenetre.png) and before it closes (bout_en_bout_fenetre_fin.png),
# the three saved labels, and on failure a screenshot of the whole screen.
# Exit status 77 (skipped) when a tool of the virtual display is missing.
set -euo pipefail

programme="$(realpath "${1:?programme attendu}")"
sortie="$(realpath -m "${2:?dossier de sortie attendu}")"

for outil in Xvfb evilwm xdotool xprop xwininfo import identify compare pdftotext pdfinfo; do
  if ! command -v "$outil" >/dev/null 2>&1; then
    echo "Outil manquant : $outil (scripts/installer-dependances.sh l'installe) ; test ignoré."
    exit 77
  fi
done

temporaire="$(mktemp -d)"
pid_xvfb=""
pid_wm=""
pid_programme=""
etiquettes=""
arreter() {
  # Only what this script started, by process id.
  for pid in "$pid_programme" "$pid_wm" "$pid_xvfb"; do
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  done
  rm -rf "$temporaire"
}
trap arreter EXIT

echec() {
  echo "ÉCHEC : $*" >&2
  if [ -n "${DISPLAY:-}" ]; then
    import -window root "$sortie/bout_en_bout_ecran_echec.png" 2>/dev/null &&
      echo "Écran au moment de l'échec : $sortie/bout_en_bout_ecran_echec.png" >&2
  fi
  if [ -d "$etiquettes" ]; then
    echo "--- dossier d'export $etiquettes :" >&2
    ls -la "$etiquettes" >&2
  fi
  if [ -s "$temporaire/programme.log" ]; then
    echo "--- sortie du programme :" >&2
    cat "$temporaire/programme.log" >&2
  fi
  exit 1
}

# attendre, and the virtual screen started further down.
# shellcheck source=tests/e2e/ecran-virtuel.sh
. "$(dirname "$(realpath "$0")")/ecran-virtuel.sh"

mkdir -p "$sortie"
rm -f "$sortie"/bout_en_bout_*

# --- The program's folder: a copy of the executable and a prepared data folder.
dossier="$temporaire/Brumelle"
mkdir -p "$dossier/ressources/bases" "$dossier/ressources/img"
cp "$programme" "$dossier/Brumelle"
printf '[QUANTITE]=30\r\n\r\n[VOLGOUTTE]=0.025\r\n\r\n[AFFICHAGE AROME]=0\r\n' >"$dossier/PARAM.INI"
cat >"$dossier/ressources/bases/aromes.txt" <<'FIN'
[NUMERO]=7
[NOM]=Abricot
[FABRICANT]=Verger
[POURCENTAGE]=12
[IMAGE]=eliquid.png
[0STOCK]=0
[COMMANDE]=0
[NOTE]=3

[NUMERO]=8
[NOM]=Cassis
[FABRICANT]=Verger
[POURCENTAGE]=6
[IMAGE]=eliquid.png
[0STOCK]=0
[COMMANDE]=0
[NOTE]=4
FIN
cat >"$dossier/ressources/bases/bases.txt" <<'FIN'
[NUMERO]=0
[NOM]=Base 50/50 3 mg
[TAUXPG]=50
[TAUXNICO]=3
[0STOCK]=0
[COMMANDE]=0
FIN
cat >"$dossier/ressources/bases/alcools.txt" <<'FIN'
[NOM]=Sucralose
[POURCENTAGE]=1
[0STOCK]=0
[COMMANDE]=0
FIN
# A profile of its own: the export folder the save dialog creates, Qt's
# settings and caches stay in the temporary folder.
export HOME="$temporaire/profil"
# The save dialog opens on this folder, created by the program.
etiquettes="$HOME/Pictures/Brumelle/exports"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
export XDG_RUNTIME_DIR="$temporaire/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export LC_ALL=C.UTF-8 LANG=C.UTF-8
export QT_QPA_PLATFORM=xcb
# For a sanitizer build of the program: what system libraries keep until exit
# is not a leak of ours.
suppressions="$(dirname "$(realpath "$0")")/fuites-bibliotheques-systeme.supp"
export LSAN_OPTIONS="suppressions=$suppressions${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
unset USERPROFILE SESSION_MANAGER

# --- Virtual X server on a free display, and the window manager.
demarrer_ecran_virtuel "$temporaire"

# --- Start-up: the window appears, titled "Brumelle".
"$dossier/Brumelle" >"$temporaire/programme.log" 2>&1 &
pid_programme=$!

fenetre_visible() {
  fenetre="$(xdotool search --onlyvisible --classname '^Brumelle$' 2>/dev/null | head -n1)"
  [ -n "$fenetre" ]
}
attendre 20 fenetre_visible || echec "la fenêtre du programme n'est pas apparue"
titre="$(xprop -id "$fenetre" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')"
[ "$titre" = "Brumelle" ] || echec "la fenêtre s'intitule « $titre » au lieu de « Brumelle »"
echo "Fenêtre « $titre » affichée (id $fenetre)."

# The window's own pixels, taken from the screen (Xvfb keeps no backing store
# for a single window).
capturer_fenetre() {
  local x y l h
  x="$(xwininfo -id "$fenetre" | sed -n 's/^ *Absolute upper-left X: *//p')"
  y="$(xwininfo -id "$fenetre" | sed -n 's/^ *Absolute upper-left Y: *//p')"
  l="$(xwininfo -id "$fenetre" | sed -n 's/^ *Width: *//p')"
  h="$(xwininfo -id "$fenetre" | sed -n 's/^ *Height: *//p')"
  import -window root -crop "${l}x${h}+${x}+${y}" +repage "$1"
}

xdotool windowactivate --sync "$fenetre"
# evilwm gives the focus to the window under the pointer: the pointer rests
# on the window's margin, where a click would do nothing.
xdotool mousemove --window "$fenetre" 4 4
sleep 0.5
capturer_fenetre "$sortie/bout_en_bout_fenetre.png"
echo "Capture de la fenêtre : $sortie/bout_en_bout_fenetre.png"

# Presses "Enregistrer l'étiquette" (it must have the focus), types a file name
# in the save dialog's file name field and confirms with Enter. The dialog
# opens on the export folder, so a bare name lands there; the names start
# with different letters, so that the field's completion never pops up.
dialogue_ouvert() {
  dialogue="$(xdotool search --onlyvisible --name "^Enregistrer l'étiquette\$" 2>/dev/null | head -n1)"
  [ -n "$dialogue" ]
}
dialogue_ferme() { ! dialogue_ouvert; }
enregistrer_etiquette() {
  local nom="$1" fichier="$etiquettes/$1"
  xdotool key space
  attendre 10 dialogue_ouvert || echec "le dialogue « Enregistrer l'étiquette » ne s'est pas ouvert (pour $fichier)"
  xdotool windowactivate --sync "$dialogue"
  sleep 0.5
  # The proposed name is selected: it is replaced by the whole path.
  xdotool key ctrl+a
  xdotool type --delay 30 "$nom"
  xdotool key Return
  attendre 10 dialogue_ferme || echec "le dialogue d'enregistrement est resté ouvert (pour $fichier)"
  attendre 5 test -s "$fichier" || echec "$fichier n'a pas été écrit"
  local format
  format="$(identify -format '%m %w %h' "$fichier")"
  [ "$format" = "JPEG 198 71" ] || echec "$fichier : « $format » au lieu d'un JPEG de 198 × 71"
  xdotool windowactivate --sync "$fenetre"
  xdotool mousemove --window "$fenetre" 4 4
  sleep 0.3
}

# Number of pixels that differ noticeably between two labels (JPEG noise
# aside).
pixels_differents() {
  compare -metric AE -fuzz 10% "$1" "$2" null: 2>&1 || true
}
etiquette_changee() {
  local difference
  difference="$(pixels_differents "$1" "$2")"
  [ "${difference%%.*}" -gt 20 ] 2>/dev/null ||
    echec "$3 n'a pas changé l'étiquette ($difference pixels différents entre $(basename "$1") et $(basename "$2"))"
  echo "$3 : $difference pixels de l'étiquette ont changé."
}

# Focus order of the window, as one reads it: the flavour panel from its
# selector down to its buttons, the base panel, the "Additif" box (its panel
# is hidden), "Afficher la liste de commande", then the label's column: the
# quantity, "Enregistrer l'étiquette", "Imprimer l'étiquette", "Planche
# d'étiquettes", "Fiche de préparation", "Carnet de préparations", "Exporter la
# base", "Restaurer la base", "Options", "À propos"; then it wraps round to the flavour's selector,
# which has the focus as the window opens.
touches() {
  local touche="$1" fois="$2"
  for ((; fois > 0; fois--)); do
    xdotool key "$touche"
    sleep 0.05
  done
}

# 1. The label as the program starts.
touches shift+Tab 9
enregistrer_etiquette depart.jpg

# 2. Type a quantity: 50 ml instead of 30.
touches shift+Tab 1
xdotool key ctrl+a
xdotool type --delay 50 "50"
touches Tab 1
enregistrer_etiquette quantite.jpg
etiquette_changee "$etiquettes/depart.jpg" "$etiquettes/quantite.jpg" "La quantité tapée"

# 3. Pick the other flavour in the flavour selector: open its list, go down
# one entry, take it.
touches Tab 9
xdotool key alt+Down
sleep 0.5
xdotool key Down Return
sleep 0.3
touches shift+Tab 9
enregistrer_etiquette arome.jpg
etiquette_changee "$etiquettes/quantite.jpg" "$etiquettes/arome.jpg" "Le choix d'un autre arôme"

# 4. The preparation sheet, from the keyboard alone: "Fiche de préparation"
# is three Tabs after "Enregistrer l'étiquette"; in the sheet, Tab goes from
# "Nicotine par boosters" (off, the other boosters' fields with it) through
# the bottles of boosters kept and their threshold, the table, the journal's
# note, "Noter la préparation", "Copier", "Imprimer" to "Enregistrer en
# PDF". The PDF must name the flavour picked; Escape closes
# the sheet and gives the focus back to the window.
fiche_ouverte() {
  fiche="$(xdotool search --onlyvisible --name '^Fiche de préparation$' 2>/dev/null | head -n1)"
  [ -n "$fiche" ]
}
fiche_fermee() { ! fiche_ouverte; }
pdf_ouvert() {
  dialogue="$(xdotool search --onlyvisible --name '^Enregistrer en PDF$' 2>/dev/null | head -n1)"
  [ -n "$dialogue" ]
}
pdf_ferme() { ! pdf_ouvert; }
touches Tab 3
xdotool key space
attendre 10 fiche_ouverte || echec "la fiche de préparation ne s'est pas ouverte"
xdotool windowactivate --sync "$fiche"
sleep 0.5
touches Tab 8
xdotool key space
attendre 10 pdf_ouvert || echec "le dialogue « Enregistrer en PDF » de la fiche ne s'est pas ouvert"
xdotool windowactivate --sync "$dialogue"
sleep 0.5
xdotool key ctrl+a
xdotool type --delay 30 "fiche.pdf"
xdotool key Return
attendre 10 pdf_ferme || echec "le dialogue d'enregistrement de la fiche est resté ouvert"
attendre 5 test -s "$etiquettes/fiche.pdf" || echec "$etiquettes/fiche.pdf n'a pas été écrit"
texte_fiche="$(pdftotext "$etiquettes/fiche.pdf" - 2>&1)" || echec "la fiche n'est pas un PDF lisible : $texte_fiche"
grep -q "Cassis" <<<"$texte_fiche" || echec "la fiche en PDF ne nomme pas l'arôme choisi : $texte_fiche"
echo "Fiche de préparation enregistrée en PDF au clavier."
xdotool windowactivate --sync "$fiche"
sleep 0.3
xdotool key Escape
attendre 10 fiche_fermee || echec "Échap n'a pas fermé la fiche de préparation"
xdotool windowactivate --sync "$fenetre"
xdotool mousemove --window "$fenetre" 4 4
sleep 0.3

# 5. The sheet of labels, from the keyboard alone: "Planche d'étiquettes" is
# one Tab back from "Fiche de préparation", which has the focus again. The
# sheet opens on the label of the window, 21 times on an Avery L7160; from
# its list, Tab goes through the count, "Ajouter l'étiquette actuelle",
# "Retirer la ligne", the footer's four boxes and "Imprimer" to "Enregistrer
# en PDF". The PDF must be one page holding the flavour picked.
planche_ouverte() {
  planche="$(xdotool search --onlyvisible --name "^Planche d'étiquettes\$" 2>/dev/null | head -n1)"
  [ -n "$planche" ]
}
planche_fermee() { ! planche_ouverte; }
touches shift+Tab 1
xdotool key space
attendre 10 planche_ouverte || echec "la planche d'étiquettes ne s'est pas ouverte"
xdotool windowactivate --sync "$planche"
sleep 0.5
touches Tab 9
xdotool key space
attendre 10 pdf_ouvert || echec "le dialogue « Enregistrer en PDF » de la planche ne s'est pas ouvert"
xdotool windowactivate --sync "$dialogue"
sleep 0.5
xdotool key ctrl+a
xdotool type --delay 30 "planche.pdf"
xdotool key Return
attendre 10 pdf_ferme || echec "le dialogue d'enregistrement de la planche est resté ouvert"
attendre 5 test -s "$etiquettes/planche.pdf" || echec "$etiquettes/planche.pdf n'a pas été écrit"
pages="$(pdfinfo "$etiquettes/planche.pdf" 2>&1 | sed -n 's/^Pages: *//p')"
[ "$pages" = "1" ] || echec "la planche en PDF a « $pages » page(s) au lieu d'une"
pdftotext "$etiquettes/planche.pdf" - 2>/dev/null | grep -q "Cassis" || echec "la planche en PDF ne porte pas l'arôme choisi"
echo "Planche d'étiquettes enregistrée en PDF au clavier."
xdotool windowactivate --sync "$planche"
sleep 0.3
xdotool key Escape
attendre 10 planche_fermee || echec "Échap n'a pas fermé la planche d'étiquettes"
xdotool windowactivate --sync "$fenetre"
xdotool mousemove --window "$fenetre" 4 4
sleep 0.3

capturer_fenetre "$sortie/bout_en_bout_fenetre_fin.png"
cp "$etiquettes/depart.jpg" "$sortie/bout_en_bout_etiquette_depart.jpg"
cp "$etiquettes/quantite.jpg" "$sortie/bout_en_bout_etiquette_quantite.jpg"
cp "$etiquettes/arome.jpg" "$sortie/bout_en_bout_etiquette_arome.jpg"

# --- Closing: the window manager asks the window to close (WM_DELETE_WINDOW).
# Nothing of the catalogues was edited, so no question may come up.
xdotool key ctrl+alt+Escape
programme_termine() { ! kill -0 "$pid_programme" 2>/dev/null; }
if ! attendre 10 programme_termine; then
  restantes="$(xdotool search --onlyvisible --classname '^Brumelle$' getwindowname %@ 2>/dev/null | tr '\n' ';')"
  echec "le programme ne s'est pas terminé après la fermeture de sa fenêtre (fenêtres ouvertes : $restantes)"
fi
statut=0
wait "$pid_programme" || statut=$?
pid_programme=""
etiquettes=""
[ "$statut" -eq 0 ] || echec "le programme s'est terminé avec le statut $statut"
echo "Programme fermé proprement (statut 0)."
