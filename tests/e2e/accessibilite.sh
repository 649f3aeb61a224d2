#!/usr/bin/env bash
# The window and its dialogs as a screen reader finds them on the
# accessibility bus (AT-SPI): runs accessibilite.py under a session bus of its
# own, which starts the accessibility bus and its registry as a desktop does.
#
# Usage: accessibilite.sh EXECUTABLE OUTPUT_FOLDER
# Exit status 77 (skipped) when a tool is missing: Xvfb, xdotool, dbus-run-session,
# at-spi2-core's bus, or Debian's Python with its AT-SPI module
# (python3-pyatspi; scripts/installer-dependances.sh installs them all).
set -euo pipefail

python=/usr/bin/python3
manque() {
  echo "Outil manquant : $1 (scripts/installer-dependances.sh l'installe) ; test ignoré."
  exit 77
}
for outil in Xvfb xdotool dbus-run-session; do
  command -v "$outil" >/dev/null 2>&1 || manque "$outil"
done
[ -x /usr/libexec/at-spi-bus-launcher ] || manque "at-spi2-core (/usr/libexec/at-spi-bus-launcher)"
# Looked for, not imported: importing it starts the accessibility bus.
"$python" -c 'import importlib.util, sys; sys.exit(importlib.util.find_spec("pyatspi") is None)' 2>/dev/null ||
  manque "python3-pyatspi"

mkdir -p "$2"
exec dbus-run-session -- "$python" "$(dirname "$0")/accessibilite.py" "$1" "$2"
