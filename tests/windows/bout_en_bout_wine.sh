#!/usr/bin/env bash
# The Windows deliverables run end to end under Wine, in a virtual X server
# (Xvfb, the window manager evilwm), driven with xdotool as a user drives
# them.
#
# 1. The zip, unpacked into a fresh Wine prefix, in a folder whose name has
#    an accent and a blank (a USB stick, say): Brumelle.exe starts with the
#    real Windows platform plugin, its window is titled "Brumelle"; the label
#    is saved as JPEG through the save dialog (Wine's own Windows dialog), the
#    quantity is typed, the label saved again; each file is a 198 x 71 JPEG
#    and the quantity shows in the label; the window is closed and the
#    program ends with status 0, its data kept beside it. The prefix has
#    Liberation Sans for Arial (fonts-liberation: Arial's metrics), as a
#    Windows machine has Arial: the label's text is then drawn as on Linux,
#    which the same steps with the Linux program check, text area against
#    text area.
# 2. The installer, run silently (/S) into another fresh prefix: the program
#    under "Program Files", its Start-menu entry, its uninstaller in "Apps &
#    features", its version in the executable; started once, it keeps its
#    data in %LOCALAPPDATA%\Brumelle. Installed again over itself, then
#    uninstalled: the user's data stays. A folder holding a portable copy's
#    data is refused.
#
# Usage: bout_en_bout_wine.sh ZIP SETUP.EXE LINUX_PROGRAM OUTPUT_FOLDER
# Left in OUTPUT_FOLDER: screenshots of the window under Wine
# (bout_en_bout_wine_fenetre.png, and the installed copy's), the labels saved
# under Wine and on Linux, and on failure a screenshot of the whole screen.
# Exit status 77 (skipped) when a tool is missing.
set -euo pipefail

zip="$(realpath "${1:?archive zip attendue}")"
installateur="$(realpath "${2:?installateur attendu}")"
programme_linux="$(realpath "${3:?programme Linux attendu}")"
sortie="$(realpath -m "${4:?dossier de sortie attendu}")"

for outil in wine wineserver Xvfb evilwm xdotool xwininfo import identify compare convert unzip strings; do
  if ! command -v "$outil" >/dev/null 2>&1; then
    echo "Outil manquant : $outil ; test ignoré."
    exit 77
  fi
done
[ -f /usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf ] ||
  { echo "Liberation Sans manquante (paquet fonts-liberation) ; test ignoré."; exit 77; }

temporaire="$(mktemp -d)"
pid_xvfb=""
pid_wm=""
pid_programme=""
prefixes=()
arreter() {
  # Only what this script started: its programs by process id, the Wine
  # servers of its own prefixes.
  for pid in "$pid_programme" "$pid_wm" "$pid_xvfb"; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  done
  for p in "${prefixes[@]}"; do
    WINEPREFIX="$p" wineserver -k 2>/dev/null || true
  done
  rm -rf "$temporaire"
}
trap arreter EXIT

echec() {
  echo "ÉCHEC : $*" >&2
  if [ -n "${DISPLAY:-}" ]; then
    import -window root "$sortie/bout_en_bout_wine_ecran_echec.png" 2>/dev/null &&
      echo "Écran au moment de l'échec : $sortie/bout_en_bout_wine_ecran_echec.png" >&2
  fi
  [ -s "$temporaire/programme.log" ] && { echo "--- sortie du programme :" >&2; cat "$temporaire/programme.log" >&2; }
  exit 1
}

# attendre, and the virtual screen started further down.
# shellcheck source=tests/e2e/ecran-virtuel.sh
. "$(dirname "$(realpath "$0")")/../e2e/ecran-virtuel.sh"

etape() {
  echo "--- $* ($(date +%T))"
}

mkdir -p "$sortie"
rm -f "$sortie"/bout_en_bout_wine_*

export WINEDEBUG=-all
# No offer to install Mono or Gecko.
export WINEDLLOVERRIDES="mscoree,mshtml="
# French Windows: the French Windows-1252 code page, French dialogs.
export LC_ALL=fr_FR.UTF-8 LANG=fr_FR.UTF-8
# Wine links the profile's folders (Pictures...) into the Linux home: a home
# of the test's own keeps them in the temporary folder.
export HOME="$temporaire/maison"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
export XDG_RUNTIME_DIR="$temporaire/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset USERPROFILE SESSION_MANAGER

