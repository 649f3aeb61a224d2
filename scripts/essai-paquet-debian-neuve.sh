#!/usr/bin/env bash
# Installs the Debian package in a brand-new Debian 12 and uses it there
# (tests/paquet/installation-debian.sh), with the shared tool debian-neuve: a
# chroot made from Debian's archive, with a clone of the repository's
# committed HEAD in it. As root; commit first, the tool clones HEAD.
#
# Usage: scripts/essai-paquet-debian-neuve.sh [brumelle_<version>_amd64.deb]
#   (default: the package scripts/paquet-debian.sh made, in build-debian/)
# BRUMELLE_DEBIAN_NEUVE names the tool (default: ../shared/tools/debian-neuve
# beside the repository). The chroot stays, with the screenshot of the window
# in root/installation-fenetre.png; the tool prints its folder.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
outil="${BRUMELLE_DEBIAN_NEUVE:-$racine/../shared/tools/debian-neuve}"
paquet="${1:-$(ls -t "$racine"/build-debian/brumelle_*_amd64.deb 2>/dev/null | head -n1)}"
[ -f "$paquet" ] || { echo "Pas de paquet : scripts/paquet-debian.sh le fait." >&2; exit 2; }
[ -x "$outil" ] || { echo "Outil introuvable : $outil" >&2; exit 2; }

# The tool lays its shared folder beside the clone: the package goes there.
partage="$(mktemp -d)"
trap 'rm -rf "$partage"' EXIT
cp "$paquet" "$partage/"
cd "$racine"
PARTAGE="$partage" "$outil" "bash tests/paquet/installation-debian.sh ../shared/$(basename "$paquet")"
