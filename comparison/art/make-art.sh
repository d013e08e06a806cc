#!/usr/bin/env bash
# Draws the worksheet and chart pictures with ImageMagick. Run from this folder; the PNGs are
# kept in the repository, so a build does not need this script.
set -euo pipefail
cd "$(dirname "$0")"
F=/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf

# Previous and Next arrows, 32 x 23, drawn over their buttons.
convert -depth 8 -size 32x23 xc:none -fill '#1565c0' -stroke '#0d47a1' -strokewidth 1 \
  -draw "polygon 3,11 14,2 14,7 28,7 28,15 14,15 14,20" PNG32:prev.png
convert -depth 8 -size 32x23 xc:none -fill '#1565c0' -stroke '#0d47a1' -strokewidth 1 \
  -draw "polygon 28,11 17,2 17,7 3,7 3,15 17,15 17,20" PNG32:next.png

# Chart icon, 14 x 14: four bars in the chart's colours on a base line.
convert -depth 8 -size 14x14 xc:none -stroke none \
  -fill 'rgb(255,0,0)' -draw "rectangle 1,6 3,12" \
  -fill 'rgb(0,200,0)' -draw "rectangle 4,9 6,12" \
  -fill 'rgb(0,0,255)' -draw "rectangle 7,4 9,12" \
  -fill 'rgb(230,200,0)' -draw "rectangle 10,1 12,12" \
  -fill black -draw "rectangle 0,13 13,13" PNG32:chart.png

# Catch-up icon, 20 x 16: a coin with a plus sign.
convert -depth 8 -size 20x16 xc:none \
  -fill '#f9c74f' -stroke '#b8860b' -strokewidth 1.5 -draw "circle 8,8 8,1.5" \
  -stroke none -fill '#8d5a00' -draw "rectangle 7,4 9,12" -draw "rectangle 4,7 12,9" \
  -fill 'rgb(230,90,230)' -draw "rectangle 16,2 17,8" -draw "rectangle 14,4 19,6" PNG32:zor.png

# Decoration of the chart pages, 32 x 32: a small bar chart on a card.
convert -depth 8 -size 32x32 xc:none \
  -fill white -stroke '#607d8b' -strokewidth 1 -draw "roundrectangle 1,1 30,30 3,3" \
  -stroke none -fill 'rgb(255,0,0)' -draw "rectangle 6,14 10,26" \
  -fill 'rgb(0,200,0)' -draw "rectangle 12,19 16,26" \
  -fill 'rgb(0,0,255)' -draw "rectangle 18,9 22,26" \
  -fill 'rgb(230,200,0)' -draw "rectangle 24,5 27,26" PNG32:pie.png
