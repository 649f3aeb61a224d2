#!/usr/bin/env bash
# Installs, from Debian 12's packages, whatever the build and the tests need
# and is not installed yet. Extra package names may be given as arguments.
set -euo pipefail

paquets=(
  cmake g++ make pkg-config ccache clang-format
  qtbase5-dev qtbase5-dev-tools
  qttranslations5-l10n poppler-utils xz-utils
  fonts-liberation fontconfig
  xvfb x11-utils xdotool evilwm imagemagick desktop-file-utils
  dbus-daemon at-spi2-core python3-pyatspi
  dosfstools fusefat
  "$@"
)

manquants=()
for paquet in "${paquets[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$paquet" 2>/dev/null | grep -q "install ok installed"; then
    manquants+=("$paquet")
  fi
done

if [ ${#manquants[@]} -eq 0 ]; then
  exit 0
fi

echo "Installation de : ${manquants[*]}"
sudo_si_besoin=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_si_besoin=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_si_besoin[@]}" apt-get update -qq
"${sudo_si_besoin[@]}" apt-get install -y -qq --no-install-recommends "${manquants[@]}"
