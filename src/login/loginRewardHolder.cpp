#include "login/loginRewardHolder.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "items/SaveKeys.h"
#include "items/item.h"
#include "login/LoginBehavior.h"
#include "login/LoginRewardJournal.h"
#include "login/TimeStampLogic.h"
#include "loot/itemObjectBehavior.h"
#include "map/MapBehavior.h"
#include "platform/Database.h"
#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "platform/Log.h"
#include "platform/ModeStack.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "presentation/AudioManager.h"

namespace {

// The item card over an opened chest: its place in the preview holder, and the holder's scale.
constexpr float kCardDy = 0.2f;
constexpr float kFreeCardDx = -0.49f, kSetCardDx = 0.44f;
constexpr float kPreviewScale = 2.3f;
// Inside the scaled holder the card keeps its own size, at which its texts read on a phone.
constexpr float kCardScale = 1.0f / kPreviewScale;

}  // namespace

void loginRewardHolder::describe(tw::StateWriter& w) const {
  describeFields(*this, w);
  const tw::TextLabel* t = timeRemainingText.get();
  w.field("countdownText", t ? t->text : std::string());
  const TimeStampLogic* timer = timerLogic.get();
  w.field("chestAvailable", timer && timer->itemAvailable);
  w.field("currentDay", engine().prefs().getInt(keys::currentDay));
  w.field("pendingLoginReward", engine().prefs().getString(keys::pendingLoginReward));
}

bool loginRewardHolder::rewardsOn() const {
  return engine().prefs().getInt(keys::loginRewardsOn) == 1;
}

bool loginRewardHolder::mapShownNow() const {
  const MapBehavior* m = theMapScript.get();
  return m && m->mapActive;
}

void loginRewardHolder::start() {
  // After every other part of the screen has started (the run's inventory is loaded): items
  // a closed game still owes, then the widget.
  invoke("showInfo", 0.01f, [this] {
    payLoginRewards();
    showInfo();
  });
}

void loginRewardHolder::showInfo() {
  tw::GameObject* ui = UIelement.get();
  if (!rewardsOn()) {
    if (ui) ui->setActive(false);
    return;
  }
  LootHost* g = gameScript.get();
  if (g && g->modes().isOpen("login")) return;
  if (ui) ui->setActive(true);
  if (TimeStampLogic* t = timerLogic.get()) {
    t->checkTimer();
    if (t->itemAvailable) beginReward();
  }
}

void loginRewardHolder::hideInfo() {
  if (tw::GameObject* ui = UIelement.get()) ui->setActive(false);
}

void loginRewardHolder::update(float) {
  TimeStampLogic* t = timerLogic.get();
  if (t && mapShownNow() && rewardsOn()) {
    if (tw::TextLabel* label = timeRemainingText.get()) {
      std::string shown = t->itemAvailable ? std::string("CLAIM!")
                                           : fmt::format("{:02}:{:02}:{:02}", t->hoursRemaining,
                                                         t->minutesRemaining, t->secondsRemaining);
      // The countdown's tick is the only change the map makes by the clock alone.
      if (shown != label->text) engine().activity().motion("countdown");
      label->text = std::move(shown);
    }
    if (t->itemAvailable) beginReward();
  }
  LootHost* g = gameScript.get();
  if (g && g->modes().isOpen("login")) cameraResetDelay();
}

int loginRewardHolder::streakDay(bool logDamage) const {
  const int stored = engine().prefs().getInt(keys::currentDay);
  const int day = std::clamp(stored, 1, std::max(1, consecutiveLoginsMax));
  if (day != stored && logDamage)
    tw::log::warn("Login streak day {} is outside 1..{}; the chest counts it as day {}", stored,
                  consecutiveLoginsMax, day);
  return day;
}

void loginRewardHolder::beginReward() {
  if (rewardScreen) return;
  LootHost* g = gameScript.get();
  if (!g) {
    tw::log::error("Login chest: no game loop");
    return;
  }
  // Only over the bare map: never while paused, travelling, or with a panel or store open.
  if (g->modes().top() != "map") return;
  wentToGemStore = false;
  g->modes().open("login");
  const tw::Vec2 at = loginRewardPosition;
  tw::GameObject* screen = engine().instantiate("Prefabs/UI/LoginRewardScreen", {at.x, at.y, 0});
  if (!screen) {
    g->modes().close("login");
    return;  // logged by the engine
  }
  rewardScreen = screen;
  // Taps and the back key go to the reward screen while it is on top.
  g->modes().takesTaps(screen, {"login"});
  std::weak_ptr<tw::Life> life = lifeHandle();
  g->modes().onBack("login", life, [this] {
    LoginBehavior* b = rewardScreenBehavior.get();
    if (b && b->closeVisible) b->closePressed();
  });
  if (tw::Camera* c = engine().mainCamera()) c->transform().setPosition({at.x, at.y, -10});
  LoginBehavior* b = screen->getComponent<LoginBehavior>();
  rewardScreenBehavior = b;
  const int day = streakDay(false);
  if (b) {
    b->loginHolder = this;
    if (tw::TextLabel* s = b->streakText.get())
      s->text = "Login Streak " + std::to_string(day) + "/" + std::to_string(kStreakDays);
  }
  report("loginScreenOpened", {{"day", day}});
}