# --- Virtual X server and window manager.
demarrer_ecran_virtuel "$temporaire"

# A fresh prefix, Liberation Sans standing for Arial.
nouveau_prefixe() {
  export WINEPREFIX="$1"
  prefixes+=("$1")
  wineboot -i >/dev/null 2>&1 || echec "wineboot a échoué pour $1"
  wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /t REG_SZ /d 'Liberation Sans' /f \
    >/dev/null 2>&1 || echec "remplacement d'Arial impossible"
  wineserver -w
}

# A Windows path of the prefix as a Linux path.
linux() {
  winepath -u "$1" 2>/dev/null
}

fenetre=""
# The main window: under Wine found by its title, which Wine gives as X's
# WM_NAME; the Linux program's by its class (Qt gives the title as
# _NET_WM_NAME only). xdotool's activation is not used: evilwm finds no
# desktop on Wine's windows and would hide them. evilwm gives the focus to
# the window under the pointer.
recherche=(--name '^Brumelle$')
fenetre_visible() {
  fenetre="$(xdotool search --onlyvisible "${recherche[@]}" 2>/dev/null | head -n1)"
  [ -n "$fenetre" ]
}
focaliser() {
  xdotool mousemove --window "$1" "${2:-4}" "${3:-4}"
  sleep 0.4
}
capturer_fenetre() {
  local x y l h
  x="$(xwininfo -id "$fenetre" | sed -n 's/^ *Absolute upper-left X: *//p')"
  y="$(xwininfo -id "$fenetre" | sed -n 's/^ *Absolute upper-left Y: *//p')"
  l="$(xwininfo -id "$fenetre" | sed -n 's/^ *Width: *//p')"
  h="$(xwininfo -id "$fenetre" | sed -n 's/^ *Height: *//p')"
  import -window root -crop "${l}x${h}+${x}+${y}" +repage "$1"
}
touches() {
  local touche="$1" fois="$2"
  for ((; fois > 0; fois--)); do
    xdotool key "$touche"
    sleep 0.05
  done
}

dialogue=""
dialogue_ouvert() {
  dialogue="$(xdotool search --onlyvisible --name "^Enregistrer l'étiquette\$" 2>/dev/null | tail -n1)"
  [ -n "$dialogue" ]
}
dialogue_ferme() { ! dialogue_ouvert; }

# Presses "Enregistrer l'étiquette" (it has the focus) and names the file in
# the dialog, which opens on the export folder: the proposed name is
# replaced by `nom`, confirmed with Enter. Checks the file, a 198 x 71 JPEG.
enregistrer_etiquette() {
  local nom="$1" dossier="$2" remplacer="$3"
  xdotool key space
  attendre 15 dialogue_ouvert || echec "le dialogue « Enregistrer l'étiquette » ne s'est pas ouvert (pour $nom)"
  focaliser "$dialogue" 300 200
  xdotool key $remplacer
  xdotool type --delay 30 "$nom"
  xdotool key Return
  attendre 15 dialogue_ferme || echec "le dialogue d'enregistrement est resté ouvert (pour $nom)"
  attendre 10 test -s "$dossier/$nom" || echec "$dossier/$nom n'a pas été écrit"
  local format
  format="$(identify -format '%m %w %h' "$dossier/$nom")"
  [ "$format" = "JPEG 198 71" ] || echec "$nom : « $format » au lieu d'un JPEG de 198 × 71"
  focaliser "$fenetre"
}

# The steps of a user, the same for both programs: save the label as it
# starts, type 50 ml, save it again. Focus order from the window's start:
# nine back-tabs reach "Enregistrer l'étiquette" (past the buttons under it
# and the two at the bottom), one more the quantity.
parcours() {
  local dossier="$1" remplacer="$2"
  focaliser "$fenetre"
  touches shift+Tab 9
  enregistrer_etiquette depart.jpg "$dossier" "$remplacer"
  touches shift+Tab 1
  xdotool key ctrl+a
  xdotool type --delay 50 "50"
  touches Tab 1
  sleep 0.3
  enregistrer_etiquette quantite.jpg "$dossier" "$remplacer"
  local difference
  difference="$(compare -metric AE -fuzz 10% "$dossier/depart.jpg" "$dossier/quantite.jpg" null: 2>&1 || true)"
  [ "${difference%%.*}" -gt 20 ] 2>/dev/null || echec "la quantité tapée n'a pas changé l'étiquette ($difference pixels)"
}

