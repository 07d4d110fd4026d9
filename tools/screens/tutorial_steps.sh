#!/usr/bin/env bash
# Photographs each step of the guided first run: plays tests/scripts/first_run.tw and takes a
# screenshot at each of its "# shot: NAME" lines, at each screen size asked for.
#   tools/screens/tutorial_steps.sh BINARY OUT_DIR [WxH ...]   (default 1280x720 2340x1080 1024x768)
# Writes OUT_DIR/WxH/NAME.png.
set -euo pipefail
bin=$(realpath "$1") out=$(realpath -m "$2")
shift 2
sizes=("$@")
[ ${#sizes[@]} -eq 0 ] && sizes=(1280x720 2340x1080 1024x768)
here=$(cd "$(dirname "$0")" && pwd)
script="$here/../../tests/scripts/first_run.tw"
for size in "${sizes[@]}"; do
  dir="$out/$size"
  data=$(mktemp -d)
  mkdir -p "$dir"
  # Run beside the script, so that its includes are found.
  sed -E 's|^# shot: (.+)$|screenshot '"$dir"'/\1.png|' "$script" |
    (cd "$(dirname "$script")" &&
      "$bin" --headless --seed 7 --size "$size" --data-dir "$data" --no-replay --script - 2>/dev/null)
  rm -rf "$data"
  echo "$dir: $(ls "$dir" | wc -l) shots"
done
