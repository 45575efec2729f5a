#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the program's built-in sounds: short words spoken by espeak-ng and
# trimmed and levelled by sox. Run it again after changing a word.
# Needs: espeak-ng, sox (and ImageMagick for the pictures, see make_pictures.sh).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out="$here/sounds"
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

say() { # file voice speed pitch words...
    local file=$1 voice=$2 speed=$3 pitch=$4
    shift 4
    espeak-ng -v "$voice" -s "$speed" -p "$pitch" -w "$tmp/raw.wav" "$*"
    sox "$tmp/raw.wav" -r 22050 -c 1 -b 16 "$out/$file" \
        norm -1 silence 1 0.05 0.5% reverse silence 1 0.05 0.5% reverse
}

say WELCOME.WAV en-us+f3 140 60 "Welcome to Numerola! Let's play with numbers."
say HOORAH.WAV  en-us+f3 150 75 "Hooray! Congratulations!"
say MESSAGE.WAV en-us+f3 150 55 "Please read this."
say WHYME.WAV   en-us+f3 145 45 "Oops! Try again."
say MOVING.WAV  en-us+f3 160 70 "Great job!"
echo "sounds written to $out"
