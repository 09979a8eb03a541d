#!/usr/bin/env bash
# A real print: starts a private CUPS server on 127.0.0.1 whose default queue writes jobs into a
# file, prints the report there through tst_rapport's fileCups, and checks the page arrived, and
# that it keeps inside what the queue's printer says it can print.
# Prints "SKIP: ..." and succeeds when cupsd cannot run here. Usage: cups_file.sh path/to/tst_rapport
set -u

programme=${1:?usage: cups_file.sh path/to/tst_rapport}
export PATH="$PATH:/usr/sbin:/sbin"

passe() {
  echo "SKIP: $*"
  exit 0
}
echoue() {
  echo "FAIL: $*"
  for f in "$dossier"/log/*; do
    [ -s "$f" ] && { echo "--- $f"; tail -n 40 "$f"; }
  done
  exit 1
}

for outil in cupsd lpadmin lpstat pdftotext; do
  command -v "$outil" >/dev/null || passe "$outil is not installed"
done
# The generic PDF printer of cups-filters, a dependency of cups: its queue's output is a PDF.
ppd=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd
[ -r "$ppd" ] || passe "$ppd is missing"

dossier=$(mktemp -d /tmp/kova-cups.XXXXXX)
pid=
termine() {
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  fi
  rm -rf "$dossier"
}
trap termine EXIT

# The jobs run as the scheduler's unprivileged user, who must reach the output folder.
chmod 755 "$dossier"
mkdir -p "$dossier"/{etc/ppd,spool/tmp,cache,state,log,sortie}
chmod 1777 "$dossier/sortie" "$dossier/spool/tmp"

# A free port: nothing answers on it.
port=
for _ in 1 2 3 4 5 6 7 8 9 10; do
  essai=$((20000 + RANDOM % 40000))
  if ! (exec 3<>"/dev/tcp/127.0.0.1/$essai") 2>/dev/null; then
    port=$essai
    break
  fi
done
[ -n "$port" ] || passe "no free port on 127.0.0.1"
serveur="127.0.0.1:$port"

cat >"$dossier/etc/cups-files.conf" <<EOF
ServerRoot $dossier/etc
RequestRoot $dossier/spool
TempDir $dossier/spool/tmp
CacheDir $dossier/cache
StateDir $dossier/state
DataDir /usr/share/cups
ServerBin /usr/lib/cups
ErrorLog $dossier/log/error_log
AccessLog $dossier/log/access_log
PageLog $dossier/log/page_log
Printcap $dossier/printcap
FileDevice Yes
EOF

# Nobody but this machine can reach it, and it asks nobody for a password.
cat >"$dossier/etc/cupsd.conf" <<EOF
Listen $serveur
Browsing No
BrowseLocalProtocols none
WebInterface No
DefaultAuthType None
LogLevel warn
<Location />
  Order allow,deny
  Allow 127.0.0.1
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF

cupsd -f -c "$dossier/etc/cupsd.conf" -s "$dossier/etc/cups-files.conf" >"$dossier/log/cupsd.out" 2>&1 &
pid=$!

# Up within 10 s, or this machine cannot run it.
pret=
for _ in $(seq 50); do
  kill -0 "$pid" 2>/dev/null || break
  if lpstat -h "$serveur" -r 2>/dev/null | grep -q "is running"; then
    pret=1
    break
  fi
  sleep 0.2
done
if [ -z "$pret" ]; then
  sed -n 1,5p "$dossier/log/cupsd.out" "$dossier/log/error_log" 2>/dev/null
  passe "cupsd cannot run here"
fi

# A printer that prints up to 6.35 mm from the left and right edges of an A4 or Letter page and
# 12.7 mm from the bottom, as the PPD has, but only up to 25.4 mm from the top (72 points).
sed -e 's|^\*ImageableArea A4/A4: .*|*ImageableArea A4/A4: "18 36 577 770"|' \
  -e 's|^\*ImageableArea Letter/Letter: .*|*ImageableArea Letter/Letter: "18 36 594 720"|' "$ppd" >"$dossier/etc/kova.ppd"
[ "$(grep -c -e '^\*ImageableArea A4/A4: "18 36 577 770"' -e '^\*ImageableArea Letter/Letter: "18 36 594 720"' \
  "$dossier/etc/kova.ppd")" = 2 ] || passe "$ppd has no imageable area for A4 or Letter"
minimum="6.35 25.4 6.35 12.7"

sortie="$dossier/sortie/page.pdf"
lpadmin -h "$serveur" -p kova -E -v "file://$sortie" -P "$dossier/etc/kova.ppd" >"$dossier/log/lpadmin.out" 2>&1 ||
  echoue "the file queue could not be created"
lpadmin -h "$serveur" -d kova >>"$dossier/log/lpadmin.out" 2>&1 || echoue "the queue could not be made the default"

env -u LPDEST -u PRINTER CUPS_SERVER="$serveur" HOME="$dossier" KOVA_FILE_CUPS=kova \
  timeout 30 "$programme" fileCups >"$dossier/log/tst_rapport.out" 2>&1 ||
  echoue "tst_rapport fileCups failed"

# The job is done when the queue is empty and the page is in the file (within 20 s).
for _ in $(seq 100); do
  if [ -s "$sortie" ] && [ -z "$(lpstat -h "$serveur" -o kova 2>/dev/null)" ]; then
    break
  fi
  sleep 0.2
done
[ -s "$sortie" ] || echoue "no page reached the queue's file"

texte=$(pdftotext -layout "$sortie" - 2>/dev/null)
for attendu in ORBALE consommateur consommations courbe "0,50 gr/l" "- 18:00"; do
  grep -qF -- "$attendu" <<<"$texte" || echoue "\"$attendu\" is not on the printed page"
done
KOVA_PAGE_CUPS="$sortie" KOVA_MARGES_CUPS="$minimum" timeout 30 "$programme" pageCups \
  >"$dossier/log/tst_rapport-page.out" 2>&1 || {
  cat "$dossier/log/tst_rapport-page.out"
  echoue "the printed page comes too near an edge, or overprints"
}
echo "OK: the report reached the CUPS queue ($(stat -c %s "$sortie") bytes) and keeps inside the printable area"
