// Crash-test helper: plays the run's save over and over, each time as a new numbered
// generation, through the game's own saveStats (run stats, purse, equipment and inventory in
// one save). After each save has returned it writes the generation number on standard output,
// so the test knows what was acknowledged before its kill -9.
//   tw_save_generations DIR      write generations forever into DIR/tumblewick.db
#include <unistd.h>

#include <string>

#include "app/App.h"
#include "core/GameLoop.h"
#include "items/SaveKeys.h"
#include "loot/InventoryScreenBehavior.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  tw::setUpLogging();  // standard output carries only the acknowledgements
  tw::EngineConfig cfg;
  cfg.dataDir = argv[1];
  cfg.silentAudio = true;
  cfg.seeded = true;
  tw::Engine engine(cfg);
  registerGame(engine);
  auto* game = engine.scene().createObject("Game Loop")->addComponent<GameLoop>();
  auto* inv = engine.scene().createObject("Inventory")->addComponent<InventoryScreenBehavior>();
  game->theInventoryScript = inv;
  inv->gameLoop = game;
  for (int g = engine.prefs().getInt(keys::playerPowerRaw) + 1;; ++g) {
    // Every stored value of the save says which generation wrote it.
    game->playerPowerRaw = g;
    game->playerMaxHealthRaw = g;
    game->playerHealthCurrent = g;
    game->gemCount = g;
    game->currentLevel = 1 + g % 4;
    const int level = 1 + g % 9000;
    game->headSlot = item("head", level, 1, 1, 1, 1, "no");
    game->bodySlot = item("body", level, 1, 1, 1, 1, "no");
    game->weaponSlot = item("weapon", level, 1, 1, 1, 1, "no");
    game->spellBook = item("book", level, 1, 1, 1, 1, "no");
    game->playerInventory.assign(std::size_t(1 + g % 7), item("body", level, 2, 1, 1, 1, "no"));
    game->saveStats();
    std::string line = std::to_string(g) + "\n";
    if (::write(1, line.data(), line.size()) < 0) return 1;
  }
}
