#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# "moonrill sync" and the logon scan against servers that misbehave on purpose
# (hostile_server.py, on loopback): a redirect to another address gets no password; a server
# that never answers costs the logon scan its few seconds, not its rows, and never holds the lock
# a window or scan takes; an endless answer or header costs bounded memory and time; a password
# inside the address is refused without being printed; the files the sync writes are private
# and never reached through a link, and a FIFO where one should be is refused at once.
# Usage: sync_bounds.sh PATH_TO_MOONRILL
set -u
bin=$1
py=/usr/bin/python3
here=$(dirname "$0")
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
source "$here/lib.sh"
export MOONRILL_HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$MOONRILL_HOME" "$XDG_CONFIG_HOME/moonrill" && mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY
# The logon scan prints its rows where no display is (and says so, status 1); a window opens
# offscreen.
scan() { env -u QT_QPA_PLATFORM timeout 60 "$bin" whatsup; }
export QT_QPA_PLATFORM=offscreen
events="$MOONRILL_HOME/events.mrl" conf="$XDG_CONFIG_HOME/moonrill/sync.conf"
printf 'secret\n' > "$work/password" && chmod 600 "$work/password"
export MOONRILL_SYNC_PASSWORD_FILE="$work/password"
# Something due today, so that the logon scan has rows to show.
printf '$$Dentist$$%s$$Once$$3$$\r\n$$Rent$$%s$$Monthly$$2$$\r\n' "$(date +%F)" "$(date -d '+1 day' +%F)" > "$events"

serve() { # serve NAME MODE: a hostile server; sets port_NAME
    rm -f "$work/$1.port"
    $py "$here/hostile_server.py" "$2" "$work/$1.port" "$work/$1.log" 2>"$work/$1.err" &
    for _ in $(seq 50); do [ -s "$work/$1.port" ] && break; sleep 0.1; done
    [ -s "$work/$1.port" ] || { echo "skipped: the test server did not start"; exit 77; }
    eval "port_$1=$(cat "$work/$1.port")"
}
absent() { ! grep -q "$@"; }
use() { printf '[sync]\ncalendar_url=%s\nuser=ann\n' "$1" > "$conf"; }
# measure COMMAND...: its peak memory in kilobytes in $peak; its status is the command's. The
# sanitizer's quarantine of freed memory is kept small, so that the peak is the program's own.
measure() {
    peak=$(ASAN_OPTIONS="${ASAN_OPTIONS:-}:quarantine_size_mb=8" $py -c 'import resource, subprocess, sys
rc = subprocess.run(sys.argv[2:], stdout=open(sys.argv[1] + ".out", "w"), stderr=open(sys.argv[1] + ".err", "w")).returncode
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss, rc)' "$work/measured" "$@")
    set -- $peak; peak=$1; return "$2"
}

# A redirect to another port (another origin): not followed, nothing reaches it, and it is said.
serve other ok
serve redirect "redirect:http://127.0.0.1:$port_other/cal/"
use "http://127.0.0.1:$port_redirect/cal/"
timeout 60 "$bin" sync >"$work/out" 2>"$work/err"; rc=$?
check "redirect: exit 1" [ $rc -eq 1 ]
check "redirect: said" grep -q "not followed" "$work/err"
check "redirect: the other address got nothing" [ ! -s "$work/other.log" ]
check "redirect: only what was already under way" [ "$(wc -l < "$work/redirect.log")" -le 2 ]

# A server that takes the connection and never answers.
serve silent silent
use "http://127.0.0.1:$port_silent/cal/"
timeout 120 "$bin" sync >"$work/out" 2>"$work/err" & syncer=$!
wait_for test -s "$work/silent.log"
start=$(date +%s)
scan >"$work/scan" 2>&1; rc=$?
took=$(($(date +%s) - start))
check "silent server: the logon scan shows its rows" grep -q "Today: .* Dentist" "$work/scan"
check "silent server: the logon scan ends" [ $rc -le 1 ]
check "silent server: the logon scan's sync keeps to its seconds ($took s)" [ $took -le 15 ]
check "silent server: kept as a failure for the window" [ -s "$XDG_CONFIG_HOME/moonrill/sync-failure" ]
"$bin" >/dev/null 2>&1 & window=$!
sleep 3
check "silent server: a window opens while the sync waits" kill -0 $window
kill $window 2>/dev/null; wait $window 2>/dev/null
wait $syncer; rc=$?
check "silent server: the sync ends, exit 1" [ $rc -eq 1 ]
check "silent server: said" grep -q "did not answer in time" "$work/err"

# A window started meanwhile publishes in the background: the server's silence costs it no
# answer to the user, and is kept as a failure to say at the next start.
rm -f "$XDG_CONFIG_HOME/moonrill/sync-failure"
"$bin" >/dev/null 2>&1 & window=$!
kept() { [ -s "$XDG_CONFIG_HOME/moonrill/sync-failure" ]; }
for _ in $(seq 40); do kept && break; sleep 1; done
check "silent server: the window's publish gives up and keeps the failure" kept
check "silent server: the window still runs" kill -0 $window
kill -TERM $window; ended $window; rc=$?
check "silent server: the window ends at once on SIGTERM (status $rc)" [ $rc -ne 124 ]

