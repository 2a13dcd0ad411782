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
export XDG_DATA_HOME="$work/data" # where a first start writes the session bus's service file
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

# A window started meanwhile publishes in the background (a listing has 90 s of patience): the
# server's silence costs it no answer to the user, and is kept as a failure to say at the next
# start.
rm -f "$XDG_CONFIG_HOME/moonrill/sync-failure"
"$bin" >/dev/null 2>&1 & window=$!
kept() { [ -s "$XDG_CONFIG_HOME/moonrill/sync-failure" ]; }
for _ in $(seq 120); do kept && break; sleep 1; done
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
[ $rc -eq 1 ] && grep -q "user name or password" "$work/err"; check "password in the address: refused" [ $? -eq 0 ]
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
[ $rc -eq 0 ] && grep -q "Sent: 2 new" "$work/out"; check "state as a link: published" [ $? -eq 0 ]
check "state as a link: its target untouched" [ "$(cat "$work/target")" = precious ]
[ ! -L "$MOONRILL_HOME/events.mrl.published" ] \
    && [ "$(stat -c %a "$MOONRILL_HOME/events.mrl.published")" = 600 ]; check "state as a link: now a private file" [ $? -eq 0 ]

# FIFOs where files should be: refused at once, never opened.
mkfifo "$work/fifo-password"
MOONRILL_SYNC_PASSWORD_FILE="$work/fifo-password" timeout 20 "$bin" sync >"$work/out" 2>"$work/err"; rc=$?
[ $rc -eq 1 ] && grep -q "FIFO" "$work/err"; check "password file a FIFO: refused at once" [ $? -eq 0 ]
rm -f "$MOONRILL_HOME/events.mrl.published" && mkfifo "$MOONRILL_HOME/events.mrl.published"
timeout 20 "$bin" sync >"$work/out" 2>"$work/err"; rc=$?
[ $rc -eq 1 ] && grep -q "FIFO" "$work/err"; check "state a FIFO: refused at once" [ $? -eq 0 ]
rm -f "$MOONRILL_HOME/events.mrl.published"
rm -f "$conf" && mkfifo "$conf"
"$bin" >/dev/null 2>&1 & window=$!
sleep 3
check "sync.conf a FIFO: a window opens" kill -0 $window
kill -TERM $window; ended $window; rc=$?
check "sync.conf a FIFO: the window answers SIGTERM (status $rc)" [ $rc -ne 124 ]
timeout 20 "$bin" sync >"$work/out" 2>"$work/err"; rc=$?
[ $rc -eq 1 ] && grep -q "FIFO" "$work/err"; check "sync.conf a FIFO: refused at once" [ $? -eq 0 ]
scan >"$work/scan" 2>&1; rc=$?
[ $rc -le 1 ] && grep -q "Dentist" "$work/scan"; check "sync.conf a FIFO: the logon scan goes on" [ $? -eq 0 ]

rm -f "$conf"

