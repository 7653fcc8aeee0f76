#!/usr/bin/env bash
# Builds and runs every test, then again with AddressSanitizer and UBSan.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

"$here/tools/setup.sh" "$here/build"
trap 'bash "$here/tools/cups.sh" stop' EXIT
bash "$here/tools/cups.sh" start || echo "cups.sh : pas d'imprimante PDF de test."
ctest --test-dir "$here/build" --output-on-failure --parallel "$jobs"

"$here/tools/setup.sh" "$here/build-asan" -DZK_SANITIZE=ON -DZK_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
ctest --test-dir "$here/build-asan" --output-on-failure --parallel "$jobs"
