#!/usr/bin/env bash
# The real program started where no display can be used: it says so in French on the error
# output, and nothing else (no English from Qt or libxcb), and ends with status 1, instead of Qt's
# abort. And beside a Wayland name that leads nowhere, a working X11 display is used without a word.
#   affichage.sh <KOVAb>
set -uo pipefail
kova=$(realpath "$1")
travail=$(mktemp -d)
pids=()
fin() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$travail"
}
trap fin EXIT
# A runtime folder without any compositor's socket in it.
vide=$travail/runtime
mkdir -m 700 "$vide"

# A display number that no server listens on: no socket file, no abstract socket, no lock.
n=4000
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix; do
  n=$((n + 1))
done

# An X server on a number it chooses free, with the options given: its number, once it listens, in $numero.
serveur_x() {
  local fichier=$travail/numero
  : >"$fichier"
  Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp "$@" 3>"$fichier" >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$fichier" ] && break; sleep 0.1; done
  [ -s "$fichier" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
  numero=$(head -n 1 "$fichier")
}
serveur_x
x=$numero
# One that lets in only the clients that show its key (xauth), which the program has not.
cle=$travail/cle
touch "$cle"
xauth -f "$cle" add ":$((n + 1))" . "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')" 2>/dev/null
serveur_x -auth "$cle"
ferme=$numero

echecs=0
cas=0
# verifie WHAT EXPECTED-REASON [env's arguments...]: started outside any desktop session.
verifie() {
  local quoi=$1 attendu code
  attendu="KOVA n'a trouvé aucun affichage graphique : $2. Lancez KOVA depuis une session de bureau."
  shift 2
  cas=$((cas + 1))
  (cd "$travail" && timeout 20 env -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM \
    -u QT_PLUGIN_PATH -u QT_QPA_PLATFORM_PLUGIN_PATH XDG_RUNTIME_DIR="$vide" env "$@" "$kova" \
    >"$travail/sortie" 2>"$travail/erreur")
  code=$?
  if [ "$code" != 1 ] || [ -s "$travail/sortie" ] || [ "$(cat "$travail/erreur")" != "$attendu" ]; then
    echo "FAIL: $quoi: status $code (expected 1), stdout '$(cat "$travail/sortie")'"
    echo "      stderr   '$(cat "$travail/erreur")'"
    echo "      expected '$attendu'"
    echecs=$((echecs + 1))
  fi
}

ni="ni DISPLAY ni WAYLAND_DISPLAY n'est défini"
refus="l'affichage « :$n » (DISPLAY) ne répond pas ou refuse la connexion"
sans_compositeur="le compositeur Wayland « wayland-9 » (WAYLAND_DISPLAY) ne répond pas"
verifie "no DISPLAY" "$ni" -u DISPLAY
verifie "QT_QPA_PLATFORM=xcb, no DISPLAY" "$ni" -u DISPLAY QT_QPA_PLATFORM=xcb
verifie "DISPLAY=:$n, no server" "$refus" DISPLAY=":$n"
verifie "a screen the server lacks" "l'affichage « :$x.5 » (DISPLAY) n'a pas d'écran 5" DISPLAY=":$x.5"
verifie "a server that refuses the program" "l'affichage « :$ferme » (DISPLAY) ne répond pas ou refuse la connexion" \
  DISPLAY=":$ferme" XAUTHORITY=/dev/null
verifie "WAYLAND_DISPLAY without its compositor, no X11" "$sans_compositeur ; DISPLAY n'est pas défini" \
  -u DISPLAY WAYLAND_DISPLAY=wayland-9
verifie "WAYLAND_DISPLAY without its compositor, X11 refused" "$sans_compositeur ; $refus" \
  DISPLAY=":$n" WAYLAND_DISPLAY=wayland-9
verifie "a Wayland session without XDG_RUNTIME_DIR" \
  "le compositeur Wayland « wayland-0 » (WAYLAND_DISPLAY) ne répond pas ; $ni" -u DISPLAY -u XDG_RUNTIME_DIR \
  XDG_SESSION_TYPE=wayland
verifie "QT_QPA_PLATFORM=wayland without a compositor" \
  "le compositeur Wayland « wayland-0 » (WAYLAND_DISPLAY) ne répond pas" DISPLAY=":$x" QT_QPA_PLATFORM=wayland
verifie "QT_QPA_PLATFORM naming a platform that is not there" "la plateforme « nulle » de Qt n'est pas installée" \
  DISPLAY=":$x" QT_QPA_PLATFORM=nulle

# A Wayland name that leads nowhere beside a working X11 display: the home screen on X11, and not a
# word of Qt's about Wayland.
cas=$((cas + 1))
(cd "$travail" && exec env -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE XDG_RUNTIME_DIR="$vide" WAYLAND_DISPLAY=wayland-9 \
  DISPLAY=":$x" KOVA_TEMOIN=1 "$kova") >"$travail/sortie" 2>"$travail/erreur" &
kova_pid=$!
pids+=("$kova_pid")
for _ in $(seq 100); do grep -q '^temoin: ecran Accueil$' "$travail/erreur" && break; sleep 0.1; done
kill "$kova_pid" 2>/dev/null
wait "$kova_pid" 2>/dev/null
if ! grep -q '^temoin: ecran Accueil$' "$travail/erreur" || grep -v '^temoin: ' "$travail/erreur" | grep -q .; then
  echo "FAIL: a stale WAYLAND_DISPLAY beside X11: the program said '$(cat "$travail/erreur")'"
  echecs=$((echecs + 1))
fi

[ $echecs -eq 0 ] || exit 1
echo "$cas passed, 0 failed"
