#!/usr/bin/env bash
# The real program in English (langue=en in kova.ini) on a 1024 x 768 X display with a window
# manager: the panel's menu reads "The drinker", "The drinks", "The curve", "How to use", "Quit",
# and its buttons lead where they say.
set -euo pipefail

kova=$1
source "$(dirname "$0")/x11.sh"
ouvre_affichage 1024x768
printf '[kova]\nlangue=en\n' >"$travail/kova.ini"

# The text of the layout's region WxH+X+Y, read by tesseract in English.
lit() {
  convert "$ecran_image" -crop "$1" +repage -negate -scale 300% -bordercolor white -border 30 "$travail/mot.png"
  tesseract "$travail/mot.png" - -l eng --psm 7 2>/dev/null | tr -s ' \n' ' ' | sed 's/ *$//'
}

demarre
photo
for bouton in "The drinker|37 504 204 45" "The drinks|41 552 198 45" "The curve|41 605 198 47" \
  "How to use|42 659 199 44" "Quit|112 706 110 47"; do
  attendu=${bouton%%|*}
  read -r x y l h <<<"${bouton#*|}"
  lu=$(lit "$((l - 28))x$((h - 14))+$((749 + x + 14))+$((y + 7))")
  [ "$lu" = "$attendu" ] || echec "the panel reads '$lu' where '$attendu' was expected"
done
clic $((749 + 140)) 628; attend_ecran courbe
clic $((749 + 141)) 681; attend_ecran Accueil
xdotool key End
attend_fin "the program did not end on End"
echo "kova_langue: passed"
