#!/usr/bin/env bash
# Sets up, builds and runs every test; the windowed tests run under a virtual X server. The
# tests then run a second time in a build made with AddressSanitizer and
# UndefinedBehaviorSanitizer (build-asan/, or $TESSARIN_SANITIZE_BUILD_DIR), where a memory
# fault, a leak or undefined behaviour in the program's code fails the test that caused it (the
# tests' own sources are compiled once, in the first build, without the checkers; a leak is
# found wherever it is made). TESSARIN_SANITIZE=0
# leaves that second run out. Arguments go to both runs of ctest.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

build_dir=${TESSARIN_BUILD_DIR:-build}
sanitize_dir=${TESSARIN_SANITIZE_BUILD_DIR:-build-asan}
sanitize=${TESSARIN_SANITIZE:-1}

run_tests() {
    # The tests mostly wait on X servers, window managers and timers, not on the processor:
    # twice as many at a time as there are cores finishes sooner.
    xvfb-run -a -s "-screen 0 1280x1024x24" \
        ctest --test-dir "$1" --output-on-failure -j "$(($(nproc) * 2))" "${@:2}"
}

export NO_AT_BRIDGE=1

if [[ $sanitize == 0 ]]; then
    TESSARIN_BUILD_DIR=$build_dir scripts/build.sh
    run_tests "$build_dir" "$@"
    exit 0
fi

# A leak is reported when a program ends; the toolkit's libraries keep some memory for the
# whole process on purpose, and only those are suppressed (see the file). Programs that the
# tests start inherit these settings, and so do the sanitized test programs that the build runs
# to list their tests; programs built without sanitizers ignore them.
suppressions=$PWD/tests/sanitizers
# A freed block stays poisoned, and its use reported, until 16 MB more have been freed after
# it, where the checker's default keeps 256 MB: a windowed test then touched some 900 MB of new
# pages and spent a third of its time in the kernel, and every test took up to half as long
# again as it does now.
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1
ASAN_OPTIONS+=:quarantine_size_mb=16
export LSAN_OPTIONS=suppressions=$suppressions/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# The sanitizer build checks the program's code, and links the tests' own objects as the first
# build compiled them. It is configured while the first build compiles (configuring is one
# process, which leaves the other core to the compiler; configured beside the tests at a low
# priority, it waited a minute for them), and compiled while the first run of the tests goes
# on, at a lower priority than the tests: they leave the processor idle most of the time. Its
# run comes after the first: the two side by side took longer than one after the other.
mkdir -p "$sanitize_dir"
sanitize_log=$sanitize_dir/build.log
echo "The sanitizer build goes on beside the first build and the tests; its output is in $sanitize_log."
TESSARIN_BUILD_DIR=$build_dir TESSARIN_CONFIGURE_ONLY=1 scripts/build.sh
TESSARIN_BUILD_DIR=$sanitize_dir TESSARIN_CONFIGURE_ONLY=1 scripts/build.sh \
    -DTESSARIN_SANITIZE=ON -DTESSARIN_BUILD_BENCHMARKS=OFF \
    -DTESSARIN_TEST_OBJECTS_FROM="$(cd "$build_dir" && pwd)" >"$sanitize_log" 2>&1 &
sanitize_configure=$!
TESSARIN_BUILD_DIR=$build_dir scripts/build.sh
if ! wait "$sanitize_configure"; then
    tail -n 100 "$sanitize_log"
    echo "The sanitizer build could not be configured; its whole output is in $sanitize_log." >&2
    exit 1
fi
TESSARIN_BUILD_DIR=$sanitize_dir nice -n 10 scripts/build.sh >>"$sanitize_log" 2>&1 &
sanitize_build=$!
tests_passed=1
run_tests "$build_dir" "$@" || tests_passed=0
if ! wait "$sanitize_build"; then
    tail -n 100 "$sanitize_log"
    echo "The sanitizer build failed; its whole output is in $sanitize_log." >&2
    exit 1
fi
echo "The sanitizer build is done."
if [[ $tests_passed == 0 ]]; then
    exit 1
fi

run_tests "$sanitize_dir" "$@"
