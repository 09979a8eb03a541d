#!/usr/bin/env bash
# The real program on Wayland alone, with no X server: a headless sway (wlroots) of 1024 x 768 run
# as an ordinary user (nobody when the test runs as root, since sway refuses root), screenshots
# taken with grim and keys typed with wtype. The program starts, shows the home screen, walks the
# screens with Page Down and ends with End, with status 0. WAYLAND_GARDE, when set, is a folder
# where the screenshots are kept.
#   kova_wayland.sh <KOVAb>
set -euo pipefail
kova=$(realpath "$1")
source "$(dirname "$0")/x11.sh"
unset DISPLAY QT_QPA_PLATFORM
ecoute
for outil in sway grim wtype; do
  command -v "$outil" >/dev/null || echec "$outil is missing (scripts/setup installs it)"
done

# The compositor's folder: its configuration and its socket, owned by the user it runs as.
compositeur=$(mktemp -d "${TMPDIR:-/tmp}/kova-wayland.XXXXXX")
trap 'fin; rm -rf "$compositeur"' EXIT
cat >"$compositeur/config" <<'CONFIG'
output HEADLESS-1 resolution 1024x768
xwayland disable
default_border none
CONFIG
utilisateur=()
if [ "$(id -u)" -eq 0 ]; then
  chown -R 65534:65534 "$compositeur"
  utilisateur=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
(cd / && exec "${utilisateur[@]}" env -i PATH="$PATH" HOME="$compositeur" XDG_RUNTIME_DIR="$compositeur" \
  WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$compositeur/config") \
  >"$travail/sway.log" 2>&1 &
pids+=($!)
prise=
a_une_prise() {
  local p
  for p in "$compositeur"/wayland-*; do [ -S "$p" ] && prise=$p; done
  [ -n "$prise" ]
}
delai=10 attend_que a_une_prise || true
[ -n "$prise" ] || { cat "$travail/sway.log"; echec "sway did not start"; }
# By its path: the program, grim and wtype keep their own runtime folder.
export WAYLAND_DISPLAY=$prise XDG_SESSION_TYPE=wayland
# A keyboard held in the seat from start to end. Each call of wtype makes a keyboard of its own,
# gone when it ends: a seat that had none, or lost the last one, has the program bind its keyboard
# anew, and the keys that come meanwhile reach no one. This one only waits.
wtype -s 3600000 &
pids+=($!)

garde() { [ -z "${WAYLAND_GARDE:-}" ] || { mkdir -p "$WAYLAND_GARDE" && convert "$ecran_image" "$WAYLAND_GARDE/$1.png"; }; }
ecran_image=$travail/ecran.ppm
photo() { grim -t ppm "$ecran_image"; }
# The home screen's title, KOVA in yellow; the curve screen's limit line, red across the chart.
accueil_montre() { photo; [ "$(pixels_de 160x60+405+85 ffff00)" -gt 1000 ] && echo oui; return 0; }
courbe_montree() { photo; [ "$(pixels_de 560x1+100+431 ff0000)" -gt 400 ] && echo oui; return 0; }

lance "$travail"
attend_ecran Accueil
[ -n "$(attend accueil_montre)" ] || { garde accueil; echec "the home screen is not drawn on Wayland"; }
garde accueil

# Page Down three times, in one call.
wtype -k Next -k Next -k Next
attend_ecran courbe
ecrans=$(grep -a '^temoin: ecran ' "$travail/kova.log" | cut -d ' ' -f 3 | tr '\n' ' ')
[ "$ecrans" = "Accueil consommateur consommation courbe " ] || echec "the screens shown were: $ecrans"
[ -n "$(attend courbe_montree)" ] || { garde courbe; echec "the curve screen is not drawn on Wayland"; }
garde courbe

wtype -k End
attend_fin "the program did not end on End"
statut=0
wait "$kova_pid" || statut=$?
[ "$statut" -eq 0 ] || echec "the program ended with status $statut"
# Whatever else it said (Qt's own warnings), for whoever reads the test's output.
grep -av '^temoin: ' "$travail/kova.log" || true

echo "1 passed, 0 failed"
