#!/usr/bin/env bash
# Fails when source files include each other in a cycle. A header and its
# .cpp count as one component; an edge goes from a component to every project
# header it includes. tsort names the components of each cycle it finds.
set -euo pipefail
cd "$(dirname "$0")/.."

cycles=$(git ls-files '*.cpp' '*.h' | xargs awk '
    FNR == 1 { from = FILENAME; sub(/\.[^.\/]*$/, "", from) }
    /^#include "/ { inc = $2; gsub(/"/, "", inc); print from, inc }' |
  awk 'NR == FNR { b = $0; sub(/.*\//, "", b); c = $0; sub(/\.h$/, "", c); comp[b] = c; next }
       ($2 in comp) && comp[$2] != $1 { print $1, comp[$2] }' <(git ls-files '*.h') - |
  tsort 2>&1 >/dev/null || true)
if [ -n "$cycles" ]; then
  echo "Include cycles:" >&2
  echo "$cycles" >&2
  exit 1
fi
echo "No include cycle."
