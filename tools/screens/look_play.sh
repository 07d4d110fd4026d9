#!/usr/bin/env bash
# Screenshots to look at as a player: the fight (mid-fight, the chest dropping and paying, the
# map after it, the super attack's hit and what follows, the revive window), the dice games
# (the pick, a die rattled by a tap, a throw tumbling, the results) and the map (worlds 1 and
# 8), each at 1024x768, 1280x720, 2340x1080 and 2560x1080, in normal and large text.
#
#   tools/screens/look_play.sh BUILD/tumblewick OUT_DIR
#
# The shots land in OUT_DIR/WxH-normal/ and OUT_DIR/WxH-large/, with OUT_DIR/heights.txt: the
# smallest label drawn in each shot. The fights replay the driver scripts' own set-ups, on the
# seed the script tests run with.
set -euo pipefail
bin=$(realpath "$1")
out=$(realpath -m "$2")
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$root/tests/scripts/parts" "$work/parts"

cat >"$work/battle.tw" <<'TW'
include parts/enemy_beside_the_start.tw
tap Node 1
waituntil state.BattleBarManager[0].phase "player" 8
screenshot battle_mid.png
tap DieSlot 1
wait 0.5
tap DieSlot 1
wait 1.2
screenshot battle_rolled.png
wait 4
waituntil state.BattleBarManager[0].phase "player" 8
tap DieSlot 1
wait 0.5
tap DieSlot 1
waituntil state.BattleBarManager[0].phase "rewards" 6
wait 0.4
screenshot battle_chest.png
wait 1.4
screenshot battle_reward.png
waituntil state.GameLoop[0].inBattle false 8
wait 0.6
screenshot battle_map_after.png
tap inventoryButton
wait 0.6
screenshot battle_items_after.png
TW

# The spell fight of the magic script, up to its super attack.
sed -n '1,/^tap LuckMeter/p' "$root/tests/scripts/battle_magic.tw" >"$work/super.tw"
cat >>"$work/super.tw" <<'TW'
wait 2.62
screenshot super_hit.png
wait 1.4
screenshot super_after.png
waituntil state.BattleBarManager[0].phase "rewards" 8
wait 0.4
screenshot super_chest.png
TW

cat >"$work/revive.tw" <<'TW'
pref gems 5
pref revivesAvailable 1
include parts/fallen_hero.tw
waituntil state.BattleBarManager[0].phase "dead" 8
wait 1
screenshot revive.png
TW

cat >"$work/dice.tw" <<'TW'
load DicePick
wait 1
screenshot dice_pick.png
tap D20 Pick
frames 6
screenshot dice_pick_tapped.png
wait 0.5
tap startAndQuitBTN
wait 0.3
screenshot dice_pick_rolling.png
wait 1
screenshot dice_pick_result.png
load HighRoll
wait 1
screenshot dice_high_roll.png
tap highRollRollBTN
wait 0.35
screenshot dice_high_roll_rolling.png
wait 0.6
screenshot dice_high_roll_result.png
TW

map() {
  cat <<TW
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
pref worldLevel $1
pref currentLevel $2
load Gameplay
wait 3
screenshot map_world$1.png
TW
}
map 1 2 >"$work/map1.tw"
map 8 4 >"$work/map8.tw"

# Each shot's state beside it: the smallest label drawn in it goes to heights.txt.
with_dumps() {
  sed -E 's|^screenshot (.+)\.png$|screenshot \1.png\ndump \1.json|' "$1"
}
: >"$work/heights"
for size in ${TW_SIZES:-1024x768 1280x720 2340x1080 2560x1080}; do
  for text in normal large; do
    dir="$out/$size-$text"
    mkdir -p "$dir"
    for script in battle super revive dice map1 map8; do
      { [ "$text" = large ] && echo "pref textSize 1"; with_dumps "$work/$script.tw"; } >"$work/run.tw"
      (cd "$dir" && "$bin" --headless --seed 7 --size "$size" --no-replay \
        --data-dir "$work/data-$size-$text-$script" --script "$work/run.tw" 2>"$work/log") ||
        { echo "$script at $size ($text) failed:"; tail -5 "$work/log"; exit 1; }
    done
    for j in "$dir"/*.json; do
      python3 - "$j" "$size $text $(basename "$j" .json)" >>"$work/heights" <<'PY'
import json, sys
objs = json.load(open(sys.argv[1]))["objects"]
labels = [(o["textHeight"], o["name"], o["text"]) for o in objs
          if o.get("drawn") and o.get("text", "").strip()]
if labels:
    h, name, text = min(labels)
    print(f"{sys.argv[2]}: smallest label {h} px ({name} {text[:30]!r})")
PY
      rm "$j"
    done
    echo "$size $text: $(ls "$dir" | wc -l) shots"
  done
done
mv "$work/heights" "$out/heights.txt"
