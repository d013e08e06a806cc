#!/usr/bin/env bash
# Draws the rates page's pictures with ImageMagick. Run from this folder; the PNGs are kept in
# the repository, so a build does not need this script.
set -euo pipefail
cd "$(dirname "$0")"
F=/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf

# Previous and Next arrows, 32 x 23, drawn over their buttons.
convert -depth 8 -size 32x23 xc:none -fill '#1565c0' -stroke '#0d47a1' -strokewidth 1 \
  -draw "polygon 3,11 14,2 14,7 28,7 28,15 14,15 14,20" PNG32:prev.png
convert -depth 8 -size 32x23 xc:none -fill '#1565c0' -stroke '#0d47a1' -strokewidth 1 \
  -draw "polygon 28,11 17,2 17,7 3,7 3,15 17,15 17,20" PNG32:next.png

# Note icon, 17 x 17: a sheet with lines.
convert -depth 8 -size 17x17 xc:none -fill '#fffde7' -stroke '#8d6e63' -strokewidth 1 \
  -draw "rectangle 2,1 14,15" -stroke '#5d4037' \
  -draw "line 4,5 12,5" -draw "line 4,8 12,8" -draw "line 4,11 10,11" PNG32:note.png

# The four sample portfolios, 286 x 125: a pie of equity (blue) against fixed income (green)
# and the split in words.
pie() { # file equity-percent heading
  local f=$1 eq=$2 title=$3
  local end=$(( -90 + eq * 360 / 100 ))
  convert -depth 8 -size 286x125 xc:white -stroke '#607d8b' -strokewidth 1 -fill none \
    -draw "rectangle 0,0 285,124" \
    -stroke white -strokewidth 1 \
    -fill '#2e7d32' -draw "ellipse 62,64 48,48 0,360" \
    -fill '#1565c0' -draw "path 'M 62,64 L 62,16 A 48,48 0 $([ "$eq" -gt 50 ] && echo 1 || echo 0),1 $(awk -v a=$end 'BEGIN{printf "%.2f,%.2f", 62+48*cos(a*3.14159265/180), 64+48*sin(a*3.14159265/180)}') Z'" \
    -stroke none -fill '#800000' -font "$F" -pointsize 11 -annotate +122+28 "$title" \
    -fill '#1565c0' -draw "rectangle 124,52 136,64" -fill black -pointsize 11 \
    -annotate +142+63 "Equity Funds - ${eq}%" \
    -fill '#2e7d32' -draw "rectangle 124,78 136,90" -fill black \
    -annotate +142+89 "Fixed Income Funds - $((100 - eq))%" PNG32:$f
}
pie portfolio0.png 20 "Low Risk/Low Return"
pie portfolio1.png 40 "Moderately Low Return/Risk"
pie portfolio2.png 60 "Moderately High Return/Risk"
pie portfolio3.png 80 "High Return/High Risk"
