#!/usr/bin/env bash
# Checks the Debian package without installing it, as CI can:
#   - its version is the project's (CMakeLists.txt) and the last release of
#     its AppStream file;
#   - its files: the program under /usr/lib/brumelle with its starter data and
#     the installer's mark, /usr/bin/brumelle, the desktop entry, the icon in
#     each size, the AppStream file, the manual page, the copyright; nothing
#     outside /usr;
#   - its dependencies: the libraries, Qt's French translations, the fonts;
#   - lintian finds no error (its warnings are printed), appstreamcli
#     validates the AppStream file and the installed tree, the desktop entry
#     is valid, the manual page reads without a warning;
#   - the program, unpacked and run, keeps its data in the user's folder and
#     writes nothing beside itself: as root, and as another user.
# tests/paquet/installation-debian.sh installs it for real in a new Debian.
#
# Usage: verifier-paquet.sh brumelle_<version>_<arch>.deb
set -euo pipefail

paquet="$(realpath "${1:?paquet .deb attendu}")"
racine="$(cd "$(dirname "$0")/../.." && pwd)"
temporaire="$(mktemp -d)"
pid_programme=""
arreter() {
  if [ -n "$pid_programme" ]; then kill "$pid_programme" 2>/dev/null || true; fi
  rm -rf "$temporaire"
}
trap arreter EXIT

echec() {
  echo "ÉCHEC : $*" >&2
  exit 1
}
for outil in dpkg-deb lintian appstreamcli desktop-file-validate man; do
  command -v "$outil" >/dev/null 2>&1 || echec "outil manquant : $outil (scripts/paquet-debian.sh l'installe)"
done

# --- Version.
version="$(dpkg-deb -f "$paquet" Version)"
version_projet="$(sed -n 's/^project(Brumelle VERSION \([0-9.]*\).*/\1/p' "$racine/CMakeLists.txt")"
[ "$version" = "$version_projet" ] ||
  echec "le paquet est en version $version, le projet (CMakeLists.txt) en $version_projet : mettre debian/changelog à jour"
metainfo="$racine/resources/fr.brumelle.Brumelle.metainfo.xml"
version_appstream="$(grep -m1 -o '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)"
[ "$version_appstream" = "$version" ] ||
  echec "la dernière version de $metainfo est $version_appstream, le paquet est en $version"
echo "Version : $version"

# --- Files.
dpkg-deb -c "$paquet" >"$temporaire/contenu"
# "path" or "path -> target", without the leading "./".
awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +\.\//, "/"); print }' "$temporaire/contenu" >"$temporaire/chemins"
present() {
  grep -qxF "$1" "$temporaire/chemins" || echec "absent du paquet : $1"
}
present "/usr/bin/brumelle -> ../lib/brumelle/Brumelle"
for fichier in /usr/lib/brumelle/Brumelle /usr/lib/brumelle/PARAM.INI /usr/lib/brumelle/installation.txt \
  /usr/lib/brumelle/ressources/bases/aromes.txt /usr/lib/brumelle/ressources/bases/bases.txt \
  /usr/lib/brumelle/ressources/bases/alcools.txt /usr/lib/brumelle/ressources/img/ \
  /usr/share/applications/brumelle.desktop /usr/share/metainfo/fr.brumelle.Brumelle.metainfo.xml \
  /usr/share/man/man1/brumelle.1.gz /usr/share/doc/brumelle/copyright /usr/share/doc/brumelle/changelog.gz; do
  present "$fichier"
done
for cote in 16 22 24 32 48 64 128 256; do
  present "/usr/share/icons/hicolor/${cote}x${cote}/apps/brumelle.png"
done
grep -q '^-rwxr-xr-x .* \./usr/lib/brumelle/Brumelle$' "$temporaire/contenu" || echec "/usr/lib/brumelle/Brumelle n'est pas exécutable"
hors_usr="$(grep -v -e '^/$' -e '^/usr/' "$temporaire/chemins" || true)"
[ -z "$hors_usr" ] || echec "fichiers hors de /usr : $hors_usr"
echo "Contenu : $(grep -vc '/$' "$temporaire/chemins") fichiers, tous sous /usr."

# --- Dependencies.
dependances="$(dpkg-deb -f "$paquet" Depends)"
for dependance in libqt5widgets5 libqt5gui5 libqt5printsupport5 libqt5core5a libc6 qttranslations5-l10n fonts-liberation; do
  grep -qE "(^|, )$dependance( |,|$)" <<<"$dependances" || echec "dépendance absente : $dependance (Depends: $dependances)"
done
echo "Dépendances : $dependances"

