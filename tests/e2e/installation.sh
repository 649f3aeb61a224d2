#!/usr/bin/env bash
# The installed folder and its archive, from a finished build: `cmake
# --install` lays the program, its starter data, PARAM.INI, the icon and a
# desktop entry naming them; installing again keeps the user's catalogues and
# options; the build's package configuration packs the same folder, its
# desktop entry written for /opt.
#
# Usage: installation.sh BUILD_FOLDER CONFIGURATION
set -euo pipefail

construction="$(realpath "${1:?dossier de construction attendu}")"
configuration="${2:-}"
temporaire="$(mktemp -d)"
trap 'rm -rf "$temporaire"' EXIT

echec() {
  echo "ÉCHEC : $*" >&2
  exit 1
}
present() {
  [ -e "$1" ] || echec "absent du dossier installé : ${1#"$temporaire"/}"
}

dossier="$temporaire/Mes programmes/Brumelle"
installer() {
  cmake --install "$construction" --prefix "$dossier" ${configuration:+--config "$configuration"} >"$temporaire/installation.log" ||
    { cat "$temporaire/installation.log" >&2; echec "cmake --install a échoué"; }
}

installer
[ -x "$dossier/Brumelle" ] || echec "le programme installé n'est pas exécutable"
for fichier in ressources/bases/aromes.txt ressources/bases/bases.txt ressources/bases/alcools.txt \
               ressources/img PARAM.INI brumelle.png brumelle.desktop LICENSE; do
  present "$dossier/$fichier"
done
cmp -s "$dossier/ressources/bases/aromes.txt" "$(dirname "$0")/../../donnees/ressources/bases/aromes.txt" ||
  echec "le catalogue d'arômes installé n'est pas celui de donnees/ressources"
grep -qxF "Exec=\"$dossier/Brumelle\"" "$dossier/brumelle.desktop" ||
  echec "l'entrée de bureau ne lance pas $dossier/Brumelle : $(grep '^Exec=' "$dossier/brumelle.desktop")"
grep -qxF "Icon=$dossier/brumelle.png" "$dossier/brumelle.desktop" || echec "l'entrée de bureau n'a pas la bonne icône"
if command -v desktop-file-validate >/dev/null 2>&1; then
  desktop-file-validate "$dossier/brumelle.desktop" || echec "entrée de bureau invalide"
fi
echo "Dossier installé complet : $dossier"

# Installing again over a folder in use.
printf 'mes arômes\n' >"$dossier/ressources/bases/aromes.txt"
printf 'mes options\n' >"$dossier/PARAM.INI"
installer
[ "$(cat "$dossier/ressources/bases/aromes.txt")" = "mes arômes" ] || echec "la réinstallation a remplacé le catalogue"
[ "$(cat "$dossier/PARAM.INI")" = "mes options" ] || echec "la réinstallation a remplacé PARAM.INI"
echo "Réinstallation : catalogues et options gardés."

# The archive, with the package configuration of the build. cpack's own route
# first builds the whole project (its "preinstall" target), which a test must
# not do while other tests run: it packs a fresh install of the same folder.
paquet="$temporaire/Brumelle"
cmake --install "$construction" --prefix "$paquet" --strip ${configuration:+--config "$configuration"} \
  >"$temporaire/installation.log" || { cat "$temporaire/installation.log" >&2; echec "cmake --install --strip a échoué"; }
cpack --config "$construction/CPackConfig.cmake" -B "$temporaire/paquet" ${configuration:+-C "$configuration"} \
  -D CPACK_INSTALL_CMAKE_PROJECTS= -D "CPACK_INSTALLED_DIRECTORIES=$paquet;." \
  >"$temporaire/cpack.log" || { cat "$temporaire/cpack.log" >&2; echec "cpack a échoué"; }
archive="$(find "$temporaire/paquet" -maxdepth 1 -name 'Brumelle-*.tar.gz' | head -n1)"
[ -n "$archive" ] || echec "pas d'archive Brumelle-*.tar.gz"
nom="$(basename "$archive" .tar.gz)"
tar -tzf "$archive" >"$temporaire/contenu"
for fichier in Brumelle ressources/bases/aromes.txt PARAM.INI brumelle.png brumelle.desktop LICENSE; do
  grep -qxF "$nom/$fichier" "$temporaire/contenu" || echec "absent de l'archive : $nom/$fichier"
done
tar -xzf "$archive" -C "$temporaire" "$nom/brumelle.desktop"
grep -qxF "Exec=\"/opt/$nom/Brumelle\"" "$temporaire/$nom/brumelle.desktop" ||
  echec "l'entrée de bureau de l'archive ne vise pas /opt/$nom"
echo "Archive : $(basename "$archive")"
