#!/usr/bin/env bash
# The format check CI runs first: every C++ file the repository tracks must be
# laid out as .clang-format says, checked with Debian 12's clang-format (14).
# Usage: scripts/verifier-format.sh        (exit status 1 on a badly laid-out file)
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
"$racine/scripts/installer-dependances.sh" clang-format
cd "$racine"

mapfile -t fichiers < <(git ls-files '*.cpp' '*.h')
echo "clang-format: ${#fichiers[@]} files checked"
clang-format --dry-run -Werror "${fichiers[@]}"
