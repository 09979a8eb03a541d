#!/usr/bin/env bash
# The real program on a 1024 x 768 X display with a window manager: an evening saved through the
# save dialog opens again from the command line to the same curve; a bad file opened through the
# open dialog leaves the evening as it was; "." blanks the whole display and a key brings the
# program back as it was; End ends the program from the save dialog, with /proc/ typed in it.
set -euo pipefail

kova=$1
source "$(dirname "$0")/x11.sh"
ouvre_affichage 1024x768
export HOME=$travail/maison
mkdir -p "$HOME/Documents"

attend_boite() { [ -n "$(attend boite)" ] || echec "$1"; }
sans_boite() { [ -z "$(boite)" ] && echo oui; return 0; }
attend_sans_boite() { [ -n "$(attend sans_boite)" ] || echec "$1"; }
# The program's layout, 1024 x 768 at the top left of the last screenshot, as a picture of its own.
layout() { convert "$ecran_image" -crop 1024x768+0+0 +repage "$travail/$1.png"; }
memes() { [ "$(compare -metric AE "$travail/$1.png" "$travail/$2.png" null: 2>&1 || true)" = 0 ]; }
# Whether the layout shown is the picture $1 (the screenshot kept as $2).
comme() { layout "$2" && memes "$1" "$2"; }
ferme() { [ -z "$(visible "$1")" ]; }
# Types a file name into the dialog titled $1, once it has the keys.
dans_le_dialogue() {
  local d
  d=$(attend visible "$1")
  [ -n "$d" ] || echec "no dialog '$1'"
  xdotool windowactivate --sync "$d" 2>/dev/null || true
  xdotool type --delay 30 "$2"
  xdotool key Return
  attend_que ferme "$1" || echec "the dialog '$1' stays open"
}
rideau() { [ "$(temoin rideau)" = "$1" ] && echo oui; return 0; }

# An evening entered by hand: the first bottle's glass, then a sandwich.
demarre
clic $((749 + 140)) 574; attend_ecran consommation
clic 131 298
clic 102 702
clic 285 444
clic $((749 + 140)) 628; attend_ecran courbe
attend_peinture_apres "ecran courbe"
photo
layout avant

# Saved through the dialog, which starts in ~/Documents and adds the suffix.
xdotool key ctrl+s
dans_le_dialogue "Enregistrer la soirée" mardi
[ -s "$HOME/Documents/mardi.kova" ] || echec "no evening saved in ~/Documents/mardi.kova"
xdotool key End
attend_fin "the program did not end on End"

# Opened from the command line: the same curve.
demarre "$HOME/Documents/mardi.kova"
clic $((749 + 140)) 628; attend_ecran courbe
attend_photo comme avant rouverte || echec "the evening opened again does not show the same curve"

# A file that is no evening, through the open dialog: said, and nothing changed.
printf 'pas une soirée\n' >"$HOME/Documents/faux.kova"
xdotool key ctrl+o
dans_le_dialogue "Ouvrir une soirée" faux.kova
attend_boite "no box for a file that is no evening"
xdotool key Return
attend_sans_boite "the box stays after OK"
attend_photo comme avant apres_faux || echec "a bad file changed the evening shown"

# Blank: the whole display black, then the program back as it was on a key.
xdotool key period
[ -n "$(attend rideau baisse)" ] || echec "'.' did not blank the display"
tout_noir() { [ "$(convert "$ecran_image" -format '%[fx:maxima]' info:)" = 0 ]; }
attend_photo tout_noir || echec "the blanked display is not all black"
xdotool key x
[ -n "$(attend rideau leve)" ] || echec "a key did not bring the program back"
attend_photo comme avant leve || echec "the program is not back as it was after the blank screen"
[ "$(ecran_courant)" = courbe ] || echec "the key that lifted the blank screen did something"
xdotool key End
attend_fin "the program did not end on End"

# End from Qt's save dialog ends the program, once the dialog has listed /proc (its completion list
# shown) and the files of /proc starting with k: it names their types without reading them (as
# root, a read of /proc/kmsg blocks for ever).
demarre
xdotool key ctrl+s
d=$(attend visible "Enregistrer la soirée")
[ -n "$d" ] || echec "no save dialog"
xdotool windowactivate --sync "$d" 2>/dev/null || true
avec_liste() { [ "$(fenetres)" -ge 3 ] && echo oui; return 0; }
xdotool type --delay 30 /proc/
[ -n "$(attend avec_liste)" ] || echec "the save dialog lists nothing for /proc/"
xdotool type --delay 30 k
xdotool key End
attend_fin "End did not end the program from the save dialog with /proc/k typed in it"
echo "kova_soirees: passed"
