// The game screen's wiring pass: every reference a layer left empty is named once in the log,
// and the rest is still connected.
#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "TestEngine.h"
#include "app/App.h"
#include "core/GameLoop.h"
#include "map/MapBehavior.h"
#include "platform/Scene.h"
#include "platform/StateSource.h"
#include "screens/GameplayLayers.h"

namespace {

TEST(GameplayWiring, NamesEachMissingReferenceOnceAndWiresTheRest) {
  TestEngine e;
  registerGame(*e);
  GameplayLayers layers;
  layers.run = buildRunLayer(*e);
  layers.map = buildMapLayer(*e, layers.run.game);
  layers.hud = buildGameplayHud(*e);
  layers.pauseMenu = buildPauseMenuLayer(*e);
  layers.hud.pauseBTN = nullptr;  // a HUD builder that forgot its pause button
  // Battle, gamble, shop, inventory and gem store layers are not built at all.

  auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(200);
  auto logger = spdlog::default_logger();
  logger->sinks().push_back(sink);
  int missing = wireGameplay(layers);
  logger->sinks().pop_back();

  EXPECT_EQ(missing, 15);  // the 14 references of the five layers, and the pause button
  auto lines = sink->last_formatted();
  auto count = [&](const std::string& what) {
    int n = 0;
    for (auto& l : lines)
      if (l.find("Gameplay wiring: no " + what + ";") != std::string::npos) ++n;
    return n;
  };
  for (const char* what : {"pause button", "battle controller", "health bar", "gem store"})
    EXPECT_EQ(count(what), 1) << what;
  EXPECT_EQ(count("map controller"), 0);
  EXPECT_EQ(layers.run.game->theMapScript.get(), layers.map.script);
  EXPECT_EQ(layers.run.game->inventoryButton.get(), layers.hud.inventoryButton);
  EXPECT_FALSE(layers.run.game->theBattleScript);
}

// A subsystem holds the run as its own host type: the handle follows the GameLoop's life and
// names its object in the driver's state.
TEST(GameplayWiring, HostHandlesFollowTheRunAndNameIt) {
  TestEngine e;
  registerGame(*e);
  e->loadScreen("Gameplay");
  e.frames(1);
  tw::GameObject* loopObject = e->scene().find("Game Loop");
  ASSERT_NE(loopObject, nullptr);
  tw::Ref<MapHost> map = tw::roleOf<MapHost>(*loopObject);
  tw::Ref<BattleHost> battle = loopObject->getComponent<GameLoop>();
  ASSERT_TRUE(map && battle);
  EXPECT_EQ(map->mapScript(), loopObject->getComponent<GameLoop>()->theMapScript.get());
  nlohmann::json j;
  tw::StateWriter w(j);
  w.field("gameLoop", battle);
  EXPECT_EQ(j["gameLoop"], "Game Loop");
  e->scene().destroy(loopObject);
  e.frames(1);
  EXPECT_FALSE(map);
  EXPECT_FALSE(battle);
}

}  // namespace
