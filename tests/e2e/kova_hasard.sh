#!/usr/bin/env bash
# A seeded random-input run of the real program on a 1024 x 768 X display with a window manager,
# the way a presenter's random clicking reaches it: clicks, double clicks, held presses, short
# drags, hovers, keys, and window-manager actions on the program's window (minimised and restored,
# withdrawn from outside). After every batch of inputs the program must be alive, with its one
# window shown and no other; at the end the End key must still end it. What it shows (the screen, a
# question box) is read from what it tells with KOVA_TEMOIN.
#
#   kova_hasard.sh KOVAb SEED SECONDS    inputs drawn from RANDOM=SEED for about SECONDS seconds
#   kova_hasard.sh KOVAb --rejoue LOG    the inputs of a log written by an earlier run, in order
#
# HASARD_GARDE=DIR keeps the log of inputs, the program's output and a screenshot there on a
# failure; HASARD_GESTIONNAIRE=0 leaves out the window-manager actions; HASARD_INI=FILE starts the
# program with that kova.ini. A program built with the sanitizers fails the run with the first
# report it writes, whether or not it goes on.
set -uo pipefail

kova=$(realpath "$1")
if [ "${2:-}" = --rejoue ]; then
  a_rejouer=$(realpath "$3")
  graine=rejoue
  quoi="replay of $a_rejouer"
  duree=0
else
  a_rejouer=
  graine=$2
  duree=$3
  quoi="seed $graine"
fi
gestionnaire=${HASARD_GESTIONNAIRE:-1}
garde=${HASARD_GARDE:-}
taille_lot=30 # inputs between two checks
rappel=40     # inputs printed on a failure

source "$(dirname "$0")/x11.sh"
mkdir -p "$travail/kova"
[ -n "${HASARD_INI:-}" ] && cp "$HASARD_INI" "$travail/kova/kova.ini"
journal=$travail/journal
: >"$journal"
kova_pid=

lot=0
entree=0
# What AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer write first in a report.
motif_sanitizer='ERROR: (Address|Leak)Sanitizer|runtime error:|WARNING: AddressSanitizer'
rapport_sanitizer() { grep -aqE "$motif_sanitizer" "$travail/kova.log" 2>/dev/null; }
echec() {
  echo "FAIL ($quoi, batch $lot, input $entree): $*"
  echo "--- the last inputs (one per line, as the log replays them) ---"
  tail -n "$rappel" "$journal"
  if rapport_sanitizer; then
    echo "--- the sanitizer's report ---"
    grep -aE -A 60 "$motif_sanitizer" "$travail/kova.log" | head -n 80
  elif [ -s "$travail/kova.log" ]; then
    echo "--- the program's output ---"
    tail -n 30 "$travail/kova.log"
  fi
  if [ -n "$garde" ]; then
    mkdir -p "$garde"
    local nom="$garde/hasard-$graine"
    cp "$journal" "$nom.log"
    cp "$travail/kova.log" "$nom.sortie" 2>/dev/null
    command -v import >/dev/null && import -window root "$nom.png" 2>/dev/null
    echo "--- kept: $nom.log (replay: $(realpath "$0") $kova --rejoue $nom.log), $nom.sortie, $nom.png ---"
  fi
  exit 1
}
# A run stopped by a signal says so, rather than ending without a word.
trap 'echo "FAIL ($quoi, batch $lot, input $entree): the run was stopped from outside"; exit 1' TERM INT HUP

ouvre_affichage 1024x768

# The panel's quit button (panel place 17, 706, 238 x 47) is left out, where the panel stands
# now as well as where it started; the End key is never drawn.
quitte=(766 706 1004 752)
quitte_ici=(766 706 1004 752)
# Follows the panel's quit button where a drag of the panel took the window (kova.ini may allow that).
suit_panneau() {
  if [ -n "$fenetre" ] && lit_place "$fenetre"; then
    quitte_ici=($((gx + 749 + 17)) $((gy + 706)) $((gx + 749 + 254)) $((gy + 752)))
  fi
}
hors_quitte() {
  ! { [ "$1" -ge "${quitte[0]}" ] && [ "$1" -le "${quitte[2]}" ] && [ "$2" -ge "${quitte[1]}" ] && [ "$2" -le "${quitte[3]}" ]; } &&
    ! { [ "$1" -ge "${quitte_ici[0]}" ] && [ "$1" -le "${quitte_ici[2]}" ] && [ "$2" -ge "${quitte_ici[1]}" ] &&
      [ "$2" -le "${quitte_ici[3]}" ]; }
}

