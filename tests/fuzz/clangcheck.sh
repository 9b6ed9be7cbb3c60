#!/bin/sh
# The clang check beside the other tests: "start" begins it in the
# background at the lowest priority and returns at once, "wait" waits for it
# to end and reports what it found. Started first and waited for last, it
# parses in the time the other tests leave a core idle (waiting on the disk,
# on LibreOffice, on the programs they start) and has the machine to itself
# only for what is left at the end.
#
#   clangcheck.sh start <build> <command>...   (cmake -D... -P cmake/clangcheck.cmake)
#   clangcheck.sh wait <build>
set -eu
step=$1
out=$2/clangcheck
shift 2
mkdir -p "$out"
case $step in
start)
    # The lock is taken here, before this test ends, and held by the check
    # for as long as it runs: the waiting test cannot take it first.
    exec 9>"$out/lock"
    flock 9
    rm -f "$out/result" "$out/log"
    # Idle scheduling where the system allows it, else the lowest niceness.
    # It stays in the tests' session: a session of its own would be a
    # scheduling group of its own (autogroup), which the kernel gives as
    # much time as all the tests together, whatever its scheduling class.
    # Nothing of CTest's is left open, so that CTest does not wait for it.
    if chrt --idle 0 true 2>/dev/null; then
        idle="chrt --idle 0"
    else
        idle="nice -n 19"
    fi
    # The result is written before the lock is let go.
    $idle sh -c 'status=0; "$@" || status=$?; echo "$status" >"$0"' "$out/result" "$@" \
        </dev/null >"$out/log" 2>&1 &
    ;;
wait)
    flock "$out/lock" true
    if [ -f "$out/log" ]; then
        cat "$out/log"
    fi
    if [ ! -f "$out/result" ]; then
        echo "clangcheck: the check was not started (run the test fuzz_clang_compiles_start)" >&2
        exit 1
    fi
    exit "$(cat "$out/result")"
    ;;
*)
    echo "clangcheck: start or wait, not $step" >&2
    exit 2
    ;;
esac
