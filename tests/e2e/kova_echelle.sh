#!/usr/bin/env bash
# The real program scaled with kova.ini's echelle, on X displays with a window manager: "auto" on
# an 800 x 600 projector (0.78125), on a 1366 x 768 laptop with a task bar (1, the layout centred
# over the whole screen, task bar included), on 1920 x 1080 (1.40625) and 3840 x 2160 (2.8125), and
# 1.5 anchored at the top left of 2048 x 1536, and 1 on a 1366 x 768 laptop with a task bar, where the
# layout would not fit above the task bar: full screen, the layout at its top left. For each: where the window stands, a drink entered
# through the scaled glass selector and its curve on the scaled curve screen, no seam where panes
# meet, the backdrop over every pixel of the display, the quit button clickable at the factor, a
# click on the backdrop giving the keys back to the screen, and End.
# KOVA_E2E_PHOTOS=<folder> keeps a screenshot of each curve screen there, to look at.
set -euo pipefail

kova=$1
source "$(dirname "$0")/x11.sh"

# The display pixel of a point of the layout: (origin + point) x factor.
vers_ecran() { awk -v f="$facteur" -v o="$1" -v v="$2" 'BEGIN { printf "%d", (o + v) * f + 0.5 }'; }
clic_l() { clic "$(vers_ecran "$ox" "$1")" "$(vers_ecran 0 "$2")"; }
# The colour of the display pixel of a point of the layout.
pixel_l() { pixel "$(vers_ecran "$ox" "$1")" "$(vers_ecran 0 "$2")"; }

cas() {
  local taille=$1 echelle=$2 barre=${5:-} plein=${6:-}
  facteur=$3 ox=$4
  local largeur=${taille%x*} hauteur=${taille#*x}
  ouvre_affichage "$taille"
  [ -z "$barre" ] || ouvre_barre_des_taches
  printf '[kova]\nechelle=%s\n' "$echelle" >"$travail/kova.ini"
  demarre
  [ "$(fenetres)" -eq 1 ] || echec "the program shows $(fenetres) windows at $echelle"
  local attendue="0,0 $taille "
  [ "$echelle" = auto ] || [ -n "$plein" ] || attendue="0,0 $(vers_ecran 0 1024)x$(vers_ecran 0 768) "
  [ "$(geometrie "$(fenetre_kova)")" = "$attendue" ] || echec "the window stands at $(geometrie "$(fenetre_kova)") at $echelle"

  clic_l 889 574; attend_ecran consommation # the panel's "La consommation"
  clic_l 598 298 # the beer
  clic_l 90 702 # OK, twice, never at one place: no double click
  clic_l 114 702
  clic_l 889 628; attend_ecran courbe
  xdotool mousemove 0 0
  # The current curve (#CCCC00) drawn in the curve area, once the screen's paint is on the display.
  local zone
  zone="$(vers_ecran 0 573)x$(vers_ecran 0 395)+$(vers_ecran "$ox" 93)+$(vers_ecran 0 225)"
  courbe_tracee() { [ "$(pixels_de "$zone" cccc00)" -gt 100 ]; }
  attend_peinture_apres "ecran courbe"
  attend_photo courbe_tracee || echec "no curve on the curve screen at $echelle"
  [ -z "${KOVA_E2E_PHOTOS:-}" ] || convert "$ecran_image" "$KOVA_E2E_PHOTOS/courbe-$echelle-$taille.png"

  # Where panes meet, no seam: the header runs on from the screen into the panel in one colour,
  # and between the level strip and the curve area only their own colours show.
  local bord y x couleurs
  bord=$(vers_ecran "$ox" 749)
  y=$(vers_ecran 0 50)
  couleurs=$(for x in $(seq $((bord - 3)) $((bord + 3))); do pixel "$x" "$y"; echo; done | sort -u | wc -l)
  [ "$couleurs" -eq 1 ] || echec "a seam between the screen and the panel at $echelle"
  bord=$(vers_ecran "$ox" 93)
  y=$(vers_ecran 0 400)
  for x in $(seq $((bord - 3)) $((bord + 3))); do
    case $(pixel "$x" "$y") in
    eef9fb | ffffff | c0c0c0) ;;
    *) echec "a seam between the level strip and the curve area at $echelle: $(pixel "$x" "$y") at $x,$y" ;;
    esac
  done
  if [ "$echelle" = auto ]; then
    # Beside a centred layout, the backdrop covers the display to its last column and row, over
    # the task bar too.
    if [ "$ox" != 0 ]; then
      for p in "$((largeur - 1)) 5" "$((largeur - 1)) $((hauteur - 1))" "0 $((hauteur - 1))" "3 $((hauteur - 3))"; do
        [ "$(pixel $p)" = 003366 ] || echec "the backdrop does not cover the display at $p ($(pixel $p)) at $echelle"
      done
    fi
  fi
  if [ -n "$plein" ]; then
    # Beside the layout at the top left and over the task bar, the backdrop.
    for p in "$((largeur - 1)) 5" "$((largeur - 1)) $((hauteur - 1))" "1100 $((hauteur - 3))"; do
      [ "$(pixel $p)" = 003366 ] || echec "the backdrop does not cover the display at $p ($(pixel $p)) at $echelle"
    done
  fi

  # The quit button answers at the factor: its question, answered Non.
  clic_l 885 729
  [ -n "$(attend boite)" ] || echec "no question from the quit button at $echelle"
  xdotool key Escape
  if [ "$ox" != 0 ]; then
    # A click on the backdrop gives the keys back to the curve screen: the left arrow moves its cursor.
    attend_peinture_apres "boite fermee"
    clic 3 "$(vers_ecran 0 400)"
    photo
    local avant lecture
    lecture="$(vers_ecran 0 80)x$(vers_ecran 0 30)+$(vers_ecran "$ox" 498)+$(vers_ecran 0 228)"
    lu() { convert "$ecran_image" -crop "$lecture" +repage -format '%#' info:; }
    avant=$(lu)
    for _ in 1 2 3 4 5 6; do xdotool key Left; done
    autre_lecture() { [ "$(lu)" != "$avant" ]; }
    attend_photo autre_lecture || echec "after a click on the backdrop the arrow keys do not reach the curve screen at $echelle"
  fi
  xdotool key End
  attend_fin "End did not end the program at $echelle"
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  pids=()
}

# 800 x 600: 800 / 1024 = 600 / 768 = 0.78125, the layout over the whole display.
cas 800x600 auto 0.78125 0
# 1366 x 768 with a task bar: min(1366 / 1024, 768 / 768) = 1; the layout centred across 1366.
cas 1366x768 auto 1 171 barre
# 1920 x 1080: min(1920 / 1024, 1080 / 768) = 1.40625; the layout centred across 1365.33 pixels.
cas 1920x1080 auto 1.40625 170
# 3840 x 2160: 2160 / 768 = 2.8125.
cas 3840x2160 auto 2.8125 170
cas 2048x1536 1.5 1.5 0
# 1366 x 768 with a task bar at 1: 768 rows do not fit above it.
cas 1366x768 1 1 0 barre plein

echo "1 passed, 0 failed"
