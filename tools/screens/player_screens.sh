#!/usr/bin/env bash
# Screenshots of every screen a player meets, at the four screen shapes and both text sizes,
# with the state beside each shot and the smallest label height drawn on each screen:
#   tools/screens/player_screens.sh BINARY OUT_DIR [SCREEN...]
# writes OUT_DIR/<W>x<H>-<normal|large>/<screen>.png and .json, and OUT_DIR/heights.txt.
set -euo pipefail
bin=$(realpath "$1") out=$(realpath -m "$2")
shift 2
here=$(cd "$(dirname "$0")" && pwd)
parts="$here/../../tests/scripts/parts"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$parts" "$work/parts"

run_prefs() {
  cat <<'P'
pref wipeData 1
pref beatFirstBoss 1
pref Map3TutorialFinished 1
pref battleTutorialFinished 1
pref gambleTutorialFinished 1
pref InventoryTutorialFinished 1
pref Battle2TutorialFinished 1
pref Map2TutorialFinished 1
pref movementTutorialFinished 1
pref firstTimeRun 1
pref worldLevel 2
pref currentLevel 2
pref gems 30
pref playerPowerRaw 6
pref playerMaxHealthRaw 40
pref playerHealthCurrent 40
save inventorySave strings ["head","3","4","5","1","1","yes","body","2","3","4","1","1","no","weapon","4","2","6","2","1","no"]
P
}
# A continued run's map: the start, one node of type $1 beside it, the boss far off.
rooms() {
  local i=0
  for r in "0 0" "1 $1" "-3 5"; do
    set -- $r
    echo "save saveRoom${i}size vec2 [1, 1]"
    echo "save saveRoom${i}position vec2 [$1, 0]"
    echo "save saveRoom${i}type int16 $2"
    echo "save saveRoom${i}distance float 0.5"
    echo "save saveRoom${i}cleared bool false"
    echo "save saveRoom${i}nodeNumber int32 $i"
    i=$((i + 1))
  done
  echo "pref numberOfNodesOnMap 3"
  echo "pref mapSaved 1"
}

screen_lines() {
  case "$1" in
    title) echo "load Title"; echo "wait 1.5" ;;
    map) run_prefs; rooms 1; echo "load Gameplay"; echo "wait 1.5" ;;
    battle) run_prefs; rooms 1; echo "load Gameplay"; echo "wait 1"; echo "tap Node 1"
      echo 'waituntil state.BattleBarManager[0].phase "player" 5'; echo "wait 0.5" ;;
    # The goal markers pop in one after another: the shot waits until they stand.
    gamble) run_prefs; rooms 2; echo "load Gameplay"; echo "wait 1"; echo "tap Node 1"
      echo "waituntil state.GambleLogic[0].gambleRoundStart true 3"; echo "wait 1.5" ;;
    shop) run_prefs; rooms 4; echo "load Gameplay"; echo "wait 1"; echo "tap Node 1"
      echo 'waituntil state.GameLoop[0].modes[1] "shop" 3'; echo "wait 1" ;;
    items) run_prefs; rooms 1; echo "load Gameplay"; echo "wait 1"; echo "tap inventoryButton"; echo "wait 1" ;;
    itemlist) run_prefs; rooms 1; echo "load Gameplay"; echo "wait 1"; echo "tap inventoryButton"; echo "wait 1"
      echo "tap Head Card"; echo "wait 1" ;;
    itemdetail) run_prefs; rooms 1; echo "load Gameplay"; echo "wait 1"; echo "tap inventoryButton"; echo "wait 1"
      echo "tap Head Card"; echo "wait 1"; echo "tap Card 1 Info"; echo "wait 0.5" ;;
    spellbook) run_prefs; rooms 1; echo "load Gameplay"; echo "wait 1"; echo "tap inventoryButton"; echo "wait 1"
      echo "tap spellInfoBTN"; echo "wait 1" ;;
    gemstore) run_prefs; rooms 1; echo "load Gameplay"; echo "wait 1"; echo "tap MapStoreButton"; echo "wait 1" ;;
    pause) run_prefs; rooms 1; echo "load Gameplay"; echo "wait 1"; echo "key escape"; echo "wait 1" ;;
    dicepick) echo "load DicePick"; echo "wait 1" ;;
    highroll) echo "load HighRoll"; echo "wait 1" ;;
    revive) echo "pref gems 5"; echo "pref revivesAvailable 1"; echo "include parts/fallen_hero.tw"
      echo "waituntil state.BattleBarManager[0].reviveWindowShown true 8"; echo "wait 1" ;;
    *) echo "unknown screen $1" >&2; return 1 ;;
  esac
}

screens=("$@")
[ ${#screens[@]} -eq 0 ] && screens=(title map battle gamble shop items itemlist itemdetail spellbook gemstore pause dicepick highroll revive)
: > "$out.heights.tmp"
for size in ${TW_SIZES:-1024x768 1280x720 2340x1080 2560x1080}; do
  for text in normal large; do
    dir="$out/$size-$text"
    mkdir -p "$dir"
    for s in "${screens[@]}"; do
      {
        [ "$text" = large ] && echo "pref textSize 1"
        screen_lines "$s"
        echo "screenshot $dir/$s.png"
        echo "dump $dir/$s.json"
      } > "$work/$s.tw"
      rm -rf "$work/data"
      if ! "$bin" --headless --no-replay --seed 7 --size "$size" --data-dir "$work/data" \
        --script "$work/$s.tw" 2> "$work/log.txt"; then
        echo "$size $text $s: failed: $(tail -1 "$work/log.txt")" >&2
        continue
      fi
      python3 - "$dir/$s.json" "$size $text $s" >> "$out.heights.tmp" <<'PY'
import json, sys
objs = json.load(open(sys.argv[1]))["objects"]
labels = [(o["textHeight"], o["name"], o["text"]) for o in objs
          if o.get("drawn") and o.get("text", "").strip()]
if labels:
    h, name, text = min(labels)
    print(f"{sys.argv[2]}: smallest label {h} px ({name} \"{text[:30]}\")")
PY
    done
  done
done
mkdir -p "$out"
mv "$out.heights.tmp" "$out/heights.txt"
cat "$out/heights.txt"
