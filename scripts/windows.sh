#!/usr/bin/env bash
# The Windows deliverables, made on a Debian 12 machine, in one command:
#   1. installs what is missing (mingw-w64, Wine, NSIS, a French locale for
#      Wine's code page...);
#   2. builds Qt 5.15 for Windows from Debian's sources into its cache,
#      ~/.cache/brumelle/qt5-win64-accessible (scripts/construire-qt-windows.sh: nothing
#      to do when the cache is current; about 75 minutes otherwise);
#   3. cross-builds Brumelle.exe and every test executable in build-windows/;
#   4. runs the tests under Wine (CTest), the skipped ones listed with their
#      reasons;
#   5. packs build-windows/paquets/Brumelle-<version>-win64.zip and
#      Brumelle-<version>-win64-setup.exe;
#   6. runs both end to end under Wine in a virtual X server
#      (tests/windows/bout_en_bout_wine.sh), against the Linux program built
#      in build/; screenshots in build-windows/e2e/.
# Each step prints its duration. BRUMELLE_WERROR=ON turns warnings into
# errors (as CI does).
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
construction="$racine/build-windows"

etape() {
  local nom="$1"
  shift
  local debut=$SECONDS
  echo "=== Windows: $nom"
  "$@"
  echo "=== Windows: $nom: $((SECONDS - debut)) s"
}

sudo_si_besoin=()
[ "$(id -u)" -ne 0 ] && sudo_si_besoin=(sudo)

dependances() {
  "$racine/scripts/installer-dependances.sh" \
    g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64 nsis unzip binutils locales util-linux
  # Wine takes the Windows locale and code page from LC_ALL, and names files
  # through the Linux locale: fr_FR.UTF-8 must exist for accented names.
  if ! locale -a 2>/dev/null | grep -qix 'fr_FR.utf8'; then
    echo "Création de la locale fr_FR.UTF-8"
    if grep -q '^# *fr_FR.UTF-8 UTF-8' /etc/locale.gen; then
      "${sudo_si_besoin[@]}" sed -i 's/^# *fr_FR.UTF-8 UTF-8/fr_FR.UTF-8 UTF-8/' /etc/locale.gen
    else
      echo 'fr_FR.UTF-8 UTF-8' | "${sudo_si_besoin[@]}" tee -a /etc/locale.gen >/dev/null
    fi
    "${sudo_si_besoin[@]}" locale-gen
  fi
}

qt_windows() {
  qt="$("$racine/scripts/construire-qt-windows.sh" | tail -n 1)"
  echo "Qt pour Windows : $qt"
}

construire() {
  (cd "$racine" && cmake --preset windows -DBRUMELLE_QT_WINDOWS="$qt" -DBRUMELLE_WERROR="${BRUMELLE_WERROR:-OFF}")
  cmake --build "$construction" -j"$(nproc)"
}

tester() {
  # The tests' Wine prefix, made once: wineboot takes some seconds, and two
  # tests must not make it at once.
  export WINEPREFIX="$construction/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  if [ ! -d "$WINEPREFIX/drive_c/windows" ]; then
    wineboot -i >/dev/null 2>&1
    wineserver -w
  fi
  # A test that fails is run once more before it counts: on a loaded machine
  # Wine has been seen to fail creating a program's first (hidden) window,
  # which ends that test at once; CTest's output shows any second run.
  local statut=0
  (cd "$construction" && ctest --output-on-failure -j"$(nproc)" --repeat until-pass:2) || statut=$?
  wineserver -w
  echo "Tests ignorés sous Windows, avec leur raison :"
  grep -a '^SKIP   : ' "$construction/Testing/Temporary/LastTest.log" | sed 's/^SKIP   : /  /' | sort -u || true
  return "$statut"
}

paquets() {
  rm -rf "$construction/paquets"
  (cd "$construction" && cpack -B paquets)
  zip_windows="$(ls "$construction"/paquets/Brumelle-*-win64.zip)"
  installateur="$(ls "$construction"/paquets/Brumelle-*-win64-setup.exe)"
  ls -l "$zip_windows" "$installateur" | awk '{printf "%s : %.1f Mo\n", $NF, $5 / 1000000}'
}

programme_linux() {
  (cd "$racine" && cmake --preset default >/dev/null && cmake --build --preset default --target Brumelle -j"$(nproc)")
}

bout_en_bout() {
  bash "$racine/tests/windows/bout_en_bout_wine.sh" "$zip_windows" "$installateur" "$racine/build/Brumelle" \
    "$construction/e2e"
}

debut=$SECONDS
etape "dependencies" dependances
etape "Qt 5.15 for Windows (cache)" qt_windows
etape "build of Brumelle.exe and the tests" construire
etape "tests under Wine" tester
etape "zip and installer" paquets
etape "Linux program, for the label to compare with" programme_linux
etape "end to end under Wine" bout_en_bout
echo "=== Windows: everything in $((SECONDS - debut)) s; deliverables in $construction/paquets/"
