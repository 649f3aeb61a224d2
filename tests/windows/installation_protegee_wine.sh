#!/usr/bin/env bash
# The Windows program in an installation folder its user cannot write to, as
# "Program Files" is for a standard user: it keeps the user's data in
# %LOCALAPPDATA%\Brumelle, and leaves the installation as it was laid; in a
# folder the user may write to (a portable copy), beside itself; in a portable
# copy the user cannot write to at this start (elsewhere than under "Program
# Files": a USB stick mounted read-only), it says so first and opens the data
# read-only, or quits, and writes nothing anywhere.
#
# Wine has no users of its own: it runs as the Linux user who starts it, and
# the Linux permissions are what its files get. So, as test_installation_protegee
# does on Linux, the child runs as another user: the test executable (under
# Wine, as root) lays the installation ("poser"), this script gives it to
# root, closed to others (or, for the portable row, to the other user), and
# starts the copy of the executable laid there as the user nobody, through
# setpriv, under Wine in a prefix of nobody's own; the child opens the window,
# saves a catalogue and restores a backup; the test executable then checks
# where everything went ("verifier"), and this script that the installation
# did not change. When not run as root, the folder is closed with chmod and
# the child runs as the same user.
#
# Usage: installation_protegee_wine.sh TEST_EXECUTABLE.exe
# Environment: as tests/windows/lancer-sous-wine.sh (BRUMELLE_WINEPREFIX,
# BRUMELLE_DLL_WINDOWS, BRUMELLE_PLUGINS_QT, BRUMELLE_LOCALE_WINE).
# Exit status 77 (skipped) when setpriv is missing as root.
set -euo pipefail

executable="$(realpath "${1:?exécutable de test attendu}")"
ici="$(dirname "$(realpath "$0")")"
lanceur="$ici/lancer-sous-wine.sh"
prefixe="${BRUMELLE_WINEPREFIX:?BRUMELLE_WINEPREFIX attendu}"
locale="${BRUMELLE_LOCALE_WINE:-fr_FR.UTF-8}"
nobody=65534

echec() {
  echo "ÉCHEC : $*" >&2
  exit 1
}

windows() {
  local chemin
  chemin="$(realpath -m "$1")"
  printf 'Z:%s' "${chemin//\//\\}"
}

root=false
[ "$(id -u)" -eq 0 ] && root=true
if $root && ! command -v setpriv >/dev/null 2>&1; then
  echo "setpriv manquant (paquet util-linux) : l'enfant ne peut pas changer d'utilisateur ; test ignoré."
  exit 77
fi

temporaire="$(mktemp -d)"
chmod 755 "$temporaire"
trap 'chmod -R u+rwX "$temporaire" 2>/dev/null; rm -rf "$temporaire"' EXIT

# The child's Wine: as root, a prefix of nobody's own (Wine refuses a prefix
# that is not the user's), made once beside the tests' prefix when nobody can
# reach that folder; under a checkout that other users cannot enter (a clone
# made in a folder of mode 0700), in the temporary folder instead, made anew
# at each run, as the Linux test keeps its child's files there.
if $root; then
  prefixe_enfant="$prefixe-$nobody"
  if ! setpriv "--reuid=$nobody" "--regid=$nobody" --clear-groups test -x "$(dirname "$prefixe_enfant")"; then
    prefixe_enfant="$temporaire/wine-$nobody"
  fi
  maison="$temporaire/maison"
  mkdir -p "$maison"
  chown "$nobody:$nobody" "$maison"
  enfant=(setpriv "--reuid=$nobody" "--regid=$nobody" --clear-groups
          env "HOME=$maison" "WINEPREFIX=$prefixe_enfant")
  if [ ! -d "$prefixe_enfant/drive_c/windows" ]; then
    mkdir -p "$prefixe_enfant"
    chown "$nobody:$nobody" "$prefixe_enfant"
    "${enfant[@]}" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL="$locale" wineboot -i >/dev/null 2>&1 ||
      echec "préfixe Wine de l'utilisateur nobody impossible à créer : $prefixe_enfant"
    "${enfant[@]}" wineserver -w
  fi
  utilisateur_wine=nobody
else
  prefixe_enfant="$prefixe"
  maison="$HOME"
  enfant=(env "WINEPREFIX=$prefixe_enfant")
  utilisateur_wine="$(id -un)"
fi
donnees_utilisateur="$prefixe_enfant/drive_c/users/$utilisateur_wine/AppData/Local/Brumelle"

# The files the child needs beside it, as an installed folder has them: the
# build's DLLs may lie where the other user cannot go (/root).
poser_dll() {
  local dossier="$1" source
  IFS=: read -r -a sources <<<"${BRUMELLE_DLL_WINDOWS:?}"
  for source in "${sources[@]}"; do
    find "$source" -maxdepth 1 -name '*.dll' -exec cp {} "$dossier/" \;
  done
  mkdir -p "$dossier/platforms"
  cp "${BRUMELLE_PLUGINS_QT:?}/platforms/qoffscreen.dll" "$dossier/platforms/"
}

