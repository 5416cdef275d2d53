#!/usr/bin/env bash
# Starts the real game in a window on a virtual X display, resizes the window, clicks the
# gallery's counting button twice and closes the window: the game must count both clicks and
# leave with exit code 0.
set -euo pipefail
game=$1
work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

display=""
for n in $(seq 90 140); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    display=":$n"
    break
done
[ -n "$display" ] || { echo "no free X display number"; exit 1; }
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
export DISPLAY=$display
unset SDL_VIDEODRIVER
export ALSOFT_DRIVERS=null

# The debug switch keeps the log on past the loading screen, which this script reads.
echo '{"Debug": true}' >"$work/settings.json"
"$game" --scene Gallery --size 540x960 --data-dir "$work/data" --config "$work/settings.json" >"$work/out.log" 2>"$work/err.log" &
game_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name "Tasty Jumble" | head -n 1) || {
    echo "the game's window never appeared"; cat "$work/err.log"; exit 1; }
# The loading screen comes first; the gallery says when it is open.
for _ in $(seq 300); do grep -q "Gallery: open" "$work/err.log" && break; sleep 0.1; done
grep -q "Gallery: open" "$work/err.log" || { echo "the gallery never opened"; cat "$work/err.log"; exit 1; }
sleep 0.5

# A resizable window: the window manager-less server honours the request directly.
xdotool windowsize "$window" 600 900
sleep 0.5
read -r width height < <(xdotool getwindowgeometry "$window" | awk '/Geometry/ {split($2, s, "x"); print s[1], s[2]}')
[ "$width" = 600 ] && [ "$height" = 900 ] || { echo "window did not resize: ${width}x${height}"; exit 1; }

# The counting button sits at the middle of the screen, 62% of the way down; after the resize
# the 540x960 screen is letterboxed into 600x900, which keeps the centre.
click_x=$((width / 2))
click_y=$(awk -v h="$height" 'BEGIN { printf "%d", h * 0.5 + (h * 0.12) }')
for _ in 1 2; do
    xdotool mousemove --window "$window" "$click_x" "$click_y" click 1
    sleep 0.4
done
sleep 0.5
# SDL turns the terminate signal into a quit request, as closing the window does.
kill -TERM "$game_pid"
for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
status=0
wait "$game_pid" || status=$?
game_pid=""
grep -q "Gallery: counted 2 clicks" "$work/err.log" || {
    echo "the clicks did not reach the button"; cat "$work/err.log"; exit 1; }
[ "$status" -eq 0 ] || { echo "the game left with exit code $status"; cat "$work/err.log"; exit 1; }