# --- What the program shows -------------------------------------------------------------------

# Reads what the program shows into ecran (the screen shown), fenetre (its window's id, when shown),
# boite ("X Y W H" of the question box shown, or nothing) and visibles (how many of its windows are
# viewable).
etat() {
  fenetre=$(fenetre_kova)
  visibles=$(fenetres)
  ecran=$(ecran_courant)
  boite=$(boite)
}

# Sets gx gy gl gh to the place of window $1 on the display, without its frame.
lit_place() {
  local info
  info=$(xwininfo -id "$1" 2>/dev/null) || return 1
  gx=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  gy=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  gl=$(awk '/Width:/ {print $2}' <<<"$info")
  gh=$(awk '/Height:/ {print $2}' <<<"$info")
  [ -n "$gx" ]
}

# --- The inputs ---------------------------------------------------------------------------------

# Controls, on the display: name x y width height. The panel docks at x 749. The lists of a
# screen are found by its window's name (controles_<name>, pas_<name>).
# shellcheck disable=SC2034
{
  controles_panneau=(
    "consommateur1 815 217 54 54" "consommateur2 905 218 55 54"
    "efface1 816 284 54 53" "efface2 907 282 50 55" "copie 791 360 193 56" "impression 935 450 49 49"
    "menu_consommateur 786 504 204 45" "menu_consommation 790 552 198 45" "menu_courbe 790 605 198 47"
    "menu_infos 791 659 199 44"
  )
  controles_consommateur=(
    "femme 190 274 56 56" "homme 274 274 56 56"
    "age_moins 190 363 56 56" "age_plus 274 364 56 56" "poids_moins 190 455 56 56" "poids_plus 273 455 56 56"
    "taille_moins 190 547 56 56" "taille_plus 273 547 56 56"
  )
  pas_consommateur=("${controles_consommateur[@]:2}")
  controles_consommation=(
    "heure_moins 210 186 34 34" "heure_plus 268 186 34 34"
    "bouteille1 113 257 36 82" "bouteille2 207 257 36 82" "bouteille3 300 257 36 82"
    "bouteille4 393 257 36 82" "bouteille5 487 257 36 82" "bouteille6 580 257 36 82"
    "titrage_moins1 100 358 15 20" "titrage_plus1 149 358 15 20" "titrage_moins2 193 358 15 20"
    "titrage_plus2 242 358 15 20" "titrage_moins3 287 358 15 20" "titrage_plus3 335 358 15 20"
    "titrage_moins4 380 358 15 20" "titrage_plus4 429 358 15 20" "titrage_moins5 473 358 15 20"
    "titrage_plus5 522 358 15 20" "titrage_moins6 567 358 15 20" "titrage_plus6 615 358 15 20"
    "repas 210 427 34 34" "sandwich 268 427 34 34" "apercu 392 405 191 118"
    "verre 42 537 120 100" "verre_moins 64 645 34 34" "verre_plus 108 645 34 34" "verre_ok 64 685 77 34"
    "gomme 528 684 50 42"
  )
  for i in $(seq 0 24); do controles_consommation+=("mini$((i + 1)) $((220 + 40 * (i % 9))) $((540 + 56 * (i / 9))) 34 34"); done
  # OK, the meal and the sandwich drawn more often, so that entries pile up in the strip and the
  # curve has something to draw between the erasures.
  controles_consommation+=("verre_ok 64 685 77 34" "verre_ok 64 685 77 34" "verre_ok 64 685 77 34"
    "verre_ok 64 685 77 34" "repas 210 427 34 34" "repas 210 427 34 34" "sandwich 268 427 34 34")
  pas_consommation=("${controles_consommation[@]:0:2}" "${controles_consommation[@]:8:12}" "${controles_consommation[@]:24:2}")
  controles_courbe=("courbe 93 225 573 395" "deux_courbes 257 72 57 56" "bande 41 621 625 65")
  pas_courbe=()
  controles_Accueil=()
  pas_Accueil=()
}
touches=({a..z} {0..9} Left Right Up Down Prior Next Home Tab space Return Escape Delete BackSpace Insert F1 F5)

