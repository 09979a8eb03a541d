#!/usr/bin/env bash
# The real program on a 1024 x 768 X display with a window manager: one window, the four menu
# entries, the quit question answered Non then Oui, the End key, a tooltip drawn in the window, the
# readout of a consumer without entries, a question that stays while its window is withdrawn from
# outside, a close request, a held remote key, the print button however the curve screen is reached,
# the evening replayed (F5) and stopped (Esc), the times under the limit and at zero read off the
# screen, and, with a task bar, one entry for the program, minimised and restored whole.
set -euo pipefail

kova=$1
source "$(dirname "$0")/x11.sh"
ouvre_affichage 1024x768

# Waits up to 5 s for a question box to show, or to go.
attend_boite() { [ -n "$(attend boite)" ] || echec "$1"; }
sans_boite() { [ -z "$(boite)" ] && echo oui; return 0; }
attend_sans_boite() { [ -n "$(attend sans_boite)" ] || echec "$1"; }

demarre
[ "$(fenetres)" -eq 1 ] || echec "the program shows $(fenetres) windows, not one"
[ "$(geometrie "$(fenetre_kova)")" = "0,0 1024x768 " ] || echec "the window stands at $(geometrie "$(fenetre_kova)")"

# The menu entries of the panel, at the middle of their places.
clic $((749 + 139)) 526; attend_ecran consommateur
clic $((749 + 140)) 574; attend_ecran consommation
clic $((749 + 140)) 628; attend_ecran courbe
zone_blanche() { [ "$(pixel 300 300)" = ffffff ]; }
attend_photo zone_blanche || echec "the curve area is not drawn ($(pixel 300 300))"
clic $((749 + 141)) 681; attend_ecran Accueil

# Quit: Non keeps the program, Oui ends it.
clic $((749 + 136)) 729
attend_boite "no question on quit"
xdotool key Escape
attend_sans_boite "the question is still shown after Non"
en_vie || echec "the program ended on Non"
clic $((749 + 166)) 729 # not where the first press was, which would make a double click, which is no click
attend_boite "no question on the second quit"
xdotool key Return
attend_fin "the program did not end on Oui"

# A fresh start ends at once on End.
demarre
xdotool key End
attend_fin "the program did not end on End"

# Tooltips: pointing at the fourth bottle shows its name, drawn in the window. A click into the
# screen leaves the keys with it.
demarre
clic $((749 + 140)) 574; attend_ecran consommation
xdotool mousemove 505 298
place=$(attend bulle)
[ -n "$place" ] || echec "no tooltip over the consumption screen"
attend_peinture_apres bulle
photo
read -r bx by bl bh <<<"$place"
# Read without the tooltip's border, enlarged on a white margin: one line of text.
convert "$ecran_image" -crop "${bl}x${bh}+${bx}+${by}" +repage -shave 2x2 -scale 400% -bordercolor white -border 30 \
  "$travail/bulle.png"
texte=$(tesseract "$travail/bulle.png" - -l fra --psm 7 2>/dev/null | tr -d '\n ')
[ "$texte" = cocktail ] || echec "the tooltip reads '$texte' instead of cocktail"
clic 225 298 # bottle 1
xdotool key Next
attend_ecran courbe
xdotool key Prior
attend_ecran consommation

# Consumer 2 drinks four aperitifs; on the curve screen his red light and his risk show. Choosing
# consumer 1, who has no entry, leaves neither.
clic $((749 + 183)) 245 # consumer 2
clic 318 298            # the aperitif
for x in 72 90 108 126; do clic "$x" 702; done # OK, never twice at one place: no double click
clic $((749 + 140)) 628; attend_ecran courbe
feu_et_risque() { [ "$(pixel 700 61)" = ff0000 ] && [ "$(pixels_de 348x25+235+700 c0cc0c)" -gt 50 ]; }
attend_photo feu_et_risque || echec "no red light ($(pixel 700 61)) or no risk text for consumer 2"
clic $((749 + 93)) 244 # consumer 1
ni_feu_ni_risque() { [ "$(pixel 700 61)" != ff0000 ] && [ "$(pixels_de 348x25+235+700 c0cc0c)" -lt 5 ]; }
attend_photo ni_feu_ni_risque || echec "consumer 1, without entries, shows the red light ($(pixel 700 61)) or a risk text"

