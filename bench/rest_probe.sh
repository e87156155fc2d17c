#!/usr/bin/env bash
# Measures the share of one core that the real game takes on its screens at rest, in a window at 540x960 on
# the X display DISPLAY, beside a floor: an SDL window that presents once and waits.
#   bench/rest_probe.sh [GAME] [SECONDS]        for example: DISPLAY=:91 bench/rest_probe.sh build/release/klondike 5
set -euo pipefail
game=$(realpath "${1:-$(dirname "$0")/../build/release/klondike}")
seconds=${2:-5}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work" || true' EXIT

# The time that a process's threads have spent on a core, in nanoseconds.
on_cpu() {
    local total=0 task
    for task in /proc/"$1"/task/*/schedstat; do
        read -r ran _ <"$task" 2>/dev/null && total=$((total + ran))
    done
    echo "$total"
}

# share PID: percent of a core over the next $seconds.
share() {
    local before after start end
    before=$(on_cpu "$1") start=$(date +%s%N)
    sleep "$seconds"
    after=$(on_cpu "$1") end=$(date +%s%N)
    awk -v ran=$((after - before)) -v real=$((end - start)) 'BEGIN { printf "%.3f", 100 * ran / real }'
}

cat >"$work/floor.c" <<'C'
#include <SDL.h>
int main(void) {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("Floor", 0, 0, 540, 960, 0);
    SDL_FillRect(SDL_GetWindowSurface(window), NULL, 0x204020);
    SDL_UpdateWindowSurface(window);
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {}
    SDL_Quit();
    return 0;
}
C
# shellcheck disable=SC2046
cc "$work/floor.c" -o "$work/floor" $(sdl2-config --cflags --libs)
"$work/floor" &
floor=$!
sleep 1
echo "floor $(share $floor)"
kill $floor

mkdir "$work/data"
"$game" --size 540x960 --data-dir "$work/data" >"$work/log" 2>&1 &
pid=$!
sleep 6
window=$(xdotool search --name '^Klondike$' | head -1)
tap() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep "${3:-3}"; }
park() { xdotool mousemove --window "$window" 530 480; sleep 2; }
shoot() { [ -z "${SHOTS:-}" ] || import -window root "$SHOTS/$1.png"; }
measure() {
    park
    echo "$1 $(share $pid)"
    shoot "$1"
}

# The places of the buttons at 540x960, from the top left.
tap 367 594      # privacy: yes
tap 455 804      # cookies: OK
measure menu
tap 69 903; measure map; tap 40 40         # the map's back arrow
tap 169 903; measure wheel; tap 496 36     # the wheel's close button
tap 269 903; measure shop; tap 500 38       # the shop's close button
tap 370 890; measure theme; tap 476 144     # the theme's close button
tap 470 890; measure settings; tap 476 80   # the settings' close button
tap 270 614 8; measure first-play-question
tap 167 610 10; measure gesture-pop-up
tap 270 716; measure table

# Not at rest, for comparison: a card dragged about, and the wheel while it spins.
xdotool mousemove --window "$window" 40 240 mousedown 1
for step in $(seq 1 $((seconds * 40 + 40))); do
    xdotool mousemove --window "$window" $((140 + step % 40 * 5)) $((400 + step % 20 * 6))
    sleep 0.025
done &
sleep 0.5
echo "drag $(share $pid)"
wait $!
xdotool mousemove --window "$window" 40 240 mouseup 1
sleep 2
tap 56 840 5     # the table's menu button
tap 169 903; tap 270 768 0.5
echo "spin $(share $pid)"
shoot spin
