// Equipment procs on the object "ProcMaster": checks the four worn items' triggers against a
// die, casts the effect as a small spell through the battle, and shows one callout per fired
// proc, at most one every timeBetweenProcs frames, in firing order.
#pragma once

#include <string>
#include <vector>

#include "items/item.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"

namespace tw {
class TextLabel;
}
class BattleBarManager;
class BattleHost;

class ProcMasterScript : public tw::Component, public tw::StateSource {
 public:
  tw::Ref<BattleHost> gameLoopScript;
  tw::Ref<BattleBarManager> battle;
  tw::Ref<tw::TextLabel> procText;
  float procTextClearDelay = 1.0f;
  std::vector<item> equippedItems;  // staff, hood, robe, spellbook
  std::vector<std::string> procDisplayList;
  float procCounter = 0;
  float timeBetweenProcs = 60;
  bool canShowProc = true;
  std::string proc1, proc2;

  TW_STATE(ProcMasterScript, procDisplayList, procCounter, canShowProc, proc1, proc2)

  void update(float dt) override;

  void getCurrentItems();
  bool dieRolledProc(int dieSize, bool hasSpell);
  // The hero won the round with this die: every matching trigger fires after `delay`.
  bool playerWonProc(int dieSize, bool playerRolledMax, bool enemyRolledMax, int dieRoll,
                     int totalRoll, float delay);
  bool dieLandedProc(int dieSize, bool hasSpell, int dieRoll, int totalRoll);
  bool playerLostProc(int dieSize, bool hasSpell, int dieRoll, int totalRoll);
  void doublesProc() {}
  void damageTakenProc(int) {}
  void healedProc(int) {}
  void fireProc(const std::string&) {}
  void procActivated();
  void fireProcAfterDelay(const std::string& theProc);
  void D6Procced();
  void ClearProcText();
  void showProc(const std::string& procToShow);

  // The spell an effect casts ("damage" -> "procDamage", ...); "" when it casts nothing.
  static std::string spellOfEffect(const std::string& effect);

 private:
  void castAndQueue(const std::string& effect);
};
