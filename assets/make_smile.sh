#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the smiling face of the results window: 32 x 32 pixels in 16
# colours, a yellow face on the windows' grey. Needs ImageMagick.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$here/pictures"
convert -size 32x32 xc:'#C0C0C0' \
    -fill '#FFFF00' -stroke '#000000' -strokewidth 1 -draw 'circle 15.5,15.5 15.5,1.5' \
    -fill '#000000' -stroke none -draw 'ellipse 11,12 2,3 0,360' -draw 'ellipse 20,12 2,3 0,360' \
    -fill none -stroke '#000000' -strokewidth 2 -draw 'arc 8,11 23,25 25,155' \
    -colors 16 -type Palette "PNG8:$here/pictures/SMILE.png"
echo "picture written to $here/pictures/SMILE.png"
