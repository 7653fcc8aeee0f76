#!/usr/bin/env bash
# Times the start of the programs to their first window on a virtual screen
# (Xvfb), each beside its reference, in turn, and prints the medians:
#   - Lancement beside a bare frameless Qt window of the same size;
#   - the launcher Zoubiko at a second start (its set-up done) to Lancement's
#     window, beside Lancement started directly.
# Both run in a copy of the ready program folder. For a 2-core measure:
#   taskset -c 0,1 bash tools/demarrage.sh
# Options: --essais N (runs of each, default 15), --build DIR (default build),
# --pret DIR (the ready program folder to time, default DIR/Zoubiko).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$here/build
pret=""
essais=15
while [ $# -gt 0 ]; do
  case $1 in
    --essais) essais=$2; shift 2 ;;
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    --pret) pret=$(cd "$2" && pwd); shift 2 ;;
    *) echo "usage: $0 [--essais N] [--build DIR] [--pret DIR]" >&2; exit 2 ;;
  esac
done
pret=${pret:-$build/Zoubiko}

cibles=(fenetre_nue chrono_fenetre)
[ "$pret" = "$build/Zoubiko" ] && cibles+=(Lancement Zoubiko zk_media_fichiers)
cmake --build "$build" --target "${cibles[@]}" > /dev/null
chrono=$build/bench/demarrage/chrono_fenetre
nue=$build/bench/demarrage/fenetre_nue

travail=$(mktemp -d)
xvfb=""
finir() {
  [ -n "$xvfb" ] && kill "$xvfb" 2> /dev/null && wait "$xvfb" 2> /dev/null
  rm -rf "$travail"
}
trap finir EXIT

mkdir "$travail/Zoubiko"
cp -a "$pret"/. "$travail/Zoubiko/"
# The launcher's set-up done: record 1 of "LanceProgramme.tmp" holds "1".
printf '\x01\x00\x31\x00\x00\x00\x00\x00\x00\x00' > "$travail/Zoubiko/LanceProgramme.tmp"

# A display of our own: Xvfb picks a free number and tells it.
exec 3> "$travail/affichage"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 2> /dev/null &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do
  [ -s "$travail/affichage" ] && break
  sleep 0.05
done
[ -s "$travail/affichage" ] || { echo "Xvfb n'a pas démarré." >&2; exit 1; }
export DISPLAY=:$(head -n1 "$travail/affichage")
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$travail}
unset WAYLAND_DISPLAY

echo "== Lancement (A) et une fenêtre Qt nue (B), jusqu'à la fenêtre affichée"
"$chrono" --essais "$essais" -- "$travail/Zoubiko/Lancement" -- "$nue"
echo "== Lanceur Zoubiko, second démarrage (A), et Lancement direct (B), jusqu'à la fenêtre de Lancement"
"$chrono" --essais "$essais" -- "$travail/Zoubiko/Zoubiko" -- "$travail/Zoubiko/Lancement"