# A refusal and the look after it, both slow: the logon scan's follow-up ends with its seconds.
serve slow slow412
use "http://127.0.0.1:$port_slow/cal/"
rm -f "$MOONRILL_HOME/events.mrl.published"
start=$(date +%s)
scan >"$work/scan" 2>&1; rc=$?
took=$(($(date +%s) - start))
check "slow refusal: the logon scan shows its rows" grep -q "Today: .* Dentist" "$work/scan"
check "slow refusal: the follow-up ends with the scan's seconds ($took s)" [ $took -le 10 ]

# An endless answer, an endless header and a huge ETag: bounded memory, an end, and a word.
serve endless endless
use "http://127.0.0.1:$port_endless/cal/"
start=$(date +%s)
measure timeout 60 "$bin" sync; rc=$?
took=$(($(date +%s) - start))
check "endless answer: exit 1" [ $rc -eq 1 ]
check "endless answer: cut off at once ($took s)" [ $took -le 10 ]
check "endless answer: memory bounded ($peak KB)" [ "$peak" -lt 400000 ]
check "endless answer: said" grep -q "larger than" "$work/measured.err"
serve endlessheader endlessheader
use "http://127.0.0.1:$port_endlessheader/cal/"
measure timeout 100 "$bin" sync; rc=$?
check "endless header: exit 1" [ $rc -eq 1 ]
check "endless header: memory bounded ($peak KB)" [ "$peak" -lt 2000000 ]
rm -f "$MOONRILL_HOME/events.mrl.published"
serve bigheader bigheader
use "http://127.0.0.1:$port_bigheader/cal/"
measure timeout 60 "$bin" sync; rc=$?
check "huge ETag: ends (status $rc)" [ $rc -le 1 ]
check "huge ETag: not kept" [ "$(wc -c < "$MOONRILL_HOME/events.mrl.published")" -lt 4096 ]

# A password written into the address is refused, and printed nowhere.
use "http://ann:PASS123@127.0.0.1:$port_other/cal/"
timeout 60 "$bin" sync >"$work/out" 2>"$work/err"; rc=$?
check "password in the address: refused" [ $rc -eq 1 ] && grep -q "user name or password" "$work/err"
check "password in the address: not printed" absent "PASS123" "$work/err" "$work/out"
rm -f "$XDG_CONFIG_HOME/moonrill/sync-failure"
scan >/dev/null 2>&1
check "password in the address: kept as a failure" [ -s "$XDG_CONFIG_HOME/moonrill/sync-failure" ]
check "password in the address: not kept" absent "PASS123" "$XDG_CONFIG_HOME/moonrill/sync-failure"
check "the failure record is private" [ "$(stat -c %a "$XDG_CONFIG_HOME/moonrill/sync-failure")" = 600 ]

# The state file as a link: replaced, the link's target untouched; private.
use "http://127.0.0.1:$port_other/cal/"
printf 'precious\n' > "$work/target" && chmod 644 "$work/target"
rm -f "$MOONRILL_HOME/events.mrl.published" && ln -s "$work/target" "$MOONRILL_HOME/events.mrl.published"
timeout 60 "$bin" sync >"$work/out" 2>"$work/err"; rc=$?
check "state as a link: published" [ $rc -eq 0 ] && grep -q "Sent: 2 new" "$work/out"
check "state as a link: its target untouched" [ "$(cat "$work/target")" = precious ]
check "state as a link: now a private file" [ ! -L "$MOONRILL_HOME/events.mrl.published" ] \
    && [ "$(stat -c %a "$MOONRILL_HOME/events.mrl.published")" = 600 ]

# FIFOs where files should be: refused at once, never opened.
mkfifo "$work/fifo-password"
MOONRILL_SYNC_PASSWORD_FILE="$work/fifo-password" timeout 20 "$bin" sync >"$work/out" 2>"$work/err"; rc=$?
check "password file a FIFO: refused at once" [ $rc -eq 1 ] && grep -q "FIFO" "$work/err"
rm -f "$MOONRILL_HOME/events.mrl.published" && mkfifo "$MOONRILL_HOME/events.mrl.published"
timeout 20 "$bin" sync >"$work/out" 2>"$work/err"; rc=$?
check "state a FIFO: refused at once" [ $rc -eq 1 ] && grep -q "FIFO" "$work/err"
rm -f "$MOONRILL_HOME/events.mrl.published"
rm -f "$conf" && mkfifo "$conf"
"$bin" >/dev/null 2>&1 & window=$!
sleep 3
check "sync.conf a FIFO: a window opens" kill -0 $window
kill -TERM $window; ended $window; rc=$?
check "sync.conf a FIFO: the window answers SIGTERM (status $rc)" [ $rc -ne 124 ]
timeout 20 "$bin" sync >"$work/out" 2>"$work/err"; rc=$?
check "sync.conf a FIFO: refused at once" [ $rc -eq 1 ] && grep -q "FIFO" "$work/err"
scan >"$work/scan" 2>&1; rc=$?
check "sync.conf a FIFO: the logon scan goes on" [ $rc -le 1 ] && grep -q "Dentist" "$work/scan"

summary "sync bounds"
