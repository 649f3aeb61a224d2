#!/usr/bin/env bash
# Makes the Debian package, build-debian/brumelle_<version>_amd64.deb, from the
# sources as they stand in the work tree (committed or not), with Debian's
# own tools (debian/), then checks it (tests/paquet/verifier-paquet.sh:
# contents, lintian, AppStream, desktop entry, manual page, the program run
# from it keeping its data in the user's folder).
#
# Usage: scripts/paquet-debian.sh
# Installs what is missing (debhelper, lintian, appstream...). The package is
# built in build-debian/source/, a copy of the sources, so that the work tree
# gets nothing of the build; ccache keeps the objects between two runs.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
"$racine/scripts/installer-dependances.sh" debhelper dpkg-dev fakeroot lintian appstream man-db

sortie="$racine/build-debian"
source="$sortie/source"
rm -rf "$source"
mkdir -p "$source"
rm -f "$sortie"/brumelle_* "$sortie"/brumelle-dbgsym_*

# The files of the work tree that git keeps or would keep (the new ones it
# does not ignore); a whole copy but the build folders outside a git tree.
if git -C "$racine" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$racine" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' fichier; do
      if [ -e "$fichier" ]; then printf '%s\0' "$fichier"; fi
    done | tar --null -T - -cf -) | tar -C "$source" -xf -
else
  (cd "$racine" && tar --exclude='./build' --exclude='./build-*' -cf - .) | tar -C "$source" -xf -
fi

# Debian's helpers give the build a home of their own: ccache's objects stay
# where they are.
if command -v ccache >/dev/null 2>&1 && [ -z "${CCACHE_DIR:-}" ]; then
  CCACHE_DIR="$(ccache -k cache_dir)"
  export CCACHE_DIR
fi

debut=$SECONDS
(cd "$source" && dpkg-buildpackage -b --no-sign -j"$(nproc)") >"$sortie/construction.log" 2>&1 || {
  tail -n 60 "$sortie/construction.log" >&2
  echo "ÉCHEC : dpkg-buildpackage (journal complet : $sortie/construction.log)" >&2
  exit 1
}
version="$(cd "$source" && dpkg-parsechangelog -S Version)"
paquet="$sortie/brumelle_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb"
[ -f "$paquet" ] || { echo "ÉCHEC : $paquet n'a pas été fait" >&2; exit 1; }
echo "Paquet : $paquet ($((SECONDS - debut)) s)"

"$racine/tests/paquet/verifier-paquet.sh" "$paquet"
