#!/usr/bin/env bash
# Draws the program's pictures with ImageMagick. Run from this folder; the PNGs are kept in
# the repository, so a build does not need this script.
set -euo pipefail
cd "$(dirname "$0")"
F=/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf

# Splash picture, 398 x 306 on white: a savings jar beside rising bars and an arrow.
convert -depth 8 -size 398x306 xc:white \
  -fill '#e8f7e8' -stroke none -draw "roundrectangle 10,10 388,296 18,18" \
  -fill '#2e7d32' -draw "rectangle 40,220 80,270" \
  -fill '#388e3c' -draw "rectangle 95,190 135,270" \
  -fill '#43a047' -draw "rectangle 150,150 190,270" \
  -fill '#4caf50' -draw "rectangle 205,105 245,270" \
  -fill '#66bb6a' -draw "rectangle 260,60 300,270" \
  -stroke '#1b5e20' -strokewidth 3 -draw "line 30,270 370,270" \
  -stroke '#a5332f' -strokewidth 6 -fill none -draw "polyline 50,200 115,170 170,130 225,85 300,45" \
  -stroke none -fill '#a5332f' -draw "polygon 318,30 290,36 306,58" \
  -fill '#f9c74f' -stroke '#b8860b' -strokewidth 3 -draw "circle 340,200 340,236" \
  -fill '#b8860b' -stroke none -font "$F" -pointsize 40 -draw "text 328,215 '\$'" \
  PNG24:splash.png

# Small picture beside the notice line, 17 x 21: a leaf.
convert -depth 8 -size 17x21 xc:'rgb(192,255,192)' \
  -fill '#2e7d32' -draw "ellipse 8,10 6,9 0,360" \
  -stroke '#c0ffc0' -strokewidth 1 -draw "line 8,3 8,18" PNG24:notice.png

# Logo of the menu, 32 x 49: a shield with a sprout.
convert -depth 8 -size 32x49 xc:'rgb(192,255,192)' \
  -fill '#1b5e20' -draw "polygon 2,2 30,2 30,28 16,47 2,28" \
  -fill '#c0ffc0' -draw "polygon 6,6 26,6 26,27 16,41 6,27" \
  -fill '#2e7d32' -draw "rectangle 15,16 17,36" \
  -draw "ellipse 11,18 5,3 0,360" -draw "ellipse 21,13 5,3 0,360" PNG24:logo.png

# Program icon, 32 x 32: a green coin with a rising arrow.
convert -depth 8 -size 32x32 xc:none \
  -fill '#2e7d32' -draw "circle 16,16 16,1" \
  -stroke white -strokewidth 3 -fill none -draw "polyline 7,23 13,16 18,19 25,10" \
  -stroke none -fill white -draw "polygon 27,7 20,8 26,14" PNG32:icon.png

# Menu option icons, 32 x 32 on the page colour.
bg='rgb(192,255,192)'
convert -depth 8 -size 32x32 xc:"$bg" -fill '#00695c' -draw "roundrectangle 4,2 27,29 3,3" \
  -fill white -font "$F" -pointsize 22 -draw "text 10,24 '?'" PNG24:option0.png
convert -depth 8 -size 32x32 xc:"$bg" -fill white -stroke '#00695c' -strokewidth 2 \
  -draw "rectangle 3,6 28,25" -stroke none -fill '#00695c' -draw "rectangle 6,10 16,12" \
  -draw "rectangle 6,15 20,17" -draw "rectangle 6,20 12,22" \
  -fill '#2e7d32' -font "$F" -pointsize 12 -draw "text 19,23 '\$'" PNG24:option2.png
convert -depth 8 -size 32x32 xc:"$bg" -fill '#00695c' -draw "rectangle 4,22 9,28" \
  -draw "rectangle 12,16 17,28" -draw "rectangle 20,9 25,28" \
  -stroke '#a5332f' -strokewidth 2 -fill none -draw "polyline 4,17 13,11 24,3" PNG24:option3.png
convert -depth 8 -size 32x32 xc:"$bg" -fill white -stroke '#00695c' -strokewidth 2 \
  -draw "rectangle 3,6 28,28" -fill '#00695c' -draw "rectangle 3,6 28,11" \
  -stroke none -fill '#a5332f' -draw "rectangle 7,15 11,18" -draw "rectangle 14,15 18,18" \
  -draw "rectangle 21,15 25,18" -fill '#00695c' -draw "rectangle 7,21 11,24" PNG24:option4.png

# Warning icon of the message forms, 32 x 32: a red triangle with an exclamation mark.
convert -depth 8 -size 32x32 xc:white -fill '#d32f2f' -stroke '#8b0000' -strokewidth 1 \
  -draw "polygon 16,2 30,29 2,29" -stroke none -fill white \
  -draw "rectangle 14,10 17,21" -draw "rectangle 14,24 17,27" PNG24:warning.png
