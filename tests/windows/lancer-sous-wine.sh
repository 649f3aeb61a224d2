#!/usr/bin/env bash
# Runs one test executable of the Windows build under Wine, as CTest runs the
# Linux ones: its results on standard output, its exit status as its own.
#
# Usage: lancer-sous-wine.sh EXECUTABLE.exe [QtTest arguments...]
# Environment, set by tests/CMakeLists.txt:
#   BRUMELLE_WINEPREFIX   the Wine prefix the tests run in (made beforehand by
#                         scripts/windows.sh: wineboot takes a while, and two
#                         tests must not make it at once)
#   BRUMELLE_DLL_WINDOWS  folders of the DLLs the executables need (Qt's, the
#                         compiler's runtime), separated by ":"
#   BRUMELLE_PLUGINS_QT   Qt's plugin folder (platforms/qoffscreen.dll...)
#   BRUMELLE_POLICES      a folder of TrueType fonts for the offscreen platform,
#                         which reads its fonts from files (Liberation Sans,
#                         with the metrics of Arial)
#   BRUMELLE_LOCALE_WINE  the locale Wine runs the program in (LC_ALL, LANG):
#                         Wine takes the Windows locale and code page from it
#                         (fr_FR.UTF-8: French, Windows-1252), even when the
#                         Linux locale is not installed
#
# Two things of Wine shape this script. A Windows program started from Linux
# has no console, so QtTest writes its results with OutputDebugString, which
# nobody sees: they go to a file (-o FILE,txt), printed afterwards. And Wine
# keeps the Linux QT_* variables from Windows programs (they would describe
# the Linux Qt): a variable WINEQT_X reaches the program as QT_X, so each QT_*
# of the test's environment is handed on that way.
set -uo pipefail

executable="${1:?exécutable de test attendu}"
shift

export WINEPREFIX="${BRUMELLE_WINEPREFIX:?BRUMELLE_WINEPREFIX attendu}"
export WINEDEBUG="${WINEDEBUG:--all}"
# No offer to install Mono or Gecko.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
if [ ! -d "$WINEPREFIX/drive_c/windows" ]; then
  echo "Préfixe Wine absent : $WINEPREFIX (scripts/windows.sh le crée)" >&2
  exit 1
fi

# A Linux path as Windows sees it, through the drive Z: that Wine maps to /.
windows() {
  local chemin
  chemin="$(realpath -m "$1")"
  printf 'Z:%s' "${chemin//\//\\}"
}

chemins=""
IFS=: read -r -a dossiers <<<"${BRUMELLE_DLL_WINDOWS:-}"
for dossier in "${dossiers[@]}"; do
  [ -n "$dossier" ] && chemins="${chemins:+$chemins;}$(windows "$dossier")"
done
export WINEPATH="$chemins"
[ -n "${BRUMELLE_PLUGINS_QT:-}" ] && export QT_PLUGIN_PATH="$(windows "$BRUMELLE_PLUGINS_QT")"
[ -n "${BRUMELLE_POLICES:-}" ] && export QT_QPA_FONTDIR="$(windows "$BRUMELLE_POLICES")"
while IFS= read -r variable; do
  export "WINE$variable=${!variable}"
done < <(compgen -e | grep '^QT_')

resultats="$(mktemp --suffix=.txt)"
trap 'rm -f "$resultats"' EXIT
locale="${BRUMELLE_LOCALE_WINE:-$LANG}"
LC_ALL="$locale" LANG="$locale" wine "$executable" -o "$(windows "$resultats"),txt" "$@"
statut=$?
cat "$resultats"
exit "$statut"
