#!/usr/bin/env bash
# Builds Qt 5.15 for 64-bit Windows from Debian 12's own Qt sources, with the
# mingw-w64 cross compiler, into a cache folder outside the repository:
#   ${BRUMELLE_QT_WINDOWS:-$HOME/.cache/brumelle/qt5-win64-accessible}
# The cache records the Qt version and the configure line it was built with
# (file "brumelle-empreinte"); it is built again only when it is missing or
# when either changes. It took 75 to 85 minutes on two shared cores, niced,
# under load.
#
# Only what Brumelle needs is built: Core, Gui, Widgets, PrintSupport and
# Test, with the Windows, offscreen and image-format plugins, and
# accessibility, whose UI Automation provider in the Windows plugin
# (qwindows.dll) is what screen readers read the window through. The
# folder's name changes with what the build is made of (it was qt5-win64
# before accessibility): a checkout that still wants the older build finds it
# where it was instead of throwing the newer one away. Prints the cache
# folder on its last line.
#
# Before building, it looks for a prebuilt copy, ../shared/cache/qt5-win64.tar.xz
# beside the checkout (or ${BRUMELLE_QT_WINDOWS_ARCHIVE}), and lays that one
# when the fingerprint it records is the one this script would record
# (scripts/qt-windows-archive.sh); otherwise it builds anew.
# Options: --empreinte prints that fingerprint and does nothing else;
# --archive-seulement lays the archive when it fits, never builds, and fails
# when the cache is still not current.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
cache="${BRUMELLE_QT_WINDOWS:-$HOME/.cache/brumelle/qt5-win64-accessible}"
archive="${BRUMELLE_QT_WINDOWS_ARCHIVE:-$racine/../shared/cache/qt5-win64.tar.xz}"
mode="${1:-}"
travail="${BRUMELLE_QT_WINDOWS_TRAVAIL:-$HOME/.cache/brumelle/qt5-win64-travail}"

"$racine/scripts/installer-dependances.sh" dpkg-dev g++-mingw-w64-x86-64-posix mingw-w64-tools

# Debian's sources of qtbase, from the same archive as the installed packages.
sources_deb_src=/etc/apt/sources.list.d/brumelle-deb-src.sources
if ! apt-get source --print-uris qtbase-opensource-src >/dev/null 2>&1; then
  sudo_si_besoin=()
  [ "$(id -u)" -ne 0 ] && sudo_si_besoin=(sudo)
  source_apt=$(ls /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n 1 || true)
  miroir=$(grep -h '^URIs' "$source_apt" 2>/dev/null | head -n 1 | awk '{print $2}')
  [ -n "$miroir" ] || miroir=$(awk '/^deb /{print $2; exit}' /etc/apt/sources.list)
  printf 'Types: deb-src\nURIs: %s\nSuites: bookworm bookworm-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$miroir" | "${sudo_si_besoin[@]}" tee "$sources_deb_src" >/dev/null
  "${sudo_si_besoin[@]}" apt-get update -qq
fi
# awk reads to the end: leaving early would end apt-cache with SIGPIPE, a failure under pipefail.
version=$(apt-cache showsrc qtbase-opensource-src | awk '/^Version:/ && !v {v = $2} END {print v}')

options=(
  -xplatform win32-g++ -device-option CROSS_COMPILE=x86_64-w64-mingw32-
  -release -shared -opensource -confirm-license
  -nomake examples -nomake tests
  -no-opengl -no-dbus -no-icu
  -no-feature-sql -no-feature-xml -no-feature-concurrent -no-feature-network
  -no-feature-tabletevent
  -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -no-openssl
)
empreinte="qtbase-opensource-src $version
configure ${options[*]}"

if [ "$mode" = --empreinte ]; then
  printf '%s\n' "$empreinte"
  exit 0
fi
if [ -f "$cache/brumelle-empreinte" ] && [ "$(cat "$cache/brumelle-empreinte")" = "$empreinte" ]; then
  echo "$cache"
  exit 0
fi
if [ -f "$archive" ] && "$racine/scripts/qt-windows-archive.sh" "$archive" "$cache" "$empreinte"; then
  echo "$cache"
  exit 0
fi
if [ "$mode" = --archive-seulement ]; then
  echo "Pas de Qt pour Windows à jour dans $cache, ni d'archive qui convienne." >&2
  exit 1
fi

debut=$SECONDS
rm -rf "$travail" "$cache"
mkdir -p "$travail"
(
  cd "$travail"
  apt-get source -qq --download-only "qtbase-opensource-src=$version"
  dpkg-source -x --skip-debianization ./*.dsc sources >/dev/null
  mkdir construction
  cd construction
  ../sources/configure -prefix "$cache" "${options[@]}"
  make -j"$(nproc)"
  make install
)
printf '%s\n' "$empreinte" >"$cache/brumelle-empreinte"
rm -rf "$travail"
echo "Qt pour Windows construit en $(( (SECONDS - debut) / 60 )) min" >&2
echo "$cache"