programme_termine() { ! kill -0 "$pid_programme" 2>/dev/null; }
fermer() {
  local statut=0
  focaliser "$fenetre"
  xdotool key "$1"
  attendre 20 programme_termine || echec "le programme ne s'est pas terminé après la fermeture de sa fenêtre"
  wait "$pid_programme" || statut=$?
  pid_programme=""
  [ "$statut" -eq 0 ] || echec "le programme s'est terminé avec le statut $statut"
}

debut=$SECONDS

# === 1. The zip, in a fresh prefix.
etape "archive portable : préfixe Wine neuf"
nouveau_prefixe "$temporaire/prefixe-portable"
profil="$(linux "$(wine cmd /c 'echo %USERPROFILE%' 2>/dev/null | tr -d '\r')")"
[ -d "$profil" ] || echec "profil Windows introuvable : $profil"
exports_wine="$profil/Pictures/Brumelle/exports"
cle="$temporaire/Clé USB"
mkdir -p "$cle"
unzip -q "$zip" -d "$cle"
dossier_portable="$(find "$cle" -mindepth 1 -maxdepth 1 -type d | head -n1)"
[ -f "$dossier_portable/Brumelle.exe" ] || echec "Brumelle.exe absent de l'archive"
for fichier in PARAM.INI LICENSE translations/qtbase_fr.qm platforms/qwindows.dll imageformats/qjpeg.dll \
               Qt5Core.dll libstdc++-6.dll ressources/bases/aromes.txt; do
  [ -e "$dossier_portable/$fichier" ] || echec "absent de l'archive : $fichier"
done
# Screen readers reach the window through the UI Automation provider of Qt's
# Windows plugin, which loads UIAutomationCore.dll and hands it the window's
# tree through UiaReturnRawElementProvider: a Qt built without accessibility
# has neither name.
textes_plugin="$(strings -el "$dossier_portable/platforms/qwindows.dll"; strings "$dossier_portable/platforms/qwindows.dll")"
{ grep -qix 'UIAutomationCore' <<<"$textes_plugin" && grep -qx 'UiaReturnRawElementProvider' <<<"$textes_plugin"; } ||
  echec "qwindows.dll sans fournisseur UI Automation (Qt construit sans accessibilité)"
echo "qwindows.dll porte le fournisseur UI Automation (UIAutomationCore, UiaReturnRawElementProvider)."

etape "archive portable : démarrage"
wine "$dossier_portable/Brumelle.exe" >"$temporaire/programme.log" 2>&1 &
pid_programme=$!
attendre 60 fenetre_visible || echec "la fenêtre « Brumelle » n'est pas apparue"
echo "Fenêtre « $(xdotool getwindowname "$fenetre") » affichée sous Wine."
sleep 1
capturer_fenetre "$sortie/bout_en_bout_wine_fenetre.png"
echo "Capture de la fenêtre : $sortie/bout_en_bout_wine_fenetre.png"

etape "archive portable : étiquette enregistrée, quantité tapée"
# Wine's file name field: End, then Shift+Home selects the proposed name.
parcours "$exports_wine" "End shift+Home"
cp "$exports_wine/depart.jpg" "$sortie/bout_en_bout_wine_etiquette_depart.jpg"
cp "$exports_wine/quantite.jpg" "$sortie/bout_en_bout_wine_etiquette_quantite.jpg"
fermer alt+F4
echo "Programme fermé (statut 0)."
# A portable copy keeps its data beside itself.
[ -f "$dossier_portable/ressources/img/eliquid.png" ] || echec "image par défaut absente du dossier portable"
[ -e "$profil/AppData/Local/Brumelle" ] && echec "la copie portable a écrit dans %LOCALAPPDATA%\\Brumelle"
WINEPREFIX="$temporaire/prefixe-portable" wineserver -w

