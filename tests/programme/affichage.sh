#!/usr/bin/env bash
# The real program started where it can reach no display: it says so in French on the error
# output and ends with status 1, instead of Qt's abort.
#   affichage.sh <KOVAb>
set -uo pipefail
kova=$1
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT

# A display number that no server listens on: no socket file, no abstract socket, no lock.
n=4000
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix; do
  n=$((n + 1))
done

echecs=0
# verifie WHAT EXPECTED-STDERR [env's arguments...]: started outside any desktop session.
verifie() {
  local quoi=$1 attendu=$2 code
  shift 2
  (cd "$travail" && timeout 20 env -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM "$@" "$kova" \
    >"$travail/sortie" 2>"$travail/erreur")
  code=$?
  if [ "$code" != 1 ] || [ -s "$travail/sortie" ] || [ "$(cat "$travail/erreur")" != "$attendu" ]; then
    echo "FAIL: $quoi: status $code (expected 1), stdout '$(cat "$travail/sortie")'"
    echo "      stderr   '$(cat "$travail/erreur")'"
    echo "      expected '$attendu'"
    echecs=$((echecs + 1))
  fi
}

sans="KOVA n'a trouvé aucun affichage graphique : ni DISPLAY ni WAYLAND_DISPLAY n'est défini. \
Lancez KOVA depuis une session de bureau."
verifie "no DISPLAY" "$sans" -u DISPLAY
verifie "QT_QPA_PLATFORM=xcb, no DISPLAY" "$sans" -u DISPLAY QT_QPA_PLATFORM=xcb
verifie "DISPLAY=:$n, no server" "KOVA n'a trouvé aucun affichage graphique : l'affichage « :$n » (DISPLAY) \
ne répond pas ou refuse la connexion. Lancez KOVA depuis une session de bureau." DISPLAY=":$n"

[ $echecs -eq 0 ] || exit 1
echo "3 passed, 0 failed"
