#!/usr/bin/env bash
# Builds the ready program folder and starts the main program in it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/tools/setup.sh" "$here/build"
cd "$here/build/Zoubiko"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Aucun écran : Zoubiko s'ouvre dans un écran virtuel (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1600x1000x24" ./Lancement
fi
exec ./Lancement