# Draws in the main shell only (a subshell would not move RANDOM on): tirage is a number in [$1, $2].
tire() { tirage=$(($1 + RANDOM % ($2 - $1 + 1))); }
# Sets px py to a point of the place "name x y width height".
point_dans() {
  local -a c
  read -ra c <<<"$1"
  cible=${c[0]}
  tire 0 $((c[3] - 1)); px=$((c[1] + tirage))
  tire 0 $((c[4] - 1)); py=$((c[2] + tirage))
}
# Sets px py to a point anywhere on the display.
point_partout() { tire 0 1023; px=$tirage; tire 0 767; py=$tirage; cible=anywhere; }
# Sets px py to a point of a control: of the panel or of the screen shown.
point_controle() {
  local -n ecran_controles="controles_${ecran:-Accueil}"
  tire 0 99
  if [ ${#ecran_controles[@]} -eq 0 ] || [ "$tirage" -lt 35 ]; then
    tire 0 $((${#controles_panneau[@]} - 1)); point_dans "${controles_panneau[tirage]}"
  else
    tire 0 $((${#ecran_controles[@]} - 1)); point_dans "${ecran_controles[tirage]}"
  fi
}
# Sets px py to a point of a step button of the screen shown (which repeat while held), or of a control.
point_pas() {
  local -n ecran_pas="pas_${ecran:-Accueil}"
  if [ ${#ecran_pas[@]} -gt 0 ]; then
    tire 0 $((${#ecran_pas[@]} - 1)); point_dans "${ecran_pas[tirage]}"
  else
    point_controle
  fi
}
# Sets px py to a point of the question box itself: mostly on its Oui or Non button, which stand at
# its bottom right; Non more often, so that what was entered is not always erased.
point_boite() {
  local gx gy gl gh
  read -r gx gy gl gh <<<"$boite"
  tire 0 99
  if [ "$tirage" -lt 80 ]; then
    local reponse=$tirage
    tire 12 39; py=$((gy + gh - tirage))
    tire 12 91
    if [ "$reponse" -lt 55 ]; then px=$((gx + gl - tirage)) cible="the question's Non"; else px=$((gx + gl - 86 - tirage)) cible="the question's Oui"; fi
  else
    tire 0 $((gl - 1)); px=$((gx + tirage))
    tire 0 $((gh - 1)); py=$((gy + tirage))
    cible="the question"
  fi
}
# Sets bx by to the point $1 $2 brought onto the display.
borne() {
  bx=$(($1 < 0 ? 0 : $1 > 1023 ? 1023 : $1))
  by=$(($2 < 0 ? 0 : $2 > 767 ? 767 : $2))
}
bouton() { tire 0 99; if [ "$tirage" -lt 85 ]; then bouton_tire=1; elif [ "$tirage" -lt 95 ]; then bouton_tire=3; else bouton_tire=2; fi; }

# Sets ligne to the next input, drawn from the state just read, and cible to what it aims at.
genere() {
  cible=
  for _ in 1 2 3 4 5 6 7 8; do
    tire 0 99
    local r=$tirage
    if [ -z "$fenetre" ] && [ "$gestionnaire" = 1 ] && [ "$r" -lt 50 ]; then
      ligne="restaure" cible="the program's window, from the window manager's list"
    elif [ -n "$fenetre" ] && [ "$gestionnaire" = 1 ] && [ "$r" -lt 2 ]; then
      tire 0 99
      if [ "$tirage" -lt 70 ]; then ligne="minimise" cible=; else ligne="retire" cible=; fi
    elif [ -n "$boite" ] && [ "$r" -lt 20 ]; then
      point_boite; ligne="clic $px $py 1"
    elif [ "$r" -lt 32 ]; then
      point_controle; bouton; ligne="clic $px $py $bouton_tire"
    elif [ "$r" -lt 40 ]; then
      point_controle; ligne="double $px $py"
    elif [ "$r" -lt 52 ]; then
      tire 0 99
      if [ "$tirage" -lt 80 ]; then point_pas; else point_controle; fi
      local x=$px y=$py
      tire 100 1500; ligne="appui $x $y 1 $tirage"
    elif [ "$r" -lt 62 ]; then
      point_partout
      bouton; ligne="clic $px $py $bouton_tire"
    elif [ "$r" -lt 68 ]; then
      tire 0 99
      if [ "$tirage" -lt 60 ]; then point_controle; else point_partout; fi
      local x=$px y=$py dx
      tire -80 80; dx=$tirage; tire -80 80
      borne $((x + dx)) $((y + tirage)); ligne="glisse $x $y $bx $by 1"
    elif [ "$r" -lt 76 ]; then
      tire 0 99
      if [ "$ecran" = courbe ] && [ "$tirage" -lt 50 ]; then
        tire 93 665; local x1=$tirage; tire 93 665; local x2=$tirage; tire 225 619
        cible=courbe
        ligne="balaie $x1 $tirage $x2"
      else
        if [ "$tirage" -lt 75 ]; then point_controle; else point_partout; fi
        local x=$px y=$py
        tire 300 1500; ligne="survol $x $y $tirage"
      fi
    else
      tire 0 $((${#touches[@]} - 1)); ligne="touche ${touches[tirage]}"; cible=
    fi
    # No press on the quit button, wherever the input starts or ends.
    local -a mots
    read -ra mots <<<"$ligne"
    case ${mots[0]} in
    clic | double | appui) hors_quitte "${mots[1]}" "${mots[2]}" && return ;;
    glisse) hors_quitte "${mots[1]}" "${mots[2]}" && hors_quitte "${mots[3]}" "${mots[4]}" && return ;;
    *) return ;;
    esac
  done
  ligne="touche Escape" cible=
}

# Runs one input of the log's language.
execute() {
  local -a m
  read -ra m <<<"$1"
  case ${m[0]} in
  clic) xdotool mousemove "${m[1]}" "${m[2]}" click "${m[3]}" ;;
  double) xdotool mousemove "${m[1]}" "${m[2]}" click --repeat 2 --delay 60 1 ;;
  appui)
    xdotool mousemove "${m[1]}" "${m[2]}" mousedown "${m[3]}" sleep "$(printf '%d.%03d' $((m[4] / 1000)) $((m[4] % 1000)))" \
      mouseup "${m[3]}"
    ;;
  glisse)
    local x1=${m[1]} y1=${m[2]} x2=${m[3]} y2=${m[4]} pas=() k
    for k in 1 2 3 4 5; do pas+=(mousemove $((x1 + (x2 - x1) * k / 5)) $((y1 + (y2 - y1) * k / 5)) sleep 0.03); done
    xdotool mousemove "$x1" "$y1" mousedown "${m[5]}" sleep 0.05 "${pas[@]}" mouseup "${m[5]}"
    ;;
  balaie)
    local x1=${m[1]} y=${m[2]} x2=${m[3]} pas=() k
    for k in $(seq 0 10); do pas+=(mousemove $((x1 + (x2 - x1) * k / 10)) "$y" sleep 0.03); done
    xdotool "${pas[@]}"
    ;;
  survol) xdotool mousemove "${m[1]}" "${m[2]}" sleep "$(printf '%d.%03d' $((m[3] / 1000)) $((m[3] % 1000)))" ;;
  touche) xdotool key "${m[1]}" ;;
  minimise) [ -n "$fenetre" ] && xdotool windowminimize "$fenetre" ;;
  retire) [ -n "$fenetre" ] && xdotool windowunmap "$fenetre" ;;
  restaure) w=$(gerees | head -n 1) && [ -n "$w" ] && xdotool windowactivate "$w" ;;
  esac >/dev/null 2>&1
  sleep 0.05
}

# --- The checks ---------------------------------------------------------------------------------

# Sets raison to how the program ended (in this shell: only it can wait for its child).
fin_du_programme() {
  wait "$kova_pid"
  local code=$?
  if [ "$code" -gt 128 ]; then
    raison="the program ended by signal $((code - 128)) ($(kill -l $((code - 128)) 2>/dev/null))"
  else
    raison="the program ended with status $code"
  fi
}

cache=0
# After a batch: alive, its window shown (three checks in a row at the most without it), and no
# window of it but that one.
verifie_lot() {
  en_vie || { fin_du_programme; echec "$raison during the batch"; }
  ! rapport_sanitizer || echec "a sanitizer's report during the batch"
  etat
  if [ -z "$fenetre" ]; then cache=$((cache + 1)); else cache=0; fi
  [ "$cache" -lt 3 ] || echec "locked: the program's window hidden for $cache checks in a row"
  [ "$visibles" -le 1 ] || echec "the program shows $visibles windows"
  suit_panneau
}

# At the end: the questions answered Non, the focus given to the panel, and End ends the program.
fenetre_revenue() { etat; [ -n "$fenetre" ]; }
autre_boite() { [ "$(boite)" != "$boite" ]; }
accueil_montre() { etat; [ "$ecran" = Accueil ] && [ -n "$fenetre" ]; }
verifie_fin() {
  en_vie || { fin_du_programme; echec "$raison before the end"; }
  entree="$entree, at the end"
  local k
  for k in 1 2 3 4 5; do
    etat
    if [ -z "$fenetre" ]; then
      w=$(gerees | head -n 1)
      [ -n "$w" ] && xdotool windowactivate "$w"
      attend_que fenetre_revenue || true
    fi
    [ -n "$boite" ] || break
    xdotool windowactivate "$fenetre" sleep 0.2 key Escape >/dev/null 2>&1
    echo "touche Escape # the end: a question answered Non" >>"$journal"
    # Until that question goes (or another comes in its place).
    attend_que autre_boite || true
  done
  etat
  [ -z "$boite" ] || echec "locked: a question box does not go on Escape"
  [ -n "$fenetre" ] || echec "locked: the program's window is hidden at the end"
  lit_place "$fenetre" || echec "the window went away at the end"
  # An empty part of the panel's background, between the copy button and the menu.
  xdotool mousemove $((gx + 749 + 131)) $((gy + 465)) click 1 sleep 0.3 key End >/dev/null 2>&1
  echo "clic $((gx + 749 + 131)) $((gy + 465)) 1 # the end" >>"$journal"
  echo "touche End # the end" >>"$journal"
  attend_que fini || echec "locked: the End key does not end the program"
  fin_du_programme
  ! rapport_sanitizer || echec "a sanitizer's report on End ($raison)"
  [ "$raison" = "the program ended with status 0" ] || echec "$raison on End"
}

# --- The run ------------------------------------------------------------------------------------

lance "$travail/kova"
delai=10 attend_que accueil_montre || echec "the program did not show its window and home screen"
attend_peinture_apres "ecran Accueil"

if [ -n "$a_rejouer" ]; then
  echo "replaying $a_rejouer"
  while IFS= read -r ligne || [ -n "$ligne" ]; do
    ligne=${ligne%%#*}
    read -ra mots <<<"$ligne"
    [ ${#mots[@]} -gt 0 ] || continue
    [ "${mots[0]}" = touche ] && [ "${mots[1]:-}" = End ] && continue
    entree=$((entree + 1))
    etat
    echo "$ligne # batch $((lot + 1)), input $entree" >>"$journal"
    execute "$ligne"
    [[ $ligne != glisse* ]] || suit_panneau
    if [ $((entree % taille_lot)) -eq 0 ]; then
      lot=$((lot + 1))
      verifie_lot
    fi
  done <"$a_rejouer"
  if [ $((entree % taille_lot)) -ne 0 ]; then
    lot=$((lot + 1))
    verifie_lot
  fi
else
  echo "seed $graine, $duree s of input"
  RANDOM=$graine
  debut=$SECONDS
  while [ $((SECONDS - debut)) -lt "$duree" ]; do
    lot=$((lot + 1))
    for _ in $(seq "$taille_lot"); do
      entree=$((entree + 1))
      etat
      genere
      cachee=
      [ -n "$fenetre" ] || cachee=", window hidden"
      echo "$ligne # batch $lot, input $entree: ${cible:+$cible, }${ecran:-no screen}$cachee${boite:+, a question shown}" >>"$journal"
      execute "$ligne"
      [[ $ligne != glisse* ]] || suit_panneau
    done
    verifie_lot
  done
fi
nb_entrees=$entree
verifie_fin
echo "$quoi: $nb_entrees inputs, $lot checks, the program alive and shown throughout, and ended by End"
echo "1 passed, 0 failed"
