#!/usr/bin/env bash
# Lays a prebuilt Qt for Windows from an archive: ARCHIVE is a tar.xz of one
# folder as scripts/construire-qt-windows.sh makes it, with the fingerprint
# of its build in "brumelle-empreinte". When that fingerprint is exactly
# EMPREINTE (what the build script would record now), the folder is unpacked
# beside CACHE and takes its place; otherwise nothing is changed, and an
# older CACHE stays as it was.
# Usage: qt-windows-archive.sh ARCHIVE CACHE EMPREINTE
# Exit status: 0 laid in CACHE; 3 the archive was made by another build (or
# records none); 2 no archive, or one that cannot be read or unpacked.
set -euo pipefail
archive="${1:?archive attendue}"
cache="${2:?dossier du cache attendu}"
attendue="${3:?empreinte attendue}"

if [ ! -r "$archive" ]; then
  echo "Pas d'archive de Qt pour Windows : $archive" >&2
  exit 2
fi

# The fingerprint recorded at the top of the archive's folder, and nowhere
# deeper.
if ! enregistree="$(tar -xJOf "$archive" --wildcards --no-wildcards-match-slash '*/brumelle-empreinte' 2>/dev/null)"; then
  if ! tar -tJf "$archive" >/dev/null 2>&1; then
    echo "Archive illisible : $archive" >&2
    exit 2
  fi
  echo "L'archive $archive n'enregistre aucune empreinte : elle n'est pas utilisée." >&2
  exit 3
fi
if [ "$enregistree" != "$attendue" ]; then
  echo "L'archive $archive a été construite autrement : elle n'est pas utilisée." >&2
  diff <(echo "$enregistree") <(echo "$attendue") | sed 's/^/    /' >&2 || true
  exit 3
fi

# Unpacked beside the cache, then moved in place whole: an unpacking that
# fails halfway leaves no half cache.
parent="$(dirname "$cache")"
mkdir -p "$parent"
temporaire="$(mktemp -d "$parent/.qt-archive.XXXXXX")"
trap 'rm -rf "$temporaire"' EXIT
if ! tar -xJf "$archive" -C "$temporaire"; then
  echo "Archive impossible à décompresser : $archive" >&2
  exit 2
fi
dossiers=("$temporaire"/*)
if [ "${#dossiers[@]}" -ne 1 ] || [ ! -d "${dossiers[0]}" ] \
   || [ "$(cat "${dossiers[0]}/brumelle-empreinte" 2>/dev/null)" != "$attendue" ]; then
  echo "L'archive $archive ne tient pas un seul dossier avec son empreinte : elle n'est pas utilisée." >&2
  exit 3
fi
rm -rf "$cache"
mv "${dossiers[0]}" "$cache"
echo "Qt pour Windows pris dans $archive" >&2
