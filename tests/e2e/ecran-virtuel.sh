# Sourced by the end-to-end scripts (tests/e2e/bout_en_bout.sh,
# tests/windows/bout_en_bout_wine.sh): the virtual X server and the window
# manager they drive the program in, and the wait they use for each step.
#
# attendre SECONDS COMMAND... runs COMMAND every tenth of a second until it
# succeeds, for at most SECONDS seconds; it fails when COMMAND never did.
attendre() {
  local secondes="$1" essai
  shift
  for ((essai = 0; essai < secondes * 10; essai++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# demarrer_ecran_virtuel DOSSIER starts Xvfb on a free display (1280 x 900,
# 24 bits) and evilwm on it, exports DISPLAY, and sets pid_xvfb and pid_wm,
# which the calling script stops when it ends; their logs go to DOSSIER
# (xvfb.log, evilwm.log). On failure it calls the script's own echec with
# what went wrong.
demarrer_ecran_virtuel() {
  local dossier="$1" fd_ecran
  exec {fd_ecran}>"$dossier/ecran"
  Xvfb -displayfd "$fd_ecran" -screen 0 1280x900x24 -nolisten tcp >"$dossier/xvfb.log" 2>&1 &
  pid_xvfb=$!
  exec {fd_ecran}>&-
  attendre 10 test -s "$dossier/ecran" || echec "Xvfb n'a pas démarré : $(cat "$dossier/xvfb.log")"
  DISPLAY=":$(head -n1 "$dossier/ecran")"
  export DISPLAY
  # "fixed" is built into every X server: evilwm's own default font
  # ("variable") comes only with the X font packages, which a minimal
  # install leaves out.
  evilwm -fn fixed >"$dossier/evilwm.log" 2>&1 &
  pid_wm=$!
  sleep 0.5
  kill -0 "$pid_wm" 2>/dev/null || echec "evilwm n'a pas démarré : $(cat "$dossier/evilwm.log")"
}
