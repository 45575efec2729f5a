#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the flash card window's pictures: the cheerful background that is
# stretched behind the card, and the 14 toolbar pictures (the digits 0 to 9,
# Enter answer, Clear answer box, Return to Main Menu, Exit Numerola).
# Run it again after changing a picture; the results are kept in the repo.
# Needs: ImageMagick (convert) and fonts-dejavu-core.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out="$here/pictures"
mkdir -p "$out"
font=DejaVu-Sans-Bold
# Strip dates and other chunks so a rerun gives the same bytes.
plain=(-strip -define png:exclude-chunks=date,time)

# Background: a sky, a sun, two clouds, green hills and a few flowers.
convert -size 640x480 gradient:'#7ec8f5'-'#d9f1ff' \
    -fill '#ffd93b' -stroke '#ffb000' -strokewidth 4 -draw 'circle 90,85 90,35' \
    -stroke '#ffb000' -strokewidth 5 \
    -draw 'line 90,15 90,0' -draw 'line 90,155 90,170' -draw 'line 20,85 5,85' \
    -draw 'line 160,85 175,85' -draw 'line 40,35 28,23' -draw 'line 140,135 152,147' \
    -draw 'line 140,35 152,23' -draw 'line 40,135 28,147' \
    -stroke none -fill white \
    -draw 'ellipse 260,70 50,24 0,360' -draw 'ellipse 300,60 45,30 0,360' \
    -draw 'ellipse 335,75 40,20 0,360' \
    -draw 'ellipse 470,120 42,18 0,360' -draw 'ellipse 505,110 38,24 0,360' \
    -draw 'ellipse 535,124 32,16 0,360' \
    -fill '#8fd46a' -draw 'ellipse 150,520 330,190 0,360' \
    -fill '#6cbf4a' -draw 'ellipse 540,540 330,210 0,360' \
    -fill '#e94f64' -draw 'circle 60,400 60,390' -draw 'circle 230,380 230,371' \
    -fill '#f7a531' -draw 'circle 140,430 140,421' -draw 'circle 330,440 330,430' \
    -fill '#9b6be0' -draw 'circle 420,410 420,401' -draw 'circle 590,440 590,431' \
    -fill '#ffe45c' -draw 'circle 60,400 60,396' -draw 'circle 230,380 230,376' \
    -draw 'circle 140,430 140,426' -draw 'circle 330,440 330,436' \
    -draw 'circle 420,410 420,406' -draw 'circle 590,440 590,436' \
    -fill '#e94f64' -draw 'ellipse 200,215 26,32 0,360' -fill '#3b8beb' \
    -draw 'ellipse 150,240 24,30 0,360' -fill '#f7a531' -draw 'ellipse 245,250 22,28 0,360' \
    -stroke '#555555' -strokewidth 1 -fill none \
    -draw 'bezier 200,247 195,290 210,320 200,360' \
    -draw 'bezier 150,270 160,300 150,330 160,360' \
    -draw 'bezier 245,278 240,310 250,330 240,360' \
    "${plain[@]}" "$out/background.png"

# A toolbar picture: a coloured rounded square with a white sign on it.
button() { # file colour text pointsize
    convert -size 30x30 xc:none -fill "$2" -stroke '#00000066' -strokewidth 1 \
        -draw 'roundrectangle 0,0 29,29 7,7' -stroke none -fill white -font "$font" \
        -pointsize "$4" -gravity center -annotate +0+1 "$3" "${plain[@]}" "$out/$1"
}

colours=('#e53935' '#fb8c00' '#f9a825' '#43a047' '#00897b' '#1e88e5' '#3949ab' '#8e24aa'
         '#d81b60' '#6d4c41')
for d in 0 1 2 3 4 5 6 7 8 9; do
    button "digit$d.png" "${colours[$d]}" "$d" 22
done
button enter.png '#2e7d32' '↵' 22
button clear.png '#757575' 'C' 20

# Return to Main Menu: a little house.
convert -size 30x30 xc:none -fill '#1565c0' -stroke '#00000066' -strokewidth 1 \
    -draw 'roundrectangle 0,0 29,29 7,7' -stroke none -fill white \
    -draw 'polygon 15,5 26,15 4,15' -draw 'rectangle 7,15 23,25' \
    -fill '#1565c0' -draw 'rectangle 13,18 17,25' "${plain[@]}" "$out/menu.png"

# Exit Numerola: a white cross on red.
convert -size 30x30 xc:none -fill '#c62828' -stroke '#00000066' -strokewidth 1 \
    -draw 'roundrectangle 0,0 29,29 7,7' -stroke white -strokewidth 4 \
    -draw 'line 9,9 21,21' -draw 'line 21,9 9,21' "${plain[@]}" "$out/exit.png"

echo "pictures written to $out"
