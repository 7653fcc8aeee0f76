#!/usr/bin/env bash
# Checks the sources (format, include cycles, the look rules), then builds with warnings as
# errors and runs every test twice: a normal build, then one under
# AddressSanitizer (leaks included) and UBSan. Last, the fuzzing harnesses,
# built with clang, run once over their seed corpus.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

"$here/tools/setup.sh" --packages-only
bash "$here/tools/format.sh" --check
bash "$here/tools/check-includes.sh"
bash "$here/tools/check-look.sh"

# No debug information in the first build: it would nearly double the
# compile time, and the second build has it for the sanitizers' reports.
"$here/tools/setup.sh" "$here/build" -DZK_WERROR=ON -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG"
trap 'bash "$here/tools/cups.sh" stop' EXIT
bash "$here/tools/cups.sh" start || echo "cups.sh : pas d'imprimante PDF de test."
ctest --test-dir "$here/build" --output-on-failure --parallel "$jobs"

# Line tables only (-g1): the sanitizers' reports keep their functions, files
# and lines, and the compiles and links skip the rest of the debug information.
"$here/tools/setup.sh" "$here/build-asan" -DZK_WERROR=ON -DZK_SANITIZE=ON -DZK_PCH=ON -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1
ctest --test-dir "$here/build-asan" --output-on-failure --parallel "$jobs"

# Only the libraries the harnesses link are built (tests/fuzz).
bash "$here/tools/fuzz.sh" --corpus-only
