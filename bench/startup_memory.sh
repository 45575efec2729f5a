#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time and resident memory of Numerola beside a bare Qt window of the
# same kind (bench/bare_window.cpp: a main window with a toolbar, a label and
# a line edit), on one virtual X display in one run. The two are started in
# turn, which of them goes first changing every round, so both meet the same
# load. A start is timed from the process's start to its first window being
# mapped, and to the program first drawing in it (bench/map_time, which waits
# on the display's events and does not poll). The drawing is what a person
# waits for: work a program does between the two (loading its fonts, say)
# is hidden from the first figure but not from the second. There is no sound
# server, so the welcome sound costs nothing.
#
# Prints the medians of both start-up times and their ratios, the resident
# memory (VmRSS) of the bare window and of Numerola on its main menu and
# their ratio, and Numerola's memory with the first addition card waiting.
# Usage: bench/startup_memory.sh [starts, at least 11; 15 by default]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$ROOT/scripts/lib.sh"

build=${NUMEROLA_BUILD:-$ROOT/build}
starts=${1:-15}
[ "$starts" -ge 11 ] || { echo "at least 11 starts" >&2; exit 2; }
ensure_packages "${BUILD_PACKAGES[@]}" libxcb1-dev libxcb-damage0-dev xvfb xdotool
ensure_runtime_dir
cmake -S "$ROOT" -B "$build" -G Ninja -DNUMEROLA_BUILD_TESTS=ON >/dev/null
cmake --build "$build" --target numerola bare_window map_time >/dev/null

work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

start_xvfb "$work"
pids+=("$XVFB_PID")
# No sound server: the player gives up at once.
export PULSE_SERVER="unix:$work/no-such-server"

cd "$work"
write_first_run_sound_lists

numerola=("$build/numerola")
bare=("$build/bench/bare_window")

# Starts a program and waits for its window to be drawn in; sets ms (to the
# window mapped), drawn_ms, pid and wid.
launch() { # window-name program...
    local out
    out=$("$build/bench/map_time" "$@" 2>"$work/stderr") || { cat "$work/stderr" >&2; exit 1; }
    read -r ms pid wid drawn_ms <<<"$out"
    pids+=("$pid")
}
stop() { kill "$1" 2>/dev/null || true; while kill -0 "$1" 2>/dev/null; do sleep 0.01; done; }
median() { printf '%s\n' "$@" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
rss_mb() { awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# Waits for a visible window whose name matches, other than the one given.
window() { # pattern [window to skip]
    local found
    for _ in $(seq 200); do
        found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -vx "${2:-none}" | head -1 || true)
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.05
    done
    echo "no window named $1 appeared" >&2
    return 1
}

# One start of each, untimed, so both find their files in the page cache.
launch 'Bare Qt window' "${bare[@]}"; stop "$pid"
launch Numerola "${numerola[@]}"; stop "$pid"

bare_ms=()
numerola_ms=()
bare_drawn=()
numerola_drawn=()
for i in $(seq "$starts"); do
    for which in $([ $((i % 2)) -eq 0 ] && echo "bare numerola" || echo "numerola bare"); do
        if [ "$which" = bare ]; then
            launch 'Bare Qt window' "${bare[@]}"
            bare_ms+=("$ms")
            bare_drawn+=("$drawn_ms")
        else
            launch Numerola "${numerola[@]}"
            numerola_ms+=("$ms")
            numerola_drawn+=("$drawn_ms")
        fi
        stop "$pid"
    done
done
b=$(median "${bare_ms[@]}")
n=$(median "${numerola_ms[@]}")
bd=$(median "${bare_drawn[@]}")
nd=$(median "${numerola_drawn[@]}")
echo "bare Qt window mapped:   median ${b} ms of ${starts} starts (${bare_ms[*]})"
echo "Numerola splash mapped:  median ${n} ms of ${starts} starts (${numerola_ms[*]})"
echo "start-up ratio to the window mapped: $(ratio "$n" "$b") times the bare window"
echo "bare Qt window drawn:    median ${bd} ms of ${starts} starts (${bare_drawn[*]})"
echo "Numerola splash drawn:   median ${nd} ms of ${starts} starts (${numerola_drawn[*]})"
echo "start-up ratio to the window drawn: $(ratio "$nd" "$bd") times the bare window"

# Memory: each settled for a second on its first window, the program on its
# main menu; the median of three starts each.
bare_rss=()
menu_rss=()
for _ in 1 2 3; do
    launch 'Bare Qt window' "${bare[@]}"
    sleep 1
    bare_rss+=("$(rss_mb "$pid")")
    stop "$pid"

    launch Numerola "${numerola[@]}"
    splash=$wid
    # Middles of the buttons, from their twips at 96 dpi (15 twips a pixel).
    xdotool mousemove --window "$splash" 181 354 click 1        # Continue
    menu=$(window '^Numerola$' "$splash")
    sleep 1
    menu_rss+=("$(rss_mb "$pid")")
    stop "$pid"
done
br=$(median "${bare_rss[@]}")
mr=$(median "${menu_rss[@]}")
echo "resident memory, bare Qt window:         ${br} MB (${bare_rss[*]})"
echo "resident memory, Numerola on main menu:  ${mr} MB (${menu_rss[*]})"
echo "memory ratio: $(ratio "$mr" "$br") times the bare window"

launch Numerola "${numerola[@]}"
splash=$wid
xdotool mousemove --window "$splash" 181 354 click 1            # Continue
menu=$(window '^Numerola$' "$splash")
sleep 0.3
xdotool mousemove --window "$menu" 205 114 click 1              # Practice Flash Cards
practice=$(window '^Practice Flash Cards Menu$')
sleep 0.3
xdotool mousemove --window "$practice" 191 79 click 1           # Addition
window '^Addition$' >/dev/null
sleep 1
echo "resident memory with a drill card waiting: $(rss_mb "$pid") MB"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