empreinte() {
  (cd "$1" && find . -print0 | sort -z | xargs -0 stat -c '%n %F %s' && find . -type f -print0 | sort -z | xargs -0 sha256sum)
}

# The protected installation lies under the child's "C:\Program Files", and
# the child starts it through that name, as Windows would.
programmes_enfant="$prefixe_enfant/drive_c/Program Files"
installation_programmes="$programmes_enfant/BrumelleEssai-$$"
# Not run as root, the installation's folders are closed with chmod: opened
# again before they go, or a failed run would leave them in the shared prefix.
trap 'chmod -R u+rwX "$temporaire" "$installation_programmes" 2>/dev/null; rm -rf "$temporaire" "$installation_programmes"' EXIT

for ligne in protegee portable lecture-seule lecture-seule-quitter; do
  if [ "$ligne" = protegee ]; then
    base="$installation_programmes"
    base_enfant='C:\Program Files\'"$(basename "$installation_programmes")"
  else
    base="$temporaire/$ligne"
    base_enfant="$(windows "$base")"
  fi
  mkdir -p "$base"
  chmod 755 "$base"
  fonction="installationReelle:$ligne"
  installee=false
  [ "$ligne" = portable ] || installee=true

  # 1. The installation, laid by the test executable itself.
  BRUMELLE_TEST_ENFANT="$(windows "$base")" BRUMELLE_TEST_INSTALLATION_ETAPE=poser \
    bash "$lanceur" "$executable" "$fonction" >"$temporaire/poser.txt" ||
    { cat "$temporaire/poser.txt"; echec "$ligne : installation non posée"; }
  programme="$base/programme"
  cp "$executable" "$programme/"
  poser_dll "$programme"
  chmod -R a+rX "$base"

  # 2. Whose it is: the installation, and the portable copy the user cannot
  # write to at this start, are root's and closed to the child's user; a
  # portable copy is that user's own.
  if $root; then
    chown -R root:root "$programme"
    [ "$ligne" = portable ] && chown -R "$nobody:$nobody" "$programme"
  elif $installee; then
    find "$programme" -type d -exec chmod a-w {} +
  fi
  avant="$(empreinte "$programme")"
  rm -rf "$donnees_utilisateur"

  # 3. The child, as the other user, from the installed copy.
  resultats="$maison/resultats-$ligne.txt"
  statut=0
  "${enfant[@]}" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL="$locale" LANG="$locale" \
    WINEQT_QPA_PLATFORM=offscreen WINEQT_QPA_FONTDIR="$(windows /usr/share/fonts/truetype/liberation)" \
    BRUMELLE_TEST_ENFANT="$base_enfant" \
    wine "$base_enfant\\programme\\$(basename "$executable")" -o "$(windows "$resultats"),txt" "$fonction" ||
    statut=$?
  "${enfant[@]}" wineserver -w || true
  cat "$resultats" 2>/dev/null || true
  [ "$statut" -eq 0 ] || echec "$ligne : l'enfant a échoué (statut $statut)"
  grep -q "^PASS   : TestInstallationProtegee::installationReelle($ligne)" "$resultats" ||
    echec "$ligne : l'enfant n'a pas passé son test"

  # 4. Where everything went, checked by the test executable; and the
  # installation, untouched.
  $installee && [ "$(empreinte "$programme")" != "$avant" ] &&
    echec "$ligne : l'installation a changé : $(diff <(echo "$avant") <(empreinte "$programme") | head -n 20)"
  chmod -R u+w "$programme"
  BRUMELLE_TEST_ENFANT="$(windows "$base")" BRUMELLE_TEST_INSTALLATION_ETAPE=verifier \
    BRUMELLE_TEST_INSTALLATION_UTILISATEUR="$(windows "$donnees_utilisateur")" \
    bash "$lanceur" "$executable" "$fonction" >"$temporaire/verifier.txt" ||
    { cat "$temporaire/verifier.txt"; echec "$ligne : vérification"; }
  grep -q "^PASS   : TestInstallationProtegee::installationReelle($ligne)" "$temporaire/verifier.txt" ||
    { cat "$temporaire/verifier.txt"; echec "$ligne : vérification non faite"; }
  case "$ligne" in
    protegee) echo "$ligne : données dans $donnees_utilisateur, installation inchangée." ;;
    portable) echo "$ligne : données dans $programme, utilisé comme dossier de données." ;;
    lecture-seule) echo "$ligne : données ouvertes en lecture seule dans $programme, qui n'a pas changé ; rien d'écrit ailleurs." ;;
    *) echo "$ligne : quitté à la question ; $programme n'a pas changé, rien d'écrit ailleurs." ;;
  esac
done
rm -rf "$donnees_utilisateur"
