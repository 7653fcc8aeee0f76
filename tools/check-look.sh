#!/usr/bin/env bash
# Fails when a source converts twips with a local px() instead of
# Twips::versPixels, builds a "Dosis" font by hand instead of through
# Apparence (which loads the program folder's font file when the system lacks
# it), or makes a multi-line text box of Qt's own kind instead of BoiteTexte or
# BoiteTexteRiche (platform/), whose paste survives a clipboard with nothing in
# it. Tests may name the family to check what a control shows.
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
# Made with new or make_unique, as an object, as a base class, or through
# QInputDialog's multi-line box.
qt='(QPlainTextEdit|QTextEdit|QTextBrowser)'
boites=$(git ls-files -z '*.cpp' '*.h' ':!:platform/' |
  xargs -0 grep -nE "(new[[:space:]]+|make_(unique|shared)<[[:space:]]*|public[[:space:]]+)$qt\b|(^|[^[:alnum:]_:<*&])$qt[[:space:]]+[[:alpha:]_][[:alnum:]_]*[[:space:]]*[;({]|getMultiLineText" |
  grep -vE '^[^:]+:[0-9]+:[[:space:]]*//' || true)
if [ -n "$boites" ]; then
  echo "Boîte de texte multiligne de Qt : utiliser BoiteTexte ou BoiteTexteRiche (platform/), qui ne collent que du texte." >&2
  echo "$boites" >&2
  statut=1
fi
[ "$statut" -eq 0 ] && echo "Aucune conversion px() locale, police « Dosis » construite à la main ni boîte multiligne de Qt."
exit "$statut"