# === The same steps with the Linux program, from the same data.
etape "même parcours avec le programme Linux"
linux_dossier="$temporaire/linux"
mkdir -p "$linux_dossier"
cp "$programme_linux" "$linux_dossier/Brumelle"
cp -r "$dossier_portable/ressources" "$linux_dossier/"
rm -f "$linux_dossier/ressources/img/eliquid.png"
unzip -p "$zip" "$(basename "$dossier_portable")/PARAM.INI" >"$linux_dossier/PARAM.INI"
exports_linux="$HOME/Pictures/Brumelle/exports"
LC_ALL=C.UTF-8 LANG=C.UTF-8 QT_QPA_PLATFORM=xcb "$linux_dossier/Brumelle" >"$temporaire/programme.log" 2>&1 &
pid_programme=$!
recherche=(--classname '^Brumelle$')
attendre 30 fenetre_visible || echec "la fenêtre du programme Linux n'est pas apparue"
sleep 1
# Qt's own file dialog: its name field is selected as it opens.
parcours "$exports_linux" "ctrl+a"
cp "$exports_linux/quantite.jpg" "$sortie/bout_en_bout_wine_etiquette_linux_quantite.jpg"
fermer ctrl+alt+Escape

# The text area of the label (right of the picture, inside the frame) drawn
# under Wine against the one drawn on Linux, line by line: each line's ink
# starts at the same place, has about the same size (Windows draws Arial
# hinted to whole pixels, some percent narrower than Linux), and none runs
# into the frame on the right. A serif font standing in for Arial, as Wine
# has without one, makes the dose line run off the label.
etape "zone de texte : Wine contre Linux"
encre() { # label, first row, last row -> "left top right bottom" of the ink in the text area
  local cadre l h x y
  cadre="$(convert "$1" -crop "123x$(($3 - $2 + 1))+73+$2" +repage -colorspace Gray -threshold 55% -negate \
           -format '%@' info:)"
  IFS='x+' read -r l h x y <<<"$cadre"
  echo "$x $y $((x + l)) $((y + h))"
}
ecart_ligne() { # values, tolerance
  [ $(($1 > $2 ? $1 - $2 : $2 - $1)) -le "$3" ]
}
for bande in "1 16 nom" "19 33 numéro" "37 51 dose" "55 69 ratio et nicotine"; do
  read -r premiere derniere ligne <<<"$bande"
  read -r gw hw dw bw <<<"$(encre "$exports_wine/quantite.jpg" "$premiere" "$derniere")"
  read -r gl hl dl bl <<<"$(encre "$exports_linux/quantite.jpg" "$premiere" "$derniere")"
  echo "Ligne « $ligne » : Wine de $gw à $dw, hauteur $hw à $bw ; Linux de $gl à $dl, hauteur $hl à $bl."
  ecart_ligne "$gw" "$gl" 2 && ecart_ligne "$hw" "$hl" 2 && ecart_ligne "$bw" "$bl" 3 ||
    echec "ligne « $ligne » : le texte sous Wine n'est pas placé comme sous Linux"
  [ $((100 * (dw - gw))) -ge $((90 * (dl - gl))) ] && [ $((100 * (dw - gw))) -le $((110 * (dl - gl))) ] ||
    echec "ligne « $ligne » : largeur $((dw - gw)) sous Wine, $((dl - gl)) sous Linux"
  [ "$dw" -le 120 ] || echec "ligne « $ligne » : le texte sous Wine touche le bord droit de l'étiquette"
done

# === 2. The installer, in another fresh prefix.
recherche=(--name '^Brumelle$')
etape "programme d'installation : installation silencieuse"
nouveau_prefixe "$temporaire/prefixe-installe"
profil="$(linux "$(wine cmd /c 'echo %USERPROFILE%' 2>/dev/null | tr -d '\r')")"
donnees="$profil/AppData/Local/Brumelle"
wine "$installateur" /S || echec "l'installation silencieuse a échoué"
wineserver -w
installe="$(linux 'C:\Program Files\Brumelle')"
for fichier in Brumelle.exe Desinstaller.exe installation.txt PARAM.INI ressources/bases/aromes.txt \
               translations/qtbase_fr.qm platforms/qwindows.dll; do
  [ -e "$installe/$fichier" ] || echec "absent de l'installation : $fichier"
