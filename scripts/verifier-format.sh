#!/usr/bin/env bash
# The format check CI runs first: every C++ file the repository tracks must be
# laid out as .clang-format says, checked with Debian 12's clang-format (14).
# Files written before the check came in, whose layout it would change, are
# named in .clang-format-attente and skipped until someone formats them
# (clang-format -i FILE, in a commit of its own) and takes them off the list;
# the script says which listed files already pass.
# Usage: scripts/verifier-format.sh        (exit status 1 on a badly laid-out file)
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
"$racine/scripts/installer-dependances.sh" clang-format
cd "$racine"

mapfile -t en_attente < <(sed -e 's/#.*//' -e 's/[[:space:]]*$//' -e '/^$/d' .clang-format-attente)
mapfile -t fichiers < <(git ls-files '*.cpp' '*.h' | grep -vxF -f <(printf '%s\n' "${en_attente[@]}"))
echo "clang-format: ${#fichiers[@]} files checked, ${#en_attente[@]} waiting (.clang-format-attente)"
clang-format --dry-run -Werror "${fichiers[@]}"

for fichier in "${en_attente[@]}"; do
  if [ -f "$fichier" ] && clang-format --dry-run -Werror "$fichier" >/dev/null 2>&1; then
    echo "note: $fichier is laid out as .clang-format says: take it off .clang-format-attente"
  fi
done
