#!/usr/bin/env bash
# Redraws the entry pages' picture buttons (run by hand; the PNGs are committed).
set -euo pipefail
cd "$(dirname "$0")"
convert -size 21x21 xc:none -fill '#3b6ea5' -stroke '#1d3f66' -draw 'roundrectangle 0,0 20,20 4,4' \
  -fill white -stroke none -draw 'circle 5,10 6.6,10' -draw 'circle 10,10 11.6,10' -draw 'circle 15,10 16.6,10' \
  edit.png
convert -size 66x33 xc:none -fill '#2f7d32' -stroke '#1b4d1d' -draw 'roundrectangle 0,0 65,32 6,6' \
  -fill white -stroke none -font Liberation-Sans-Bold -pointsize 13 -annotate +8+21 'Next' \
  -draw 'polygon 46,9 58,16 46,23' next.png