# Calendars with one bad object beside a good one, each synced from a list of its own: the bad
# one is left on the server and named, the rest syncs, and the sync counts as complete.
fresh() { # fresh MODE: a list of two events of its own, and a calendar of the hostile MODE
    export MOONRILL_HOME="$work/home-$1"
    rm -rf "$MOONRILL_HOME" && mkdir -p "$MOONRILL_HOME"
    printf '$$Dentist$$%s$$Once$$3$$\r\n$$Rent$$%s$$Monthly$$2$$\r\n' "$(date -d '+5 day' +%F)" \
        "$(date -d '+1 day' +%F)" > "$MOONRILL_HOME/events.mrl"
    serve "$1" "$1"
    eval "use http://127.0.0.1:\$port_$1/cal/"
}
left() { grep -qxF "moonrill: Left on the server, the list cannot hold them (1): $1" "$work/measured.err"; }
# A listing that drips a byte every 5 s is never silent for long: its own deadline ends it. It
# runs beside the rest, in folders of its own.
(
    # Its server is a job of this subshell, which the script's own ending does not reach.
    trap 'kill $(jobs -p) 2>/dev/null' EXIT
    export XDG_CONFIG_HOME="$work/config-trickle"; mkdir -p "$XDG_CONFIG_HOME/moonrill"
    conf="$XDG_CONFIG_HOME/moonrill/sync.conf"; fresh trickle
    start=$(date +%s)
    timeout 400 "$bin" sync >"$work/trickle.out" 2>"$work/trickle.err"
    echo "$? $(($(date +%s) - start))" > "$work/trickle.rc"
) &
trickler=$!
for mode in nested:"Deep (components nested deeper than calendars nest them)" \
            longline:"Long (a line longer than calendars write)" \
            bigobject:"big.ics (larger than an answer may be)" \
            nul:"nul.ics (the server's answer with it cannot be read)"; do
    fresh "${mode%%:*}"
    start=$(date +%s)
    measure timeout 120 "$bin" sync; rc=$?
    took=$(($(date +%s) - start))
    echo "${mode%%:*}: peak $peak KB, $took s"
    check "${mode%%:*}: exit 0 ($rc)" [ $rc -eq 0 ]
    check "${mode%%:*}: named" left "${mode#*:}"
    check "${mode%%:*}: the rest synced" grep -qx "Sent: 2 new, 0 changed, 0 removed; taken: 1 new, 0 changed, 0 removed" "$work/measured.out"
    check "${mode%%:*}: the good event taken" grep -q '^\$\$Good news\$\$' "$MOONRILL_HOME/events.mrl"
    check "${mode%%:*}: in bounded time ($took s)" [ $took -le 60 ]
    check "${mode%%:*}: in bounded memory ($peak KB)" [ "$peak" -lt 700000 ]
    measure timeout 120 "$bin" sync; rc=$?
    check "${mode%%:*}: the next sync still exit 0 ($rc)" [ $rc -eq 0 ]
done

# More events than the list holds (32,767): those that fit are taken, the rest named.
fresh many
measure timeout 600 "$bin" sync; rc=$?
echo "many: peak $peak KB"
check "many: exit 0 ($rc)" [ $rc -eq 0 ]
check "many: the list full" [ "$(grep -c "^[$][$]" "$MOONRILL_HOME/events.mrl")" -eq 32767 ]
check "many: the rest named" grep -q "^moonrill: Left on the server, the list cannot hold them (5): Many .* (no room left in the list)" "$work/measured.err"
measure timeout 600 "$bin" sync; rc=$?
check "many: the next sync exit 0 ($rc)" [ $rc -eq 0 ]
check "many: the next sync takes nothing more" grep -qx "Sent: 0 new, 0 changed, 0 removed; taken: 0 new, 0 changed, 0 removed" "$work/measured.out"

# Listings without end: over all their parts, and one part again and again.
fresh part507
start=$(date +%s)
measure timeout 120 "$bin" sync; rc=$?
took=$(($(date +%s) - start))
echo "507 without end: peak $peak KB, $took s"
check "507 without end: exit 1" [ $rc -eq 1 ]
check "507 without end: said" grep -qxF "moonrill: the server lists more than 200000 objects or 128 MB, more than any calendar holds; nothing was synced" "$work/measured.err"
check "507 without end: bounded time ($took s)" [ $took -le 90 ]
check "507 without end: bounded memory ($peak KB)" [ "$peak" -lt 700000 ]
fresh sametoken
measure timeout 60 "$bin" sync; rc=$?
check "the same token again: exit 1" [ $rc -eq 1 ]
check "the same token again: said" grep -qxF "moonrill: the server sent the same part of its listing again; nothing was synced" "$work/measured.err"
check "the same token again: two requests" [ "$(wc -l < "$work/sametoken.log")" -eq 2 ]

# An object the multiget answers 404 for was removed on the server: the list takes the removal.
fresh gone404
timeout 60 "$bin" sync >"$work/out" 2>"$work/err"
timeout 60 "$bin" sync >"$work/out" 2>"$work/err"; rc=$?
check "404 in the multiget: exit 0" [ $rc -eq 0 ]
check "404 in the multiget: removed" grep -qx "Sent: 0 new, 0 changed, 0 removed; taken: 0 new, 0 changed, 1 removed" "$work/out"
check "404 in the multiget: gone from the list" absent "Good news" "$MOONRILL_HOME/events.mrl"

# A server without sync-collection is remembered: a sync without changes is one request.
fresh nosync
timeout 60 "$bin" sync >"$work/out" 2>"$work/err"
before=$(wc -l < "$work/nosync.log")
timeout 60 "$bin" sync >"$work/out" 2>"$work/err"; rc=$?
check "no sync-collection: exit 0" [ $rc -eq 0 ]
check "no sync-collection: remembered" grep -qx "#listing	propfind" "$MOONRILL_HOME/events.mrl.published"
check "no sync-collection: one request" [ "$(tail -n +$((before + 1)) "$work/nosync.log" | cut -d' ' -f1)" = PROPFIND ]

