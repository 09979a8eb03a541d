#!/usr/bin/env bash
# The audience's country on the real program: in German for Germany the readout under the cursor
# is in per mille; in English for England it is in mg/100 ml and L moves nothing; in France L moves
# the limit's line down to the novice drivers' limit and back up. With UNITE_GARDE set, the curve
# screens are kept there as PNG files.
set -euo pipefail

kova=$1
soiree=$(cd "$(dirname "$0")/../.." && pwd)/soirees/aperitif-et-diner.kova
source "$(dirname "$0")/x11.sh"
ouvre_affichage 1024x768

# The curve screen of the evening, in the language and country of $1 and $2.
courbe() {
  printf '[kova]\nlangue=%s\npays=%s\n' "$1" "$2" >"$travail/kova.ini"
  demarre "$soiree"
  # The evening opens once the window shows: the panel's curve button then shows its curve.
  clic $((749 + 140)) 628
  attend_ecran courbe
  attend_peinture_apres "ecran courbe"
}

# The readouts of the time and the current consumer's level, light on blue made dark on white and
# enlarged: "23:05 0,86 ‰".
lecture() {
  convert "$ecran_image" -crop 250x29+415+228 +repage -colorspace gray -negate -scale 400% -bordercolor white \
    -border 30 "$travail/taux.png"
  tesseract "$travail/taux.png" - -l eng --psm 7 2>/dev/null | tr -d '\n' | sed 's/ *$//'
}

# The row of the limit's red line across the curve area: the first row red over most of its width
# (the label of a limit is red too, but short); nothing when there is none.
ligne_rouge() {
  convert "$ecran_image" -crop 560x382+97+230 +repage -fill black +opaque '#ff0000' -fill white -opaque '#ff0000' \
    -scale '1x382!' -colorspace gray -depth 8 txt:- |
    awk -F '[(),: ]+' 'NR > 1 && !y && $3 > 127 { y = $2 + 230 } END { if (y) print y }'
}
ligne_sous() { local y; y=$(ligne_rouge); [ -n "$y" ] && [ "$y" -gt "$1" ]; }
ligne_a() { [ "$(ligne_rouge)" = "$1" ]; }

garde() { [ -z "${UNITE_GARDE:-}" ] || { mkdir -p "$UNITE_GARDE"; convert "$ecran_image" "$UNITE_GARDE/$1.png"; }; }

courbe de de
photo
garde ecran-de
lu=$(lecture)
[[ $lu =~ \ 0,[0-9][0-9]\ *(%o|‰|%) ]] || echec "the German readout reads '$lu', not a level in per mille"
[[ $lu != *gr* ]] || echec "the German readout reads '$lu'"
xdotool key End
attend_fin "End did not end the program"

courbe en gb
photo
garde ecran-gb
lu=$(lecture)
[[ $lu =~ \ [0-9]+\ *mg/100\ *ml ]] || echec "the English readout reads '$lu', not a level in mg/100 ml"
generale=$(ligne_rouge)
[ -n "$generale" ] || echec "no limit's line on the curve"
# L changes nothing in England: once the arrow typed after it has moved the readout, the line stands
# where it stood.
empreinte() { convert "$ecran_image" -crop 250x29+415+228 +repage -format '%#' info:; }
avant=$(empreinte)
autre_lecture() { [ "$(empreinte)" != "$avant" ]; }
xdotool key l Left
attend_photo autre_lecture || echec "the arrow did not move the readout"
ligne_a "$generale" || echec "L moved the limit's line where the country has no second limit"
xdotool key End
attend_fin "End did not end the program"

courbe fr fr
photo
generale=$(ligne_rouge)
[ -n "$generale" ] || echec "no limit's line on the curve"
xdotool key l
attend_photo ligne_sous "$generale" || echec "L did not move the limit's line down (it stands at row $(ligne_rouge))"
garde ecran-fr-L
xdotool key l
attend_photo ligne_a "$generale" || echec "L again did not bring the limit's line back (it stands at row $(ligne_rouge))"
xdotool key End
attend_fin "End did not end the program"
echo "kova_unite: passed"
