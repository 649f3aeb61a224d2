#!/usr/bin/env bash
# Installs the Debian package in a brand-new Debian 12 and uses it as its
# users would, as root (the machine is expendable):
#   - `apt-get install ./brumelle_*.deb` pulls what the program needs: it
#     finds every library, Qt's JPEG and X plugins, Qt's French translation
#     and a font with Arial's metrics, before anything else is installed;
#   - started by a user in a virtual X server, it shows its window and seeds
#     ~/.local/share/Brumelle; started by root, /root/.local/share/Brumelle;
#     neither writes anything under /usr;
#   - `apt-get remove brumelle` (and `apt-get purge brumelle`, if dpkg still
#     knows it) removes the program and leaves the user's folder as the user
#     left it.
# A screenshot of the window is left in /root/installation-fenetre.png.
#
# Run it in a new Debian 12, the package beside the clone, with the tool that
# makes one (from the root of a clone whose HEAD has this script):
#   scripts/essai-paquet-debian-neuve.sh
# Usage: installation-debian.sh brumelle_<version>_<arch>.deb
set -euo pipefail

paquet="$(realpath "${1:?paquet .deb attendu}")"
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8
pid_xvfb=""
pid_programme=""
arreter() {
  for pid in "$pid_programme" "$pid_xvfb"; do
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  done
}
trap arreter EXIT
echec() {
  echo "ÉCHEC : $*" >&2
  exit 1
}
attendre() {
  local secondes="$1" essai
  shift
  for ((essai = 0; essai < secondes * 10; essai++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# --- Installation, with what the package depends on and nothing else.
apt-get update -qq
avant="$(dpkg-query -W -f '${Package}\n' | wc -l)"
apt-get install -y -q "$paquet" >/tmp/installation.log 2>&1 || { cat /tmp/installation.log >&2; echec "apt-get install"; }
apres="$(dpkg-query -W -f '${Package}\n' | wc -l)"
echo "apt-get install $(basename "$paquet") : $((apres - avant)) paquets installés (brumelle et ses dépendances)."
[ -x /usr/bin/brumelle ] || echec "/usr/bin/brumelle absent"
manque="$(ldd /usr/lib/brumelle/Brumelle | grep 'not found' || true)"
[ -z "$manque" ] || echec "bibliothèques introuvables : $manque"
for plugin in imageformats/libqjpeg.so platforms/libqxcb.so; do
  chemin="$(ls /usr/lib/*/qt5/plugins/$plugin 2>/dev/null | head -n1)"
  [ -n "$chemin" ] || echec "greffon de Qt absent : $plugin"
  manque="$(ldd "$chemin" | grep 'not found' || true)"
  [ -z "$manque" ] || echec "bibliothèques introuvables pour $plugin : $manque"
done
[ -f /usr/share/qt5/translations/qtbase_fr.qm ] || echec "traduction française de Qt absente"
police="$(fc-match -f '%{family[0]}' Arial)"
[ "$police" = "Liberation Sans" ] || echec "Arial est remplacée par « $police » au lieu de Liberation Sans"
echo "Bibliothèques, greffons JPEG et X, traduction française et police : présents."

# --- The test's own tools, once the package's needs are checked.
apt-get install -y -q --no-install-recommends xvfb xdotool x11-utils imagemagick >/tmp/outils.log 2>&1 ||
  { cat /tmp/outils.log >&2; echec "installation des outils du test"; }
useradd -m -s /bin/bash essai
Xvfb :7 -screen 0 1280x900x24 -nolisten tcp -ac >/tmp/xvfb.log 2>&1 &
pid_xvfb=$!
export DISPLAY=:7
attendre 10 xdpyinfo >/dev/null 2>&1 || echec "Xvfb n'a pas démarré"
touch /tmp/repere
sleep 1

fenetre_visible() {
  fenetre="$(xdotool search --onlyvisible --classname '^Brumelle$' 2>/dev/null | head -n1)"
  [ -n "$fenetre" ]
}
# Starts brumelle as $1 with the home $2, until its window shows; $3: a
# screenshot of it, or nothing.
lancer() {
  local utilisateur="$1" maison="$2" capture="${3:-}"
  runuser -u "$utilisateur" -- env -i HOME="$maison" PATH=/usr/bin:/bin DISPLAY="$DISPLAY" LANG=C.UTF-8 \
    brumelle >"/tmp/brumelle-$utilisateur.log" 2>&1 &
  pid_programme=$!
  attendre 30 fenetre_visible || { cat "/tmp/brumelle-$utilisateur.log" >&2; echec "la fenêtre n'apparaît pas pour $utilisateur"; }
  sleep 1
  if [ -n "$capture" ]; then
    import -window root -trim +repage "$capture"
  fi
  kill "$pid_programme"
  wait "$pid_programme" 2>/dev/null || true
  pid_programme=""
  local donnees="$maison/.local/share/Brumelle"
  for fichier in PARAM.INI ressources/bases/aromes.txt ressources/bases/bases.txt ressources/bases/alcools.txt; do
    [ -s "$donnees/$fichier" ] || echec "$donnees/$fichier absent après le lancement par $utilisateur"
  done
  [ "$(stat -c %U "$donnees/PARAM.INI")" = "$utilisateur" ] || echec "$donnees n'appartient pas à $utilisateur"
  echo "Lancé par $utilisateur : fenêtre affichée, $donnees rempli."
}
lancer essai /home/essai /root/installation-fenetre.png
lancer root /root
ecrits="$(find /usr /etc /opt -newer /tmp/repere 2>/dev/null || true)"
[ -z "$ecrits" ] || echec "écrit hors des dossiers des utilisateurs : $ecrits"
echo "Rien d'écrit sous /usr."

# --- Removing the package leaves the users' data as they left it.
printf '\n[NUMERO]=99\n[NOM]=Mon arôme\n' >>/home/essai/.local/share/Brumelle/ressources/bases/aromes.txt
etat() { (cd /home/essai/.local/share/Brumelle && find . -type f -exec md5sum {} + | sort); }
avant_retrait="$(etat)"
apt-get remove -y -q brumelle >/tmp/retrait.log 2>&1 || { cat /tmp/retrait.log >&2; echec "apt-get remove brumelle"; }
[ ! -e /usr/lib/brumelle ] && [ ! -e /usr/bin/brumelle ] || echec "apt-get remove a laissé le programme"
[ "$(etat)" = "$avant_retrait" ] || echec "apt-get remove a touché ~essai/.local/share/Brumelle"
echo "apt-get remove brumelle : programme retiré, ~/.local/share/Brumelle de l'utilisateur intact."
# The package has no configuration file of its own: removing it leaves
# nothing for a purge, and dpkg forgets it at once.
statut="$(dpkg-query -W -f '${db:Status-Abbrev}' brumelle 2>/dev/null || true)"
if [ -n "$statut" ] && [ "${statut:0:2}" != "un" ]; then
  apt-get purge -y -q brumelle >/tmp/retrait.log 2>&1 || { cat /tmp/retrait.log >&2; echec "apt-get purge brumelle"; }
  [ "$(etat)" = "$avant_retrait" ] || echec "apt-get purge a touché ~essai/.local/share/Brumelle"
  echo "apt-get purge brumelle : ~/.local/share/Brumelle de l'utilisateur intact."
else
  echo "apt-get purge brumelle : rien à purger, dpkg ne connaît plus le paquet (état « ${statut:-aucun} »)."
fi
echo "Installation vérifiée dans une Debian neuve."