# A question stands centred over the screen. Withdrawn from outside (an X client unmapping the
# window), the window comes back at once with the question still waiting, and End ends the
# program while it waits.
clic $((749 + 138)) 388 # copy 1 onto 2
attend_boite "no question on copy"
read -r qx qy ql qh <<<"$(boite)"
cx=$((qx + ql / 2)); cy=$((qy + qh / 2))
[ $((cx > 354 && cx < 395 && cy > 364 && cy < 405)) = 1 ] || echec "the question stands at $cx,$cy, not over the screen"
xdotool windowunmap "$(fenetre_kova)"
revenue() { [ -n "$(fenetre_kova)" ] && [ "$(xprop -id "$(fenetre_kova)" WM_STATE 2>/dev/null | grep -c Normal)" = 1 ] && echo oui; return 0; }
[ -n "$(attend revenue)" ] || echec "the withdrawn window did not come back"
[ -n "$(boite)" ] || echec "the question went with the window"
question_dessinee() { [ "$(pixel $((qx + 1)) $((qy + qh / 2)))" = 003366 ]; }
attend_photo question_dessinee || echec "the question is not drawn after the window came back"
xdotool key End
attend_fin "End did not end the program while a question waited"

# A request to close the window (the window manager's close, Alt+F4) is the quit button: its
# question, Non keeps everything. With noQuit=yes it does nothing at all; the key pressed after it
# shows it was handled, in order.
demarre
wmctrl -c KOVA
attend_boite "no question on a close request"
xdotool key Escape
attend_sans_boite "the question is still shown after Non"
en_vie || echec "the program ended on a close request answered Non"
xdotool key End
attend_fin "End did not end the program"
printf '[kova]\nnoQuit=yes\n' >"$travail/kova.ini"
demarre
wmctrl -c KOVA
xdotool key Next
attend_ecran consommateur
en_vie && [ -z "$(boite)" ] && [ "$(fenetres)" -eq 1 ] || echec "a close request with noQuit=yes did something"

# A presentation remote: a held Page Down walks one screen, not through them all; Page Down walks
# to the curve screen and no further, Page Up walks back.
xdotool key End
attend_fin "End did not end the program"
rm -f "$travail/kova.ini"
demarre
xdotool keydown Next sleep 1.5 keyup Next
xdotool key Home # handled after every repeat of the held key
xdotool key Next
attend_ecran consommation
[ "$(grep -ac '^temoin: ecran ' "$travail/kova.log")" -eq 3 ] || echec "a held Page Down walked: $(grep -a '^temoin: ecran ' "$travail/kova.log" | tr '\n' ' ')"
for ecran in courbe courbe; do
  xdotool key Next
  attend_ecran "$ecran"
done
xdotool key Prior
attend_ecran consommation

# The print button shows on the curve screen however it is reached, and nowhere else; the report
# goes as a PDF file into the folder kova.ini names, with real text, and a box says where.
xdotool key End
attend_fin "End did not end the program"
mkdir "$travail/rapports"
printf '[kova]\nnoPrint=no\n[kova impression]\npdf=rapports\n' >"$travail/kova.ini"
demarre
imprimante() { pixels_de 49x49+$((749 + 186))+450 c0c000; }
avec_imprimante() { [ "$(imprimante)" -gt 50 ]; }
sans_imprimante() { [ "$(imprimante)" -lt 5 ]; }
clic $((749 + 140)) 574; attend_ecran consommation
clic 102 702 # a glass of wine
xdotool key Next; attend_ecran courbe # by the remote
attend_photo avec_imprimante || echec "no print button on the curve screen reached by Page Down"
xdotool key Prior; attend_ecran consommation
attend_photo sans_imprimante || echec "the print button stays on the consumption screen"
clic $((749 + 140)) 628; attend_ecran courbe # by the panel
attend_photo avec_imprimante || echec "no print button on the curve screen reached by the panel"
clic $((749 + 210)) 474 # the printer
attend_boite "no question before printing"
xdotool key Return
rapport=$(attend find "$travail/rapports" -name 'KOVA *consommateur 1.pdf')
[ -n "$rapport" ] || echec "no PDF report in the folder kova.ini names"
pdftotext "$rapport" - | grep -q '^consommations$' || echec "the PDF report has no text"
attend_boite "no box says where the report went"
xdotool key Return
xdotool key End
attend_fin "End did not end the program after printing"
rm -f "$travail/kova.ini"