# A listing the server computes for 25 s has the patience it needs.
fresh slowlist
timeout 120 "$bin" sync >"$work/out" 2>"$work/err"; rc=$?
check "slow listing: exit 0 ($rc)" [ $rc -eq 0 ]
check "slow listing: the event taken" grep -q "Good news" "$MOONRILL_HOME/events.mrl"

# The state files: a huge one refused, a lock file that is no file said as such.
fresh ok
truncate -s 2G "$MOONRILL_HOME/events.mrl.published"
measure timeout 60 "$bin" sync; rc=$?
check "state of 2 GB: exit 1" [ $rc -eq 1 ]
check "state of 2 GB: said" grep -qxF "moonrill: $MOONRILL_HOME/events.mrl.published is too large for a state file (more than 64 MB)" "$work/measured.err"
check "state of 2 GB: memory bounded ($peak KB)" [ "$peak" -lt 400000 ]
rm "$MOONRILL_HOME/events.mrl.published"
lock="$MOONRILL_HOME/events.mrl.published.lock"
rm -f "$lock" && mkdir "$lock"
timeout 60 "$bin" sync >"$work/out" 2>"$work/err"; rc=$?
check "lock a folder: exit 1" [ $rc -eq 1 ]
check "lock a folder: said" grep -qxF "moonrill: $lock is a folder, not a lock file" "$work/err"
rmdir "$lock" && ln -s "$work/target" "$lock"
timeout 60 "$bin" sync >"$work/out" 2>"$work/err"; rc=$?
check "lock a link: exit 1" [ $rc -eq 1 ]
check "lock a link: said" grep -qxF "moonrill: $lock is a symbolic link, not a lock file" "$work/err"
rm "$lock"

# Two syncs started at one instant: the list another sync holds for a moment is waited for,
# and neither takes the other for a window.
flock "$MOONRILL_HOME/.moonrill.lock" sleep 2 & holder=$!
sleep 0.5
timeout 60 "$bin" sync >"$work/out" 2>"$work/err"; rc=$?
wait $holder
check "the list held for a moment: waited for, exit 0 ($rc)" [ $rc -eq 0 ]
check "the list held for a moment: no window said" absent "Moonrill is running" "$work/err"
timeout 60 "$bin" sync >"$work/out1" 2>"$work/err1" & one=$!
timeout 60 "$bin" sync >"$work/out2" 2>"$work/err2"; two=$?
wait $one; one=$?
check "two syncs at once: no window said" absent "Moonrill is running" "$work/err1" "$work/err2"
check "two syncs at once: statuses $one $two" [ $one -le 1 ]
check "two syncs at once: statuses $one $two" [ $two -le 1 ]

# An emptied side: both answers offered, and --restore puts the events back.
fresh ok
printf '$$Gym$$%s$$Weekly$$0$$\r\n' "$(date -d '+2 day' +%F)" >> "$MOONRILL_HOME/events.mrl"
timeout 60 "$bin" sync >"$work/out" 2>"$work/err"
timeout 60 "$bin" sync >"$work/out" 2>"$work/err"; rc=$?
check "server emptied: exit 1" [ $rc -eq 1 ]
check "server emptied: both answers offered" grep -qxF "moonrill: to remove them from the list too, run: moonrill sync --confirm-removal; to put them back on the server, run: moonrill sync --restore" "$work/err"
: > "$work/ok.log"
timeout 60 "$bin" sync --restore >"$work/out" 2>"$work/err"; rc=$?
check "--restore: exit 0 ($rc)" [ $rc -eq 0 ]
check "--restore: put back" [ "$(grep -c '^PUT' "$work/ok.log")" -eq 3 ]

wait $trickler
read -r rc took < "$work/trickle.rc"
check "trickle: exit 1 ($rc)" [ "$rc" -eq 1 ]
check "trickle: given up at its deadline ($took s)" [ "$took" -ge 170 ]
check "trickle: given up at its deadline ($took s)" [ "$took" -le 240 ]
check "trickle: said" grep -q "did not answer in time" "$work/trickle.err"

summary "sync bounds"
