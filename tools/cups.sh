#!/usr/bin/env bash
# A real PDF printer for the printing tests (CI runs them as root):
#   tools/cups.sh start   starts cupsd when it is not running, adds the queues
#   tools/cups.sh stop    removes the queues it added, stops the cupsd it started
# Queues: "ZoubikoPDF" (cups-pdf) writes every job as a PDF file into
# /var/spool/cups-pdf/zoubiko; "ZoubikoRefus" refuses every job.
# It installs nothing: cups, printer-driver-cups-pdf and poppler-utils come
# from tools/packages.txt.
set -uo pipefail

queue=ZoubikoPDF
refus=ZoubikoRefus
sortie=/var/spool/cups-pdf/zoubiko
etat=${TMPDIR:-/tmp}/zoubiko-cups.etat

ordonnanceur_pret() {
  lpstat -r 2>/dev/null | grep -q "is running"
}

modele_pdf() {
  # The cups-pdf model as the scheduler names it.
  lpinfo -m 2>/dev/null | awk '/CUPS-PDF/ { print $1; exit }'
}

demarrer() {
  if [ "$(id -u)" -ne 0 ]; then
    echo "cups.sh : pas root, pas d'imprimante PDF de test (les tests d'impression réelle sont sautés)."
    return 0
  fi
  for outil in cupsd lpadmin lpinfo lpstat cupsreject; do
    command -v "$outil" >/dev/null || { echo "cups.sh : $outil manque (paquet cups)." >&2; return 1; }
  done
  [ -x /usr/lib/cups/backend/cups-pdf ] || { echo "cups.sh : cups-pdf manque (printer-driver-cups-pdf)." >&2; return 1; }

  : >"$etat"
  if ! ordonnanceur_pret; then
    mkdir -p /run/cups
    setsid cupsd -f </dev/null >/dev/null 2>&1 &
    echo "cupsd $!" >>"$etat"
    for _ in $(seq 1 100); do
      ordonnanceur_pret && break
      sleep 0.2
    done
    ordonnanceur_pret || { echo "cups.sh : cupsd ne démarre pas." >&2; return 1; }
  fi

  mkdir -p "$sortie"
  chmod 0777 "$sortie"
  for q in "$queue" "$refus"; do
    printf 'Out %s\nAnonDirName %s\nLabel 1\nTitlePref 1\n' "$sortie" "$sortie" >"/etc/cups/cups-pdf-$q.conf"
  done
  local modele
  modele=$(modele_pdf)
  [ -n "$modele" ] || { echo "cups.sh : le pilote cups-pdf n'est pas connu de CUPS." >&2; return 1; }
  for q in "$queue" "$refus"; do
    if ! lpstat -p "$q" >/dev/null 2>&1; then
      # Text stays text through the PostScript step, so pdftotext reads it back.
      lpadmin -p "$q" -E -v "cups-pdf:/$q" -m "$modele" -o PageSize=A4 -o pdftops-renderer-default=pdftocairo || return 1
      echo "queue $q" >>"$etat"
    fi
  done
  cupsreject "$refus"
  echo "cups.sh : file $queue prête (PDF dans $sortie)."
}

arreter() {
  [ -f "$etat" ] || return 0
  while read -r genre valeur; do
    case "$genre" in
      queue) lpadmin -x "$valeur" 2>/dev/null; rm -f "/etc/cups/cups-pdf-$valeur.conf" ;;
    esac
  done <"$etat"
  while read -r genre valeur; do
    if [ "$genre" = cupsd ] && [ "$(cat "/proc/$valeur/comm" 2>/dev/null)" = cupsd ]; then
      kill "$valeur"
    fi
  done <"$etat"
  rm -f "$etat"
}

case "${1:-}" in
  start) demarrer ;;
  stop) arreter ;;
  *) echo "usage : $0 start|stop" >&2; exit 2 ;;
esac