void loginRewardHolder::cameraResetDelay() {
  tw::Camera* c = engine().mainCamera();
  tw::GameObject* screen = rewardScreen.get();
  if (!c || !screen || wentToGemStore) return;
  if (c->transform().position().x == 0) {
    const tw::Vec3 p = screen->transform().position();
    c->transform().setPosition({p.x, p.y, -10});
  }
}

void loginRewardHolder::closeReward() {
  if (tw::GameObject* s = rewardScreen.get()) scene().destroy(s);
  if (tw::GameObject* p = previewHolder.get()) scene().destroy(p);
  rewardScreen.reset();
  previewHolder.reset();
  rewardScreenBehavior.reset();
  // An item still on its way into the inventory goes in now.
  cancelInvoke("payLoginRewards");
  payLoginRewards();
  if (LootHost* g = gameScript.get()) g->modes().close("login");
  if (tw::Camera* c = engine().mainCamera()) c->transform().setPosition({0, 0, -10});
}

void loginRewardHolder::resetLoginInfo() {
  if (TimeStampLogic* t = timerLogic.get()) t->resetTimer();
  auto& prefs = engine().prefs();
  // From the day the chest counted, so a damaged day never yields a second damaged one.
  int day = streakDay(false) + 1;
  if (day > consecutiveLoginsMax) day = 1;
  prefs.setInt(keys::currentDay, day);
}

item loginRewardHolder::makeItem(const std::string& slot, int rarity) const {
  const LootHost* g = gameScript.get();
  const int level = g ? g->level() + 4 * g->world() - 4 : 1;
  return item(slot, level, rarity, 0, 0, 0, "yes");
}

void loginRewardHolder::showPreview(const item& it, float dx) {
  tw::GameObject* screen = rewardScreen.get();
  if (!screen) return;
  tw::GameObject* holder = previewHolder.get();
  if (!holder) {
    holder = scene().createObject("LoginPreviewHolder", &gameObject());
    holder->transform().setPosition(screen->transform().position());
    holder->transform().localScale = {kPreviewScale, kPreviewScale, 1};
    previewHolder = holder;
  }
  tw::GameObject* card = engine().instantiate("itemObjectNew", {}, holder);
  if (!card) return;  // logged by the engine; the item is given all the same
  card->transform().localPosition = {dx, kCardDy, card->transform().localPosition.z};
  card->transform().localScale = {kCardScale, kCardScale, 1};
  if (auto* b = card->getComponent<itemObjectBehavior>()) {
    b->setUp(it, "preview");
    b->canTap = false;
    b->showOnly();
  }
  // The card rises in front of its chest.
  tw::moveToSortingLayer(*card, "Overlay");
}

void loginRewardHolder::giveLoginReward() {
  LootHost* g = gameScript.get();
  if (!g) {
    tw::log::error("Login chest: no game loop; nothing given");
    return;
  }
  if (AudioManager* a = g->audio()) a->playItemFound();
  const int day = streakDay(true);
  report("loginStreakDay" + std::to_string(day), {{"day", day}});
  const item it = makeItem(g->pickItemClass(false), day);
  {
    // Earned: the journal, the next countdown and the next streak day are one save.
    tw::Database::Transaction save(engine().database());
    loginjournal::add(engine().prefs(), {"free", it});
    resetLoginInfo();
  }
  showPreview(it, kFreeCardDx);
  invoke("payLoginRewards", kPayDelay, [this] { payLoginRewards(); });
  report("loginItemGiven", {{"slot", it.slot}, {"rarity", it.rarity}, {"level", it.baseLevel}});
}

void loginRewardHolder::giveSetReward() {
  LootHost* g = gameScript.get();
  if (!g) {
    tw::log::error("Login chest: no game loop; nothing given");
    return;
  }
  if (AudioManager* a = g->audio()) a->playItemFound();
  const item it = makeItem(g->pickItemClass(true), 7);
  loginjournal::add(engine().prefs(), {"set", it});
  showPreview(it, kSetCardDx);
  invoke("payLoginRewards", kPayDelay, [this] { payLoginRewards(); });
  report("loginSetBought", {{"slot", it.slot}, {"level", it.baseLevel}});
}

void loginRewardHolder::payLoginRewards() {
  auto& prefs = engine().prefs();
  if (prefs.getString(keys::pendingLoginReward).empty()) return;
  LootHost* g = gameScript.get();
  if (!g) {
    tw::log::error("Login chest: no game loop; the items stay owed for the next start");
    return;
  }
  const auto owed = loginjournal::read(prefs);
  {
    // Given: the items and the cleared journal are one save.
    tw::Database::Transaction save(engine().database());
    auto& inventory = g->runItems().playerInventory;
    for (const auto& e : owed) inventory.insert(inventory.begin(), e.reward);
    g->saveStats();
    loginjournal::clear(prefs);
  }
  if (!owed.empty()) g->showNewItemBadge(true);
}

void loginRewardHolder::report(const std::string& name, const nlohmann::json& params) const {
  if (auto& u = engine().services().usageEvents) u->report(name, params);
}
