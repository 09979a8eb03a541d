#!/usr/bin/env bash
# The real program's command line with no display at all: each answer, its stream and its status,
# under its own name and under the name of a link to it.
#   commande.sh <KOVAb> <the project's version>
set -uo pipefail
kova=$1
version=$2
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
ln -s "$kova" "$travail/kova"

echecs=0
# verifie NAME ARGUMENTS STATUS FIRST-LINE-OF-STDOUT FIRST-LINE-OF-STDERR
verifie() {
  local programme=$1 arguments=$2 attendu=$3 sortie=$4 erreur=$5 code
  # shellcheck disable=SC2086 # the arguments are split on purpose
  timeout 10 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$programme" $arguments \
    >"$travail/sortie" 2>"$travail/erreur"
  code=$?
  local lu_sortie lu_erreur
  lu_sortie=$(head -n 1 "$travail/sortie")
  lu_erreur=$(head -n 1 "$travail/erreur")
  if [ "$code" != "$attendu" ] || [ "$lu_sortie" != "$sortie" ] || [ "$lu_erreur" != "$erreur" ]; then
    echo "FAIL: $(basename "$programme") $arguments: status $code, stdout '$lu_sortie', stderr '$lu_erreur'"
    echo "      expected status $attendu, stdout '$sortie', stderr '$erreur'"
    echecs=$((echecs + 1))
  fi
}

verifie "$kova" --version 0 "KOVA $version" ""
verifie "$kova" -v 0 "KOVA $version" ""
verifie "$kova" --help 0 "Utilisation : KOVAb [OPTION] [SOIRÉE.kova]" ""
verifie "$travail/kova" --help 0 "Utilisation : kova [OPTION] [SOIRÉE.kova]" ""
verifie "$kova" --plein-ecran 2 "" "KOVAb : option inconnue « --plein-ecran »"
verifie "$travail/kova" "a.kova b.kova" 2 "" "kova : argument inattendu « b.kova » : KOVA n'ouvre qu'une soirée à la fois"
verifie "$kova" "--version --bavard" 2 "" "KOVAb : option inconnue « --bavard »"

[ $echecs -eq 0 ] || exit 1
echo "7 passed, 0 failed"
