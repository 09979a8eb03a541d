#!/usr/bin/env bash
# The Debian package as a user gets it, without installing anything: made by CPack from this build
# into a temporary folder, unpacked there with dpkg-deb; its fields, its layout, its menu entry, the
# evening file's MIME type, the prepared evenings, its metadata and Debian's rules (lintian, when
# present) checked; then the unpacked program started
# under Xvfb and openbox from an unrelated folder, with a home of its own: it finds its engine in
# its private folder, draws a drink's curve, and ends on End, its window icon shown and Qt's SVG
# plugins never loaded (Debian 13 and later ship them apart). The package's Version, the changelog's
# last entry, the metadata's last release, the manual page's header, --version and the panel's
# label all carry the project's version.
#   kova_paquet.sh <build folder> <the project's version>
set -euo pipefail
construction=$1
version=$2
id=io.github.kovaprevention.kova

kova=
source "$(dirname "$0")/../e2e/x11.sh"
export TMPDIR=$travail

# The package.
if ! cpack --config "$construction/CPackConfig.cmake" -B "$travail/deb" >"$travail/cpack.log" 2>&1; then
  cat "$travail/cpack.log"
  echec "CPack made no package"
fi
paquets=("$travail"/deb/*.deb)
[ ${#paquets[@]} -eq 1 ] && [ -f "${paquets[0]}" ] || echec "CPack made no single package"
deb=${paquets[0]}
champ() { dpkg-deb -f "$deb" "$1"; }
[ "$(champ Package)" = kova ] || echec "package named '$(champ Package)'"
[ "$(champ Version)" = "$version" ] || echec "package version '$(champ Version)', project $version"
# Read from the binaries by dpkg-shlibdeps, and what no binary names.
depends=$(champ Depends)
for p in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6printsupport6 qt6-translations-l10n fonts-open-sans; do
  grep -qE "(^|, )$p( |,|$)" <<<"$depends" || echec "Depends lacks $p: $depends"
done
# Qt's SVG plugins: their own package from 6.7 on, within libqt6svg6 before.
grep -qF ', qt6-svg-plugins | libqt6svg6 (<< 6.7~),' <<<", $depends," ||
  echec "Depends lacks Qt's SVG plugins: $depends"
# Recommended, so that apt installs it along: Qt's Wayland plugin, for a Wayland desktop.
grep -qE "(^|, )qt6-wayland( |,|$)" <<<"$(champ Recommends)" || echec "Recommends lacks qt6-wayland: '$(champ Recommends)'"
# What apt show says: every language the program speaks, and no display size as the only one.
description=$(champ Description)
for langue in French English German Dutch Italian; do
  grep -q "$langue" <<<"$description" || echec "the package's description does not name $langue: $description"
done
! grep -qiE 'French only|drawn for a' <<<"$description" || echec "the package's description: $description"
# Each dependency met by a package this machine has installed (Debian 12 when it is one): the
# package installs here as it is.
installe() { # "name" or "name (op version)"
  local contrainte='' etat v
  [[ $1 != *"("* ]] || contrainte=$(sed 's/.*(\(.*\))/\1/' <<<"$1")
  while read -r etat v; do
    # shellcheck disable=SC2086 # the operator and the version, two words
    [ "$etat" = installed ] && { [ -z "$contrainte" ] || dpkg --compare-versions "$v" $contrainte; } && return 0
  done < <(dpkg-query -W -f='${db:Status-Status} ${Version}\n' "${1%% *}" 2>/dev/null)
  return 1
}
while IFS= read -r groupe; do
  met=
  while IFS= read -r choix; do installe "$choix" && met=oui && break; done < <(sed 's/ | /\n/g' <<<"$groupe")
  [ -n "$met" ] || echec "no installed package meets the dependency '$groupe'"
done < <(sed 's/, /\n/g' <<<"$depends")

# The layout: the engine only in the program's private folder, nothing on the loader's path.
racine=$travail/racine
dpkg-deb -x "$deb" "$racine"
prive=$racine/usr/lib/kova
[ -x "$prive/bin/KOVAb" ] || echec "no program in /usr/lib/kova/bin"
[ "$(find "$racine" -name 'libcalcul.so*' -printf '%P\n')" = usr/lib/kova/lib/libcalcul.so ] ||
  echec "the engine is at '$(find "$racine" -name 'libcalcul.so*' -printf '%P ')', not only in /usr/lib/kova/lib"
ailleurs=$(find "$racine/lib" "$racine/usr/lib" -maxdepth 2 -name '*.so*' -not -path "$prive/*" 2>/dev/null || true)
[ -z "$ailleurs" ] || echec "libraries on the loader's path: $ailleurs"
[ "$(readlink "$racine/usr/bin/kova")" = ../lib/kova/bin/KOVAb ] || echec "/usr/bin/kova is not a link to the program"
for binaire in "$prive/bin/KOVAb" "$prive/lib/libcalcul.so"; do
  ! readelf -d "$binaire" | grep -qE 'RPATH|RUNPATH' || echec "$binaire carries a run path"
  file -b "$binaire" | grep -q ', stripped' || echec "$binaire is not stripped"
done
for doc in copyright changelog.gz README.md; do
  [ -f "$racine/usr/share/doc/kova/$doc" ] || echec "no /usr/share/doc/kova/$doc"
done
[ -f "$racine/usr/share/man/man1/kova.1.gz" ] || echec "no manual page for kova"
man_version=$(zcat "$racine/usr/share/man/man1/kova.1.gz" | sed -n 's/^\.TH KOVA 1 [^ ]* "KOVA \([^"]*\)".*/\1/p')
[ "$man_version" = "$version" ] || echec "the manual page's header says version '$man_version', not $version"
# Installed-Size as dpkg counts it: each file rounded up to a KiB, each folder and link 1 KiB.
kio_fichiers=$(find "$racine" -type f -printf '%s\n' | awk '{k += int(($1 + 1023) / 1024)} END {print k + 0}')
entrees=$(find "$racine" | wc -l)
taille=$(champ Installed-Size)
[ "$taille" -ge "$kio_fichiers" ] && [ "$taille" -le $((kio_fichiers + entrees)) ] ||
  echec "Installed-Size is $taille KiB for files of $kio_fichiers KiB in $entrees files, folders and links"
zcat "$racine/usr/share/doc/kova/changelog.gz" | head -n 1 | grep -q "^kova ($version) " ||
  echec "the changelog's last entry is not $version"

# The menu entry: valid, starting a command of the package with the file it is given, with an icon
# of the package.
entree=$racine/usr/share/applications/$id.desktop
[ -f "$entree" ] || echec "no menu entry $id.desktop"
avis=$(desktop-file-validate "$entree" 2>&1) || echec "desktop-file-validate: $avis"
[ -z "$avis" ] || echec "desktop-file-validate: $avis"
cle() { sed -n "s/^$1=//p" "$entree"; }
# Untranslated in English, as the evening file's type and the metadata are, and translated into
# each other language of the program.
for langue in fr de nl it; do
  for texte in GenericName Comment Keywords; do
    [ -n "$(cle "$texte\\[$langue\\]")" ] || echec "the menu entry has no $texte[$langue]"
  done
done
[ "$(cle GenericName)" = "Blood-alcohol demonstrator" ] || echec "the menu entry's GenericName is '$(cle GenericName)'"
commande=$(cle Exec)
[ "${commande#* }" = %f ] || echec "the entry starts '$commande', not the command and one file (%f)"
commande=${commande%% *}
[ -x "$racine/usr/bin/$commande" ] || echec "the entry starts '$commande', which the package lacks"
[ -f "$racine/usr/share/icons/hicolor/scalable/apps/$(cle Icon).svg" ] || echec "no icon $(cle Icon)"

# The evening file's type: well-formed, taken by update-mime-database into a database of its own
# as *.kova, JSON underneath, with the program's icon under the type's name; the type the menu
# entry opens, and the one the metadata names.
types=$racine/usr/share/mime/packages/$id.xml
[ -f "$types" ] || echec "no MIME type file $id.xml"
avis=$(xmllint --noout "$types" 2>&1) || echec "xmllint: $avis"
type=$(xmllint --xpath 'string(//*[local-name()="mime-type"]/@type)' "$types")
[ "$type" = application/x-kova-soiree ] || echec "the MIME type file gives the type '$type'"
base=$travail/mime
mkdir -p "$base/packages"
cp "$types" "$base/packages/"
avis=$(XDG_DATA_DIRS=$base update-mime-database "$base" 2>&1 >/dev/null) || echec "update-mime-database: $avis"
! grep -qiE 'fail|error|warn' <<<"$avis" || echec "update-mime-database: $avis"
grep -qx "50:$type:\*.kova" "$base/globs2" || echec "update-mime-database took no *.kova: $(cat "$base/globs2")"
grep -qx "$type application/json" "$base/subclasses" || echec "$type is not JSON underneath"
for c in "Soirée KOVA" "KOVA evening"; do
  grep -qF ">$c</comment>" "$types" || echec "the type has no comment '$c'"
done
icone=$racine/usr/share/icons/hicolor/scalable/mimetypes/${type/\//-}.svg
[ -f "$icone" ] || echec "no icon ${type/\//-} for the type"
cmp -s "$icone" "$racine/usr/share/icons/hicolor/scalable/apps/$(cle Icon).svg" || echec "the type's icon is not the program's"
[ "$(cle MimeType)" = "$type;" ] || echec "the entry opens '$(cle MimeType)', not $type"

# The prepared evenings, as the repository holds them.
soirees=$racine/usr/share/kova/soirees
for soiree in "$(dirname "$0")"/../../soirees/*.kova; do
  cmp -s "$soiree" "$soirees/$(basename "$soiree")" || echec "no prepared evening $(basename "$soiree") in $soirees"
done
[ "$(find "$soirees" -name '*.kova' | wc -l)" -eq 3 ] || echec "$(find "$soirees" -type f | wc -l) prepared evenings, not 3"

# The metadata: valid, for this version, launched by that entry.
meta=$racine/usr/share/metainfo/$id.metainfo.xml
[ -f "$meta" ] || echec "no metadata $id.metainfo.xml"
avis=$(appstreamcli validate --no-net "$meta" 2>&1) || echec "appstreamcli: $avis"
! grep -qE '^[EW]:' <<<"$avis" || echec "appstreamcli: $avis"
grep -q "<release version=\"$version\"" "$meta" || echec "the metadata's last release is not $version"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$meta" || echec "the metadata launch no $id.desktop"
grep -q "<mediatype>$type</mediatype>" "$meta" || echec "the metadata name no $type"
# The type's name and the metadata's summary, in English untranslated, in each other language too.
for langue in fr de nl it; do
  grep -q "<comment xml:lang=\"$langue\">" "$types" || echec "the type has no comment in $langue"
  grep -q "<summary xml:lang=\"$langue\">" "$meta" || echec "the metadata have no summary in $langue"
done
grep -q "<summary>Blood-alcohol curves" "$meta" || echec "the metadata's summary is not in English"

# Debian's rules: no error.
if command -v lintian >/dev/null; then
  HOME=$travail lintian --fail-on error "$deb" >"$travail/lintian.log" 2>&1 ||
    { cat "$travail/lintian.log"; echec "lintian found errors"; }
  grep -E '^[EW]:' "$travail/lintian.log" || true
fi

# The unpacked program answers without a display, in the package's version.
[ "$(env -u DISPLAY "$racine/usr/bin/kova" --version | head -n 1)" = "KOVA $version" ] ||
  echec "kova --version does not say $version"

# Started from an unrelated folder (x11.sh's own), with a home of its own, and no other way to its engine.
export HOME=$travail/maison XDG_CACHE_HOME=$travail/maison/.cache
unset LD_LIBRARY_PATH QT_PLUGIN_PATH QT_QPA_PLATFORM
mkdir -p "$HOME"
kova=$racine/usr/bin/$commande
ouvre_affichage 1024x768
demarre
[ "$(temoin version)" = "V${version}b" ] || echec "the panel's label is '$(temoin version)', not V${version}b"

# The window icon, from 16 to 256 pixels for the window manager (_NET_WM_ICON: width, height, then
# the ARGB pixels of each picture), mostly opaque, drawn without Qt's SVG plugins.
icones=$({ xprop -len 4194304 -id "$(fenetre_kova)" -notype 32c _NET_WM_ICON || true; } | awk '{
  sub(/^[^=]*= /, ""); n = split($0, v, ", ")
  for (i = 1; i + 1 <= n; i += 2 + w * h) {
    w = v[i]; h = v[i + 1]; opaques = 0
    for (j = i + 2; j < i + 2 + w * h; j++) if (v[j] >= 16777216) opaques++
    printf "%dx%d:%d%% ", w, h, 100 * opaques / (w * h)
  }
}')
for cote in 16 256; do
  [[ " $icones" =~ \ ${cote}x${cote}:([0-9]+)% ]] && [ "${BASH_REMATCH[1]}" -ge 50 ] ||
    echec "the window icon has no opaque $cote x $cote picture: '$icones'"
done
sans_greffon_svg() {
  ! grep -E '/(iconengines|imageformats)/libqsvg' "/proc/$kova_pid/maps" || echec "the program loaded Qt's SVG plugins"
}
sans_greffon_svg
clic 889 574 # La consommation
attend_ecran consommation
clic 102 702 # the glass selector's OK: one drink
clic 889 628 # La courbe, far enough from it not to make a double click
attend_ecran courbe

# The curve, yellow, in the curve area: the engine computed it.
courbe_jaune() { photo; [ "$(pixels_de 574x396+93+225 cccc00)" -gt 300 ] && echo oui; return 0; }
[ -n "$(attend courbe_jaune)" ] || { cat "$travail/kova.log"; echec "no curve drawn: is the engine found?"; }
sans_greffon_svg

xdotool key End
attend_fin "the program did not end on End"
wait "$kova_pid" || echec "the program ended with status $?"

echo "1 passed, 0 failed"