# --- lintian: no error; the warnings are printed.
lintian --fail-on error --display-info "$paquet" >"$temporaire/lintian" 2>&1 || {
  cat "$temporaire/lintian" >&2
  echec "lintian trouve des erreurs"
}
echo "lintian : $(grep -c '^E:' "$temporaire/lintian" || true) erreur(s), $(grep -c '^W:' "$temporaire/lintian" || true) avertissement(s)"
sed 's/^/  /' "$temporaire/lintian"

# --- The unpacked tree: AppStream, desktop entry, manual page.
arbre="$temporaire/arbre"
dpkg-deb -x "$paquet" "$arbre"
appstreamcli validate --no-net "$arbre/usr/share/metainfo/fr.brumelle.Brumelle.metainfo.xml" >"$temporaire/appstream" 2>&1 ||
  { cat "$temporaire/appstream" >&2; echec "appstreamcli refuse le fichier AppStream"; }
appstreamcli validate-tree --no-net "$arbre" >"$temporaire/appstream" 2>&1 ||
  { cat "$temporaire/appstream" >&2; echec "appstreamcli refuse l'arbre installé"; }
desktop-file-validate "$arbre/usr/share/applications/brumelle.desktop" || echec "entrée de bureau invalide"
grep -qx 'Exec=brumelle' "$arbre/usr/share/applications/brumelle.desktop" || echec "l'entrée de bureau ne lance pas brumelle"
grep -qx 'Icon=brumelle' "$arbre/usr/share/applications/brumelle.desktop" || echec "l'entrée de bureau n'a pas l'icône brumelle"
avertissements_man="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$arbre/usr/share/man/man1/brumelle.1.gz" 2>&1 >/dev/null)"
[ -z "$avertissements_man" ] || echec "la page de manuel : $avertissements_man"
echo "AppStream, entrée de bureau et page de manuel valides."

# --- The program run from the unpacked tree keeps each user's data in the
# user's folder, root included (who could write beside the program), and
# writes nothing beside itself. Offscreen: the window is not what is checked.
programme="$arbre/usr/lib/brumelle/Brumelle"
(cd "$arbre" && find . | sort) >"$temporaire/arbre-avant"
# Runs the program as the user $1 ("" for the current one) with the home $2
# until its data folder $3 is seeded.
demarrer() {
  local utilisateur="$1" maison="$2" donnees="$3"
  local commande=(env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME HOME="$maison"
    XDG_RUNTIME_DIR="$maison/execution" QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 "$programme")
  if [ -n "$utilisateur" ]; then
    commande=(setpriv --reuid="$utilisateur" --regid="$utilisateur" --clear-groups "${commande[@]}")
  fi
  "${commande[@]}" >"$temporaire/programme.log" 2>&1 &
  pid_programme=$!
  local essai
  for ((essai = 0; essai < 200; essai++)); do
    [ -s "$donnees/ressources/bases/aromes.txt" ] && [ -s "$donnees/PARAM.INI" ] && break
    kill -0 "$pid_programme" 2>/dev/null || { cat "$temporaire/programme.log" >&2; echec "le programme s'est arrêté"; }
    sleep 0.1
  done
  # The start-up goes on after the seeding: the window comes up, then the
  # program is stopped.
  sleep 1
  kill "$pid_programme" 2>/dev/null || true
  wait "$pid_programme" 2>/dev/null || true
  pid_programme=""
  [ -s "$donnees/ressources/bases/aromes.txt" ] || { cat "$temporaire/programme.log" >&2; echec "$donnees n'a pas été rempli"; }
  cmp -s "$donnees/ressources/bases/aromes.txt" "$arbre/usr/lib/brumelle/ressources/bases/aromes.txt" ||
    echec "$donnees/ressources/bases/aromes.txt n'est pas une copie des données de départ"
}
maison="$temporaire/maison-root"
mkdir -p "$maison/execution"
chmod 700 "$maison/execution"
demarrer "" "$maison" "$maison/.local/share/Brumelle"
echo "Lancé par $(id -un) : données dans ~/.local/share/Brumelle."
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null 2>&1; then
  maison="$temporaire/maison-nobody"
  mkdir -p "$maison/execution"
  chown -R 65534:65534 "$maison"
  chmod 700 "$maison/execution"
  chmod 755 "$temporaire"
  demarrer 65534 "$maison" "$maison/.local/share/Brumelle"
  [ "$(stat -c %u "$maison/.local/share/Brumelle/PARAM.INI")" = 65534 ] || echec "le dossier de l'utilisateur n'est pas à lui"
  echo "Lancé par l'utilisateur 65534 : données dans ~/.local/share/Brumelle."
fi
(cd "$arbre" && find . | sort) >"$temporaire/arbre-apres"
diff "$temporaire/arbre-avant" "$temporaire/arbre-apres" >"$temporaire/arbre-diff" ||
  echec "le programme a écrit dans son dossier installé : $(cat "$temporaire/arbre-diff")"
echo "Rien d'écrit sous /usr."
echo "Paquet vérifié : $(basename "$paquet")"
