#!/usr/bin/env bash
# Builds the ready program folder and starts the launcher Zoubiko in it, as a
# user does; the launcher then starts the main program Lancement.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/tools/setup.sh" --packages-only
# Only what running needs: the two programs and the media of the ready folder
# (the test command builds the tests and benchmarks too).
cmake -S "$here" -B "$here/build" -G Ninja > /dev/null
cmake --build "$here/build" --parallel "$(nproc)" --target Lancement Zoubiko zk_media_fichiers
cd "$here/build/Zoubiko"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Aucun écran : Zoubiko s'ouvre dans un écran virtuel (xvfb-run)."
  # The launcher ends as soon as Lancement runs: the virtual screen stays
  # until that Lancement ends.
  exec xvfb-run -a -s "-screen 0 1600x1000x24" bash -c '
    ./Zoubiko || exit $?
    for p in /proc/[0-9]*; do
      if [ "$(readlink "$p/exe" 2>/dev/null)" = "$PWD/Lancement" ]; then
        tail --pid="${p#/proc/}" -f /dev/null
      fi
    done'
fi
exec ./Zoubiko