done
menu="$(linux 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Brumelle')"
[ -f "$menu/Brumelle.lnk" ] || echec "pas d'entrée Brumelle dans le menu Démarrer"
registre="$(grep -A12 -F '[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Brumelle]' "$WINEPREFIX/system.reg" || true)"
for valeur in '"DisplayName"="Brumelle"' '"DisplayIcon"="C:\\Program Files\\Brumelle\\Brumelle.exe"' \
              '"UninstallString"="\"C:\\Program Files\\Brumelle\\Desinstaller.exe\""'; do
  grep -qF "$valeur" <<<"$registre" || echec "« Applications et fonctionnalités » : $valeur manque"
done
version="$(grep -F '"DisplayVersion"=' <<<"$registre" | sed 's/.*="\(.*\)"/\1/')"
strings -el "$installe/Brumelle.exe" | grep -A1 -x FileVersion | grep -qx "$version" ||
  echec "la version $version n'est pas dans les propriétés de Brumelle.exe"
echo "Installé : C:\\Program Files\\Brumelle, menu Démarrer, désinstallation listée, version $version."

etape "programme d'installation : premier démarrage"
wine "$installe/Brumelle.exe" >"$temporaire/programme.log" 2>&1 &
pid_programme=$!
attendre 60 fenetre_visible || echec "la fenêtre du programme installé n'est pas apparue"
sleep 1
capturer_fenetre "$sortie/bout_en_bout_wine_fenetre_installe.png"
fermer alt+F4
[ -f "$donnees/ressources/bases/aromes.txt" ] && [ -f "$donnees/PARAM.INI" ] ||
  echec "les données de l'utilisateur ne sont pas dans %LOCALAPPDATA%\\Brumelle"
echo "Données de l'utilisateur : %LOCALAPPDATA%\\Brumelle."

etape "programme d'installation : réinstallation puis désinstallation"
printf '[NOM]=Mon arôme\n\n' >>"$donnees/ressources/bases/aromes.txt"
miennes="$(cat "$donnees/ressources/bases/aromes.txt")"
wine "$installateur" /S || echec "la réinstallation a échoué"
wineserver -w
[ "$(cat "$donnees/ressources/bases/aromes.txt")" = "$miennes" ] || echec "la réinstallation a touché aux données"
wine "$installe/Desinstaller.exe" /S '_?=C:\Program Files\Brumelle' || echec "la désinstallation a échoué"
wineserver -w
[ -e "$installe/Brumelle.exe" ] && echec "Brumelle.exe est resté après la désinstallation"
[ -e "$menu/Brumelle.lnk" ] && echec "l'entrée du menu Démarrer est restée"
grep -qF '[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Brumelle]' "$WINEPREFIX/system.reg" &&
  echec "la désinstallation est restée listée"
[ "$(cat "$donnees/ressources/bases/aromes.txt")" = "$miennes" ] || echec "la désinstallation a touché aux données"
echo "Réinstallé et désinstallé : %LOCALAPPDATA%\\Brumelle intact."

etape "programme d'installation : dossier d'une copie portable refusé"
portable_existant="$(linux 'C:\Portable')"
mkdir -p "$portable_existant/ressources/bases"
printf '[NOM]=Arôme portable\n\n' >"$portable_existant/ressources/bases/aromes.txt"
statut=0
wine "$installateur" /S '/D=C:\Portable' || statut=$?
wineserver -w
[ "$statut" -ne 0 ] || echec "l'installation dans le dossier d'une copie portable n'a pas été refusée"
[ ! -e "$portable_existant/Brumelle.exe" ] || echec "l'installation a écrit dans le dossier d'une copie portable"
[ "$(cat "$portable_existant/ressources/bases/aromes.txt")" = "$(printf '[NOM]=Arôme portable')" ] ||
  echec "les données de la copie portable ont changé"
echo "Dossier d'une copie portable refusé (statut $statut)."

echo "Bout en bout sous Wine réussi en $((SECONDS - debut)) s."
