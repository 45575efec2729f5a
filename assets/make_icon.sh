#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the program's icon, drawn by hand in numerola.svg, to the PNG that
# the program shows as its window icon (Qt here has no SVG image plugin).
# Run it again after changing the SVG; the PNG is kept in the repo.
# Needs: librsvg2-bin (rsvg-convert).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$here/pictures"
rsvg-convert -w 256 -h 256 "$here/numerola.svg" -o "$here/pictures/numerola.png"
