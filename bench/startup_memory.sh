#!/usr/bin/env bash
# Start-up time and resident memory of Numerola on a virtual X display, with
# no sound server (so the welcome sound costs nothing): the time from the
# start of the process to the splash window on the screen (median of 5
# starts), then the resident memory (VmRSS) on the main menu and with the
# first card of the addition drill waiting.
# Usage: bench/startup_memory.sh [starts]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$ROOT/scripts/lib.sh"

ensure_packages "${BUILD_PACKAGES[@]}" xvfb xdotool
ensure_runtime_dir
cmake -S "$ROOT" -B "$ROOT/build" -G Ninja >/dev/null
cmake --build "$ROOT/build" --target numerola >/dev/null

starts=${1:-5}
work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb
# No sound server: the player gives up at once.
export PULSE_SERVER="unix:$work/no-such-server"

# Sound lists as a first run leaves them, so no start-up message shows.
cd "$work"
printf 'HOORAH.WAV\r\nMESSAGE.WAV\r\nWHYME.WAV\r\nMOVING.WAV\r\nMESSAGE.WAV\r\n' >SNDNORND.DAT
printf 'WHYME.WAV\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n' >SNDERR.DAT
printf 'MOVING.WAV\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n' >SNDCOR.DAT
printf 'MESSAGE.WAV\r\n\r\n\r\n\r\n\r\n' >SNDQUE.DAT
printf 'HOORAH.WAV\r\n\r\n\r\n\r\n\r\n' >SNDCON.DAT
printf 'MESSAGE.WAV\r\n\r\n\r\n\r\n\r\n' >SNDINF.DAT

window() { # pattern [window to skip]
    local found
    for _ in $(seq 2000); do
        found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -vx "${2:-none}" | head -1 || true)
        [ -n "$found" ] && { echo "$found"; return 0; }
    done
    echo "no window named $1 appeared" >&2
    return 1
}
rss_mb() { awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }

times=()
for i in $(seq "$starts"); do
    t0=$(date +%s%N)
    "$ROOT/build/numerola" >/dev/null 2>"$work/stderr" &
    app=$!
    pids+=($app)
    splash=$(window '^Numerola$') || { cat "$work/stderr" >&2; exit 1; }
    t1=$(date +%s%N)
    times+=($(((t1 - t0) / 1000000)))
    if [ "$i" -lt "$starts" ]; then
        kill "$app"
        wait "$app" 2>/dev/null || true
    fi
done
median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }')
echo "start-up to the splash shown: median ${median} ms of ${starts} starts (${times[*]} ms)"

# Middles of the buttons, from their twips at 96 dpi (15 twips a pixel).
xdotool mousemove --window "$splash" 181 354 click 1            # Continue
menu=$(window '^Numerola$' "$splash")
sleep 1
echo "resident memory on the main menu: $(rss_mb "$app") MB"
xdotool mousemove --window "$menu" 205 114 click 1              # Practice Flash Cards
practice=$(window '^Practice Flash Cards Menu$')
sleep 0.3
xdotool mousemove --window "$practice" 191 79 click 1           # Addition
window '^Addition$' >/dev/null
sleep 1
echo "resident memory with a drill card waiting: $(rss_mb "$app") MB"
