#!/usr/bin/env bash
# The real program on a 1024 x 768 X display with a window manager: where the windows stand,
# the four menu entries, the quit question answered Non then Oui, and the End key.
set -euo pipefail

kova=$1
travail=$(mktemp -d)
export XDG_RUNTIME_DIR=$travail/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
pids=()
fin() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$travail"
}
trap fin EXIT

echec() { echo "FAIL: $*"; exit 1; }

# A display number that no other X server holds.
for n in $(seq 90 140); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { affichage=$n; break; }
done
Xvfb ":$affichage" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=":$affichage"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 0.5

# The visible window named $1, or nothing.
visible() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
# Waits up to 5 s for the visible screen to be $1.
attend_ecran() {
  for _ in $(seq 50); do [ -n "$(visible "$1")" ] && return 0; sleep 0.1; done
  echec "the screen $1 is not shown"
}
geometrie() { xdotool getwindowgeometry "$1" | awk '/Position/ {print $2} /Geometry/ {print $2}' | tr '\n' ' '; }
en_vie() { kill -0 "$kova_pid" 2>/dev/null; }
fenetres() { xdotool search --onlyvisible --pid "$kova_pid" 2>/dev/null | wc -l; }
demarre() {
  (cd "$travail" && exec "$kova") >/dev/null 2>&1 &
  kova_pid=$!
  pids+=("$kova_pid")
  attend_ecran Accueil
  for _ in $(seq 50); do [ -n "$(visible KOVA)" ] && break; sleep 0.1; done
  sleep 0.3
}
# Waits up to 2 s for the program to end.
attend_fin() {
  for _ in $(seq 20); do en_vie || return 0; sleep 0.1; done
  echec "$1"
}
clic() { xdotool mousemove "$1" "$2" click 1; }

demarre
panneau=$(visible KOVA)
[ "$(geometrie "$panneau")" = "749,0 275x768 " ] || echec "panel at $(geometrie "$panneau")"
[ "$(geometrie "$(visible Accueil)")" = "0,0 749x768 " ] || echec "home screen at $(geometrie "$(visible Accueil)")"

# The menu entries of the panel, at the middle of their places.
clic $((749 + 139)) 526; attend_ecran consommateur
clic $((749 + 140)) 574; attend_ecran consommation
clic $((749 + 140)) 628; attend_ecran courbe
[ "$(geometrie "$(visible courbe)")" = "0,0 749x768 " ] || echec "curve screen at $(geometrie "$(visible courbe)")"
[ -z "$(visible Accueil)" ] || echec "the home screen is still shown"
clic $((749 + 141)) 681; attend_ecran Accueil

# Quit: Non keeps the program, Oui ends it.
# Waits up to 5 s for the program to show $1 windows.
attend_fenetres() {
  for _ in $(seq 50); do [ "$(fenetres)" -eq "$1" ] && return 0; sleep 0.1; done
  echec "$2"
}
clic $((749 + 136)) 729
attend_fenetres 3 "no question on quit"
xdotool key Escape
attend_fenetres 2 "the question is still shown after Non"
en_vie || echec "the program ended on Non"
sleep 0.5 # the panel takes the focus back, as a presenter's next click would find it
clic $((749 + 136)) 729
attend_fenetres 3 "no question on the second quit"
xdotool key Return
attend_fin "the program did not end on Oui"

# A fresh start ends at once on End.
demarre
xdotool key End
attend_fin "the program did not end on End"

echo "1 passed, 0 failed"
