#!/usr/bin/env bash
# Fails when a source converts twips with a local px() instead of
# Twips::versPixels, or builds a "Dosis" font by hand instead of through
# Apparence (which loads the program folder's font file when the system lacks
# it). Tests may name the family to check what a control shows.
set -euo pipefail
cd "$(dirname "$0")/.."

statut=0
px=$(git ls-files -z '*.cpp' '*.h' | xargs -0 grep -nE '(^|[^[:alnum:]_])px[[:space:]]*\(' | grep -vE '^[^:]+:[0-9]+:[[:space:]]*//' || true)
if [ -n "$px" ]; then
  echo "Conversion locale px() : utiliser Twips::versPixels ou Twips::rect (common/Twips.h)." >&2
  echo "$px" >&2
  statut=1
fi
dosis=$(git ls-files -z '*.cpp' '*.h' ':!:media/Apparence.h' ':!:media/Apparence.cpp' ':!:tests/' |
  xargs -0 grep -n '"Dosis"' | grep -vE '^[^:]+:[0-9]+:[[:space:]]*//' || true)
if [ -n "$dosis" ]; then
  echo "Police « Dosis » construite à la main : utiliser Apparence::dosis, dosisLegere, dosisPixels ou appliquerDosis (media/Apparence.h)." >&2
  echo "$dosis" >&2
  statut=1
fi
[ "$statut" -eq 0 ] && echo "Aucune conversion px() locale ni police « Dosis » construite à la main."
exit "$statut"
