#!/usr/bin/env bash
# Sets up, builds what the program needs (not the tests or benchmarks) and starts it with the
# default dictionary. Options go to the program (for example -i settings.ini).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
TESSARIN_BUILD_TARGET=program scripts/build.sh

build_dir=${TESSARIN_BUILD_DIR:-build}
exec "$build_dir/bin/tessarin" "$@"
