#!/usr/bin/env bash
# scripts/qt-windows-archive.sh lays a prebuilt Qt for Windows only when the
# fingerprint it records is the one expected: a small archive stands for the
# real one, and each case checks what became of the cache folder.
set -euo pipefail
script="$(cd "$(dirname "$0")/../.." && pwd)/scripts/qt-windows-archive.sh"
temporaire="$(mktemp -d)"
trap 'rm -rf "$temporaire"' EXIT
echecs=0

echec() {
  echo "ÉCHEC : $*" >&2
  echecs=$((echecs + 1))
}

# An archive of one folder, qt5-win64, recording fingerprint $2 (none when
# empty), and a file that says which archive it is.
archive() {
  local nom="$1" empreinte="$2" dossier="$temporaire/fabrique/$1/qt5-win64"
  mkdir -p "$dossier/lib/cmake"
  echo "$nom" >"$dossier/lib/cmake/origine"
  [ -z "$empreinte" ] || printf '%s\n' "$empreinte" >"$dossier/brumelle-empreinte"
  # A deeper fingerprint, which must not be taken for the folder's.
  printf '%s\n' "$3" >"$dossier/lib/brumelle-empreinte"
  tar -cJf "$temporaire/$nom.tar.xz" -C "$temporaire/fabrique/$nom" qt5-win64
}

empreinte_attendue=$'qtbase-opensource-src 5.15.8+dfsg-11+deb12u3\nconfigure -xplatform win32-g++ -release'
archive bonne "$empreinte_attendue" autre
archive autre $'qtbase-opensource-src 5.15.8+dfsg-11+deb12u3\nconfigure -xplatform win32-g++ -release -no-feature-accessibility' "$empreinte_attendue"
archive sans "" "$empreinte_attendue"
echo "pas une archive" >"$temporaire/abimee.tar.xz"

# cas ARCHIVE STATUS_ATTENDU ORIGINE_ATTENDUE: runs the script over a cache
# that holds an older build, and checks its status and what the cache holds.
cas() {
  local nom="$1" attendu="$2" origine="$3" cache="$temporaire/cache/qt5-win64-accessible" statut=0
  rm -rf "$temporaire/cache"
  mkdir -p "$cache/lib/cmake"
  echo ancienne >"$cache/lib/cmake/origine"
  echo "ancienne empreinte" >"$cache/brumelle-empreinte"
  "$script" "$temporaire/$nom.tar.xz" "$cache" "$empreinte_attendue" 2>"$temporaire/erreurs" || statut=$?
  [ "$statut" -eq "$attendu" ] || { echec "$nom : statut $statut au lieu de $attendu"; cat "$temporaire/erreurs" >&2; }
  [ "$(cat "$cache/lib/cmake/origine" 2>/dev/null)" = "$origine" ] ||
    echec "$nom : le cache tient « $(cat "$cache/lib/cmake/origine" 2>/dev/null) » au lieu de « $origine »"
  if [ "$attendu" -eq 0 ]; then
    [ "$(cat "$cache/brumelle-empreinte")" = "$empreinte_attendue" ] || echec "$nom : empreinte du cache"
  fi
  # Nothing left beside the cache.
  [ "$(ls -A "$temporaire/cache")" = "qt5-win64-accessible" ] || echec "$nom : restes : $(ls -A "$temporaire/cache")"
}

cas bonne 0 bonne
cas autre 3 ancienne
cas sans 3 ancienne
cas abimee 2 ancienne
cas absente 2 ancienne

# Into a cache that does not exist yet, its parent folder included.
rm -rf "$temporaire/neuf"
"$script" "$temporaire/bonne.tar.xz" "$temporaire/neuf/brumelle/qt" "$empreinte_attendue" 2>/dev/null ||
  echec "cache neuf : refusé"
[ "$(cat "$temporaire/neuf/brumelle/qt/lib/cmake/origine" 2>/dev/null)" = bonne ] || echec "cache neuf : non posé"

[ "$echecs" -eq 0 ] && echo "Archive de Qt pour Windows : tous les cas passent."
exit $((echecs > 0))
