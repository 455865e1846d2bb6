#!/usr/bin/env bash
# The real program, installed and run from elsewhere, in a real window with a real pointer. Takes the build folder.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2> /dev/null || true; rm -rf "$scratch"' EXIT
cd "$scratch"
# The display's libraries keep memory to the end, which is not ours to free.
export XDG_DATA_HOME=$scratch/data SDL_AUDIODRIVER=none ASAN_OPTIONS=detect_leaks=0

fail() { echo "$1" >&2; cat log >&2; exit 1; }
eventually() { for _ in $(seq 300); do "$@" && return; sleep 0.1; done; fail "never happened: $*"; }
click() { xdotool mousemove --window "$window" $(($1 * 5 / 4)) $(($2 * 3 / 2)) sleep 0.1 click 1 sleep 0.1; }
stored() { grep -qs "$1" data/tyxquenmoor/room1.json; }
clicking() { click "$1" "$2" && stored "$3"; }
ended() { ! kill -0 "$game" 2> /dev/null; }
agreeing() { xdotool key Escape sleep 0.1 && click 318 300 && ended; }

cmake --install "$build" --prefix installed > log
[ -f installed/share/applications/tyxquenmoor.desktop ] || fail "no desktop entry"
program=installed/bin/tyxquenmoor

$program --help | grep -q -- --level || fail "--help does not help"
! $program --no-such-option 2> log && grep -q Usage log || fail "an unknown option is accepted"
! env -u DISPLAY -u WAYLAND_DISPLAY $program 2> log && [ "$(wc -l < log)" = 1 ] || fail "no display is not one line"

$program --verbose 2> log &
game=$!
eventually grep -q "runs silent" log
window=$(xdotool search --sync --name '^TyxQuenmoor$')
xdotool windowsize --sync "$window" 1000 720 windowmove "$window" 0 0 windowfocus "$window"
eventually clicking 250 296 '"coinPoint": 1000'  # Play, once the splash is over
eventually clicking 545 162 '"coinPoint": 750'   # level 2
eventually grep -q parrr log
eventually agreeing 2> /dev/null                 # the back key leaves the level, and then the game
wait "$game" || fail "the game ended badly"
stored '"levelopen_2": true' || fail "level 2 is not stored as opened"
