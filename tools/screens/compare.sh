#!/usr/bin/env bash
# Renders every screen with two builds of the game and compares the shots pixel by pixel.
#   tools/screens/compare.sh OLD_BINARY NEW_BINARY PNGDIFF [TOLERANCE] [WxH]
# PNGDIFF is the build's tw_pngdiff. TOLERANCE is the largest channel difference allowed
# (default 3: blending order may differ by rounding). Exits non-zero when any shot differs.
set -euo pipefail
old=$(realpath "$1") new=$(realpath "$2") diff=$(realpath "$3") tol=${4:-3} size=${5:-1280x720}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for side in old new; do
  bin=$old
  [ "$side" = new ] && bin=$new
  mkdir -p "$work/$side/data"
  (cd "$work/$side" && "$bin" --headless --seed 7 --size "$size" --data-dir "$work/$side/data" \
    --script "$here/every_screen.tw" 2>/dev/null)
done
status=0
for shot in "$work"/old/*.png; do
  name=$(basename "$shot")
  "$diff" "$shot" "$work/new/$name" "$tol" || status=1
done
exit $status
