#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How much CPU a drill costs while it waits for an answer: starts Numerola on
# a virtual X display, opens the addition drill through the menus as a child
# would, leaves the first card unanswered and reports the CPU time the
# process uses over 10 seconds of waiting. A waiting drill should sleep in
# the event queue, so the figure should be close to zero.
# Usage: bench/practice_idle_cpu.sh [screenshot.png]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$ROOT/scripts/lib.sh"

ensure_packages "${BUILD_PACKAGES[@]}" xvfb xdotool imagemagick
ensure_runtime_dir
build=${NUMEROLA_BUILD:-$ROOT/build}
cmake -S "$ROOT" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target numerola >/dev/null

seconds=10
shot=${1:-}
work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

start_xvfb "$work"
pids+=("$XVFB_PID")

cd "$work"
write_first_run_sound_lists

"$build/numerola" >/dev/null 2>&1 &
app=$!
pids+=($app)

# Waits for a visible window whose name matches, other than those given.
window() { # pattern [window to skip]
    local found
    for _ in $(seq 100); do
        found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -vx "${2:-none}" | head -1 || true)
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.1
    done
    echo "no window named $1 appeared" >&2
    return 1
}

# Middles of the buttons, from their twips at 96 dpi (15 twips a pixel).
splash=$(window '^Numerola$')
xdotool mousemove --window "$splash" 181 354 click 1            # Continue
menu=$(window '^Numerola$' "$splash")
sleep 0.3
xdotool mousemove --window "$menu" 205 114 click 1              # Practice Flash Cards
practice=$(window '^Practice Flash Cards Menu$')
sleep 0.3
xdotool mousemove --window "$practice" 191 79 click 1           # Addition
card=$(window '^Addition$')
sleep 1

ticks() { awk '{ print $14 + $15 }' "/proc/$app/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep "$seconds"
after=$(ticks)
[ -n "$shot" ] && import -window "$card" -strip "$shot"

awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" 'BEGIN {
    cpu = t / hz
    printf "CPU time while one card waited %d s: %.2f s (%.1f%% of one core)\n", s, cpu, 100 * cpu / s
}'
