# Shared by the end-to-end tests, sourced after `set -euo pipefail` with the program's path in
# $kova: a private X display with a window manager (and a task bar when asked), the real program on
# it, and ways to look at its window and its pixels. The program draws its screens, question boxes
# and tooltips inside its one window; started with KOVA_TEMOIN it tells on its error output, which
# lands in $travail/kova.log, which screen it shows and where a box or a tooltip stands
# ("temoin: ecran courbe", "temoin: boite X Y W H", "temoin: boite fermee"). Everything started
# here ends with the script.

travail=$(mktemp -d)
export XDG_RUNTIME_DIR=$travail/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Settings from the program's own folder only, never from the machine's or the caller's.
export XDG_CONFIG_HOME=$travail/config XDG_CONFIG_DIRS=$travail/xdg
pids=()
fin() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$travail"
}
trap fin EXIT

# On a failure, what the display held: the program's visible windows, the active one, what the
# program told last, and the window manager's last focus decisions.
echec() {
  echo "FAIL: $*"
  if [ -n "${DISPLAY:-}" ] && [ -n "${kova_pid:-}" ]; then
    echo "active window: '$(actif)'"
    for w in $(montrees); do
      echo "shown: $w '$(xdotool getwindowname "$w" 2>/dev/null)' $(geometrie "$w")"
    done
  fi
  [ -s "$travail/kova.log" ] && grep -av Openbox "$travail/kova.log" | tail -n 15
  [ -s "$travail/openbox.log" ] && tail -n 25 "$travail/openbox.log"
  exit 1
}

# What wakes a wait: each line the program tells (its report, KOVA_TEMOIN, which says too when what
# it painted is on the display), its end (`lance`), and each change of the X display's root window
# (a window shown, gone or given the keys; the window manager or a task bar come). They come
# through one pipe.
reveil=$travail/reveil
mkfifo "$reveil"
exec {reveil_fd}<>"$reveil"
: >"$travail/kova.log"
# Starts what feeds the pipe, for the display now in use (or none, on Wayland).
ecoute() {
  tail -n 0 -F "$travail/kova.log" >"$reveil" 2>/dev/null &
  pids+=($!)
  if [ -n "${DISPLAY:-}" ]; then
    xprop -root -spy >"$reveil" 2>/dev/null &
    pids+=($!)
  fi
}

# Checks "$@" until it succeeds, for up to $delai seconds (5 unless set): the one way the scripts wait
# for something another process does. It checks again as soon as the program tells something or
# the display changes, and after a second without either (on Wayland the compositor's socket and its
# pixels come unannounced).
# Fails when it never succeeds.
attend_que() {
  local jusqua=$((SECONDS + ${delai:-5}))
  until "$@"; do
    [ "$SECONDS" -lt "$jusqua" ] || return 1
    read -r -t 1 -u "$reveil_fd" _ || true
    # What came meanwhile, all of it before the next check.
    while read -r -t 0 -u "$reveil_fd"; do read -r -t 1 -u "$reveil_fd" _ || break; done
  done
}

# An X display of WxH (default 1024x768), on a number Xvfb chooses free and writes once ready, so
# that runs side by side never take the same one; with openbox, whose root menu stays empty: a
# click on the bare desktop starts or ends nothing that is not the program.
ouvre_affichage() {
  local numero=$travail/affichage n
  rm -f "$numero"
  mkfifo "$numero"
  rm -rf "$travail/ecran"
  mkdir "$travail/ecran"
  photo_donnees=
  # Without the pointer drawn into the screen, which an X client's screenshot would not show either;
  # never reset: an X server resets when its last client leaves, and refuses connections meanwhile,
  # so the window manager, started while a probe (xprop, xdotool) comes and goes, failed to open it.
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp -fbdir "$travail/ecran" -nocursor -noreset 3>"$numero" \
    >/dev/null 2>&1 &
  pids+=($!)
  # Xvfb writes its number into the pipe once it takes connections; the read waits for it.
  read -r -t 10 n <"$numero" || echec "Xvfb did not start"
  export DISPLAY=":$n"
  ecoute
  mkdir -p "$XDG_CONFIG_HOME/openbox"
  cat >"$XDG_CONFIG_HOME/openbox/menu.xml" <<'MENU'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_menu xmlns="http://openbox.org/3.4/menu">
  <menu id="root-menu" label="KOVA"></menu>
</openbox_menu>
MENU
  openbox --sm-disable --debug-focus >"$travail/openbox.log" 2>&1 &
  pids+=($!)
  attend_que gestionnaire_pret || true
}

gestionnaire_pret() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# A desktop's task bar at the bottom of the display (tint2 with Debian's settings), as presenters' laptops have.
ouvre_barre_des_taches() {
  tint2 -c /etc/xdg/tint2/tint2rc >"$travail/tint2.log" 2>&1 &
  pids+=($!)
  attend_que barre_montree || echec "tint2 did not start"
}

