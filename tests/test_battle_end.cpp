// A won fight takes its widgets with it: whether it ends by a strike, a spell or the super
// attack, nothing of the fight's rounds is drawn while the chest drops, and nothing of the
// fight at all on the map or the items screen. Read from the state's `drawn`, as a player
// would see it.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "TestEngine.h"
#include "app/App.h"
#include "app/Driver.h"
#include "battle/BattleBarManager.h"
#include "items/playerSpell.h"
#include "platform/Scene.h"

namespace {

// The widgets of a fight's rounds, and those that stay for the reward tokens.
const std::set<std::string> kRoundWidgets = {
    "diceBar",   "Tray",      "LimitMeter", "SpellChances", "QuestLabel",     "EnemyPower",
    "EnemyInfo", "LuckMeter", "RollTexts",  "Vs",           "EnemyHealthBar", "drawButton"};
const std::set<std::string> kRewardWidgets = {"HealthBar", "PlayerPower", "battleGemCounter"};

bool isRoundWidget(const std::string& name) {
  return kRoundWidgets.count(name) || name.rfind("DieSlot", 0) == 0;
}

struct Fight {
  Fight() : driver(*e, out) {
    registerGame(*e);
    run(std::string("include ") + TW_SCRIPT_DIR + "/parts/enemy_beside_the_start.tw");
    run("tap Node 1");
    run("waituntil state.BattleBarManager[0].phase \"player\" 8");
    battle = e->scene().find("BattleBar")->getComponent<BattleBarManager>();
  }
  void run(const std::string& line) {
    std::string error;
    ASSERT_TRUE(driver.runLine(line, error)) << line << ": " << error;
  }
  // The names of the drawn objects that `unwanted` picks.
  std::set<std::string> drawn(const std::function<bool(const std::string&)>& unwanted) {
    std::set<std::string> names;
    const nlohmann::json state = driver.state();
    for (const auto& o : state["objects"])
      if (o["drawn"] == true && unwanted(o["name"].get<std::string>()))
        names.insert(o["name"].get<std::string>());
    return names;
  }

  TestEngine e{7};
  std::ostringstream out;
  tw::Driver driver;
  BattleBarManager* battle = nullptr;
};

}  // namespace

TEST(BattleEnd, NoWidgetOfTheFightIsDrawnOverTheChestOrOnTheMap) {
  using Ending = std::function<void(Fight&)>;
  const struct {
    const char* how;
    Ending end;
  } cases[] = {
      {"a strike",
       [](Fight& f) {
         f.battle->enemyHealthCurrent = 1;
         f.battle->finishPlayerAttack();
       }},
      {"a spell",
       [](Fight& f) {
         f.battle->enemyHealthCurrent = 1;
         f.battle->castPlayerSpell(playerSpell("Fire"), true);
         f.battle->dieSpellDelayFinished();
       }},
      {"the super attack",
       [](Fight& f) {
         f.battle->enemyHealthCurrent = 1;
         f.battle->updateUltimateBar(100);
         f.run("tap LimitMeter");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    Fight f;
    // While the fight goes on its widgets are drawn: the check below can see them.
    EXPECT_TRUE(f.drawn(isRoundWidget).count("Tray"));
    EXPECT_TRUE(f.drawn(isRoundWidget).count("EnemyPower"));
    c.end(f);
    f.run("waituntil state.BattleBarManager[0].phase \"rewards\" 8");
    EXPECT_EQ(f.drawn(isRoundWidget), std::set<std::string>{}) << "as the chest drops";
    EXPECT_EQ(f.drawn([](const std::string& n) { return n == "PlayerPower"; }).size(), 1u)
        << "the hero's power stays for the reward";
    f.run("waituntil state.GameLoop[0].inBattle false 10");
    f.run("wait 0.5");
    auto anyOfTheFight = [](const std::string& n) {
      return isRoundWidget(n) || kRewardWidgets.count(n) > 0;
    };
    EXPECT_EQ(f.drawn(anyOfTheFight), std::set<std::string>{}) << "on the map";
    if (std::string(c.how) == "the super attack") {
      EXPECT_EQ(f.battle->handSize, 0) << "a super attack that wins deals no hand";
    }
    f.run("tap inventoryButton");
    f.run("wait 0.5");
    EXPECT_EQ(f.drawn(anyOfTheFight), std::set<std::string>{}) << "on the items screen";
  }
}