# The evening replayed: four aperitifs from 12:00, then F5 from the consumption screen shows the
# curve screen and runs its cursor, in 20 s, the time readout changing between any two looks; Esc
# pauses it long before its end, the readout staying as it is and the curve drawn up to the cursor
# only; Esc again shows the whole evening, and over the curve the times the level is back under the
# limit and at zero.
demarre
clic $((749 + 140)) 574; attend_ecran consommation
clic 318 298 # the aperitif
for x in 72 90 108 126; do clic "$x" 702; done # OK, never twice at one place: no double click
xdotool key F5
attend_ecran courbe
# The time readout of the curve area, as a hash of its pixels.
lecture() { photo; convert "$ecran_image" -crop 115x29+440+228 +repage -format '%#' info:; }
changee() { [ "$(lecture)" != "$1" ] && echo oui; return 0; }
avant=$(lecture)
for _ in 1 2 3; do
  [ -n "$(attend changee "$avant")" ] || echec "F5 does not move the time readout"
  avant=$(lecture)
done
xdotool key Escape
# Stopped, two looks in a row agree within a few looks (running, the time changes between any two),
# and so do the next ones.
arretee=
precedente=$(lecture)
for _ in 1 2 3 4; do
  courante=$(lecture)
  if [ "$courante" = "$precedente" ]; then arretee=$courante; break; fi
  precedente=$courante
done
[ -n "$arretee" ] || echec "the time readout still moves after Esc"
for _ in 1 2 3 4 5; do
  [ "$(lecture)" = "$arretee" ] || echec "the time readout moved on after Esc"
done
# The right half of the curve area, under the readouts: the curve's colour there once shown whole.
moitie_droite=270x350+395+265
[ "$(pixels_de $moitie_droite cccc00)" -eq 0 ] || echec "paused early, the curve is drawn past the middle"
xdotool key Escape
entiere() { [ "$(pixels_de $moitie_droite cccc00)" -gt 0 ]; }
attend_photo entiere || echec "Esc on the paused evening does not show the whole curve"
# Read off the screen: yellow on blue made dark on white, enlarged on a white margin.
lit() {
  convert "$ecran_image" -crop "$1" +repage -colorspace gray -negate -scale 400% -bordercolor white -border 30 \
    "$travail/heure.png"
  tesseract "$travail/heure.png" - -l fra --psm 7 2>/dev/null | sed 's/ *$//' | grep -v '^$' || true
}
[ "$(lit 300x24+41+166)" = "Sous la limite à 18:35" ] || echec "the limit's time reads '$(lit 300x24+41+166)'"
[ "$(lit 300x24+41+194)" = "Alcoolémie nulle à 21:55" ] || echec "the zero's time reads '$(lit 300x24+41+194)'"
xdotool key End
attend_fin "End did not end the program after the replay"

# With a task bar: the program is one entry of it, and minimised it goes whole and comes back whole.
ouvre_barre_des_taches
demarre
[ "$(gerees | wc -l)" -eq 1 ] || echec "the window manager lists $(gerees | wc -l) windows of the program"
clic $((749 + 140)) 574; attend_ecran consommation
xdotool windowminimize "$(fenetre_kova)"
cache() { [ "$(fenetres)" -eq 0 ] && echo oui; return 0; }
[ -n "$(attend cache)" ] || echec "minimised, the program still shows $(fenetres) windows"
xdotool windowactivate "$(gerees)"
[ -n "$(attend fenetre_kova)" ] || echec "the program did not come back from the task bar"
revenu() { [ "$(pixel 46 690)" = ffffff ]; }
attend_photo revenu || echec "the consumption screen did not come back ($(pixel 46 690))"
xdotool key End
attend_fin "End did not end the program after it came back"

echo "1 passed, 0 failed"
