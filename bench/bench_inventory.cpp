// The items screen with a large inventory: a run holding 10,000 stored weapons opens the
// weapon list (the card tapped, the list built, the frame that shows it) and scrolls it. Both
// must stay within a frame budget, whatever the inventory holds.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/App.h"
#include "core/GameLoop.h"
#include "items/SaveKeys.h"
#include "loot/InventoryScreenBehavior.h"
#include "loot/itemObjectBehavior.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"

namespace {

constexpr int kItems = 10000;

struct LargeInventory {
  std::unique_ptr<tw::Engine> engine;
  GameLoop* game = nullptr;
  LargeInventory() {
    tw::EngineConfig cfg;
    cfg.dataDir = std::filesystem::temp_directory_path() / "tw-bench-inventory";
    std::filesystem::remove_all(cfg.dataDir);
    cfg.silentAudio = true;
    cfg.seeded = true;
    engine = std::make_unique<tw::Engine>(cfg);
    registerGame(*engine);
    auto& p = engine->prefs();
    for (const char* k : {keys::wipeData, keys::beatFirstBoss, keys::gambleTutorialFinished,
                          keys::InventoryTutorialFinished})
      p.setInt(k, 1);
    p.setInt(keys::worldLevel, 2);
    p.setInt(keys::currentLevel, 1);
    std::vector<std::string> list;
    for (int i = 0; i < kItems; ++i) {
      const auto form = item("weapon", 1 + i % 9, 1 + i % 5, i % 7, 1, 1, "no").savedForm();
      list.insert(list.end(), form.begin(), form.end());
    }
    engine->save().setStrings(keys::inventorySave, list);
    engine->loadScreen("Gameplay");
    frames(3);
    game = engine->scene().find("Game Loop")->getComponent<GameLoop>();
    game->inventoryButtonPressed();
    frames(2);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->runFrame(1.0f / 60);
  }
  int cards() { return int(engine->scene().findAllWithTag("inventoryItem").size()); }
};

void BM_InventoryOpenList10000(benchmark::State& s) {
  LargeInventory inv;
  int shown = 0;
  for (auto _ : s) {
    inv.engine->scene().find("Weapon Card")->getComponent<itemObjectBehavior>()->objectTapped();
    inv.frames(1);
    s.PauseTiming();
    shown = inv.cards();
    inv.game->theInventoryScript.get()->closeEquipSubMenu();
    inv.frames(1);
    s.ResumeTiming();
  }
  s.counters["items"] = kItems;
  s.counters["cards_built"] = shown;
}
BENCHMARK(BM_InventoryOpenList10000)->Unit(benchmark::kMillisecond)->MinTime(2);

// A frame of the open list while it is dragged down by a card's height every frame.
void BM_InventoryScrollFrame10000(benchmark::State& s) {
  LargeInventory inv;
  inv.engine->scene().find("Weapon Card")->getComponent<itemObjectBehavior>()->objectTapped();
  inv.frames(1);
  tw::GameObject* slider = inv.game->theInventoryScript.get()->sliderObject.get();
  float y = 0;
  for (auto _ : s) {
    y += 1.4f;
    if (y > 1.4f * kItems) y = 0;
    if (slider) slider->transform().setPosition({0, y, 0});
    inv.frames(1);
  }
  s.counters["cards_built"] = inv.cards();
}
BENCHMARK(BM_InventoryScrollFrame10000)->Unit(benchmark::kMillisecond);

}  // namespace
