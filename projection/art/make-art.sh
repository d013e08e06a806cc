#!/usr/bin/env bash
# Draws the result pages' pictures with ImageMagick. Run from this folder; the PNGs are kept in
# the repository, so a build does not need this script.
set -euo pipefail
cd "$(dirname "$0")"

# Previous and Next arrows, 32 x 23, drawn over their buttons.
convert -depth 8 -size 32x23 xc:none -fill '#1565c0' -stroke '#0d47a1' -strokewidth 1 \
  -draw "polygon 3,11 14,2 14,7 28,7 28,15 14,15 14,20" PNG32:prev.png
convert -depth 8 -size 32x23 xc:none -fill '#1565c0' -stroke '#0d47a1' -strokewidth 1 \
  -draw "polygon 28,11 17,2 17,7 3,7 3,15 17,15 17,20" PNG32:next.png