barre_montree() { [ -n "$(xdotool search --onlyvisible --classname tint2 2>/dev/null)" ]; }
# The visible window named $1, or nothing.
visible() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
# The program's window, when shown.
fenetre_kova() { xdotool search --onlyvisible --pid "$kova_pid" --name '^KOVA$' 2>/dev/null | head -n 1; }
# What the program told last of $1 (ecran, boite, bulle): the rest of its line, or nothing.
temoin() { grep -a "^temoin: $1 " "$travail/kova.log" 2>/dev/null | tail -n 1 | cut -d ' ' -f 3- || true; }
ecran_courant() { temoin ecran; }
# The question box or tooltip shown, "X Y W H" on the display, or nothing.
boite() { local b; b=$(temoin boite); [ "$b" = fermee ] || echo "$b"; }
bulle() { local b; b=$(temoin bulle); [ "$b" = cachee ] || echo "$b"; }
# Waits up to 5 s for the screen shown to be $1.
est_montre() { [ "$(ecran_courant)" = "$1" ]; }
attend_ecran() {
  attend_que est_montre "$1" && return 0
  echec "the screen $1 is not shown (the program shows '$(ecran_courant)')"
}
# "x,y WxH " of a window.
geometrie() { xdotool getwindowgeometry "$1" | awk '/Position/ {print $2} /Geometry/ {print $2}' | tr '\n' ' '; }
# Still running: a program that ended stays a zombie until this shell waits for it.
en_vie() {
  local etat
  read -r _ _ etat _ 2>/dev/null <"/proc/$kova_pid/stat" && [ "$etat" != Z ]
}
# The program's visible windows, one id a line.
montrees() { xdotool search --onlyvisible --pid "$kova_pid" 2>/dev/null; }
fenetres() { montrees | wc -l; }
# The windows of the program the window manager lists (what task bars show), one id a line.
gerees() {
  local w
  for w in $(xprop -root _NET_CLIENT_LIST 2>/dev/null | sed 's/.*#//; s/,/ /g'); do
    [ "$(xprop -id "$w" _NET_WM_PID 2>/dev/null | awk '{print $3}')" = "$kova_pid" ] && echo "$((w))"
  done
  return 0
}
a_une_fenetre() { [ -n "$(fenetre_kova)" ]; }
# The window manager has given the keys to the program's window, and the program has taken them.
a_les_touches() { [ "$(actif)" = KOVA ] && [ "$(temoin touches)" = KOVA ]; }
# The program, started in the folder $1 with the arguments that follow, its report in kova.log. It
# holds without knowing the writing end of a pipe, closed when it ends, which wakes the waits.
lance() {
  local dossier=$1 fin_fd
  shift
  exec {fin_fd}> >(cat >/dev/null; echo fin >"$reveil")
  (cd "$dossier" && KOVA_TEMOIN=1 exec "$kova" "$@") >"$travail/kova.log" 2>&1 &
  kova_pid=$!
  pids+=("$kova_pid")
  exec {fin_fd}>&-
}
# The program, started in $travail (where a kova.ini may stand) with the arguments given, until its
# window shows the home screen.
demarre() {
  lance "$travail" "$@"
  attend_ecran Accueil
  attend_que a_une_fenetre || echec "the program's window is not shown"
  # Ready once its first paint is on the display and its window has the keys.
  attend_peinture_apres "ecran Accueil"
  attend_que a_les_touches || echec "the program's window does not have the keys"
}
# Waits up to 2 s for the program to end.
fini() { ! en_vie; }
attend_fin() {
  delai=2 attend_que fini || echec "$1"
}
clic() { xdotool mousemove "$1" "$2" click 1; }
# What the command "$@" first prints within 5 s, or nothing.
attend() {
  local r
  dit_quelque_chose() { r=$("$@"); [ -n "$r" ]; }
  attend_que dit_quelque_chose "$@" && echo "$r"
  return 0
}
actif() { xdotool getactivewindow getwindowname 2>/dev/null; }

# A screenshot of the whole display: a copy of the X server's own screen, which Xvfb keeps in a file
# (-fbdir), in the X window dump format. Nothing captures or encodes it: a pixel, as rrggbb, is
# read straight from its bytes, and ImageMagick reads it whole for the checks of a region.
ecran_image=$travail/ecran.xwd
photo() {
  cp "$travail/ecran/Xvfb_screen0" "$ecran_image"
  [ -n "${photo_donnees:-}" ] || lit_entete
}
# From the dump's header (big-endian 32-bit fields): where its pixels start and how many bytes a
# row takes. Xvfb's 24-bit screen is 32 bits a pixel, blue first.
lit_entete() {
  local -a champs
  read -ra champs <<<"$(od -An -v -tu4 --endian=big -N80 "$ecran_image" | tr -s ' \n' '  ')"
  [ "${champs[7]}" = 0 ] && [ "${champs[11]}" = 32 ] || echec "a screen of ${champs[11]} bits a pixel, byte order ${champs[7]}"
  photo_ligne=${champs[12]}
  photo_donnees=$((champs[0] + champs[19] * 12))
}
pixel() {
  local b v r
  read -r b v r <<<"$(od -An -v -tx1 -j $((photo_donnees + $2 * photo_ligne + $1 * 4)) -N3 "$ecran_image")"
  printf %s "$r$v$b"
}
# How many pixels of the region WxH+X+Y are near the colour rrggbb.
pixels_de() {
  convert "$ecran_image" -crop "$1" +repage -fuzz 12% -fill black +opaque "#$2" -fill white -opaque "#$2" \
    -format '%[fx:round(mean*w*h)]' info:
}
# Takes screenshots until the command "$@" succeeds on one, for up to 5 s; fails when it never does.
# The last screenshot stays for what follows.
photo_et() { photo && "$@"; }
attend_photo() { attend_que photo_et "$@"; }
# Whether the program told that what it painted is on the display ("temoin: peint N") after it last
# told $1 ("ecran courbe", "bulle"): what it shows since then is there whole.
peint_apres() {
  awk -v quoi="^temoin: $1" '$0 ~ quoi { vu = 1; peint = 0 } vu && /^temoin: peint / { peint = 1 } END { exit !peint }' \
    "$travail/kova.log" 2>/dev/null
}
attend_peinture_apres() {
  attend_que peint_apres "$1" && return 0
  echec "what the program shows since '$1' is not painted"
}
