/*
 * Opens and closes the gem store over several screens and pays a reward for a watched video.
 * StoreSetup remembers the entry point, and ExitStore uses it to put the right screen or camera
 * back. The video service's callbacks only raise flags; update reads them on the next frame, first
 * recording the reward in the preferences and paying it once the video has closed. A record left
 * behind by an earlier session is paid in start.
 */
#include "loot/GemStore.h"

#include <nlohmann/json.hpp>

#include "items/SaveKeys.h"
#include "map/MapBehavior.h"
#include "platform/Animator.h"
#include "platform/Database.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/Log.h"
#include "platform/ModeStack.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/Tween.h"
#include "platform/UsageEvents.h"
#include "presentation/AudioManager.h"

TW_STATE_DEFINE(GemStore)

namespace {

// Where the closed store waits, out of the camera's view.
const tw::Vec3 kAway{0, -6, 0};

// StoreSetup checks this list before changing anything, so a misspelled entry point leaves the
// current screen as it is.
bool knownEntry(const std::string& e) {
  for (const char* k : {"gamble", "shop", "map", "battle", "revive", "login", "inventory"})
    if (e == k) return true;
  return false;
}

void moveTo(tw::ObjectRef& o, tw::Vec3 at) {
  if (tw::GameObject* g = o.get()) g->transform().setPosition(at);
}

}  // namespace

void GemStore::awake() {
  // The callbacks below capture this object, so onDestroy has to clear each one of them; a new
  // callback added here needs its counterpart there.
  rewardedVideo = engine().services().rewardedVideo.get();
  if (!rewardedVideo) {
    tw::log::error("Gem store: no rewarded-video service");
    return;
  }
  rewardedVideo->onLoaded = [this] { HandleVideoLoaded(); };
  rewardedVideo->onFailedToLoad = [this](const std::string& m) { HandleVideoFailedToLoad(m); };
  rewardedVideo->onOpened = [this] { HandleVideoOpened(); };
  rewardedVideo->onStarted = [this] { HandleVideoStarted(); };
  rewardedVideo->onRewarded = [this](const std::string& t, double a) { HandleVideoRewarded(t, a); };
  rewardedVideo->onClosed = [this] { HandleVideoClosed(); };
  rewardedVideo->onLeftApplication = [this] { HandleVideoLeftApplication(); };
}

void GemStore::onDestroy() {
  // The service outlives the screen; its reports must not reach a store that is gone.
  if (rewardedVideo) {
    rewardedVideo->onLoaded = nullptr;
    rewardedVideo->onFailedToLoad = nullptr;
    rewardedVideo->onOpened = nullptr;
    rewardedVideo->onStarted = nullptr;
    rewardedVideo->onRewarded = nullptr;
    rewardedVideo->onClosed = nullptr;
    rewardedVideo->onLeftApplication = nullptr;
  }
}

void GemStore::start() {
  transform().setPosition(kAway);
  if (LootHost* g = gameLoop.get())
    g->modes().onBack("gemStore", lifeHandle(), [this] {
      // Back does nothing while a video is awaited, the same rule ExitStore applies.
      if (waitingForStore) return;
      LootHost* host = gameLoop.get();
      // Read before leaving. In a battle ExitStore has already put the camera at the origin, so
      // the map must not move it afterwards.
      const bool inBattle = host && host->modes().isOpen("battle");
      ExitStore();
      if (!inBattle)
        if (MapBehavior* m = theMapScript.get()) m->cameraSetHack();
    });
  else
    tw::log::error("Gem store: no game loop");
  payLeftoverReward();
  setButtonsForAds();
}

void GemStore::update(float) {
  LootHost* g = gameLoop.get();
  if (tw::TextLabel* t = storeGemCountText.get(); t && g) {
    std::string shown = std::to_string(g->runItems().gemCount);
    // Reported only when the number differs from the label, so an unchanged count does not pass
    // for motion on the screen.
    if (shown != t->text) engine().activity().motion("gem count");
    t->text = std::move(shown);
  }
  if (setAdButtons) {
    setAdButtons = false;
    setButtonsForAds();
  }
  // The reward is stored as soon as it is reported, even while the video is still open, so closing
  // the game at that point does not lose it. The empty check writes one record per reward.
  if (adViewed && pendingReward.empty()) recordReward();
  if (adClosedOrCancelled) {
    adClosedOrCancelled = false;
    // Separates a video watched to its reward from one closed early or failed to load. Both go on
    // to request the next video and end the waiting state, but only the first is paid.
    if (adViewed) {
      adViewed = false;
      payReward();
    }
    RequestVideo();
    actionComplete();
  }
}

// ---- opening and leaving ------------------------------------------------------------------

void GemStore::StoreSetup(const std::string& entryPoint) {
  LootHost* g = gameLoop.get();
  if (!g) {
    tw::log::error("Gem store: no game loop");
    return;
  }
  if (!knownEntry(entryPoint)) {
    tw::log::error("Gem store: unknown entry point \"{}\", not opened", entryPoint);
    return;
  }
  RequestVideo();
  enteredStoreFrom = entryPoint;
  transform().setPosition({0, 0, 0});
  // Must be false on opening, since ExitStore refuses to leave while it is set.
  waitingForStore = false;
  if (entryPoint == "battle" || entryPoint == "revive") {
    // The battle stays where it is; the camera looks at the store instead.
    transform().setPosition(kAway);
    placeCamera(kAway.x, kAway.y);
  } else if (entryPoint == "login") {
    const tw::Vec2 at = g->loginScreenPosition();
    // The store is placed 3 units left of and below the login screen, and the camera follows it
    // there: a login screen at (10, 0) puts both at (7, -3).
    transform().setPosition({at.x - 3, at.y - 3, 0});
    placeCamera(at.x - 3, at.y - 3);
    g->storeOpenedFromLogin();
  }
  setButtonsForAds();
  if (tw::GameObject* p = g->pauseButton()) p->setActive(false);
  g->modes().open("gemStore");
}

void GemStore::ExitStore() {
  LootHost* g = gameLoop.get();
  if (waitingForStore || !g) return;
  auto showPause = [g] {
    if (tw::GameObject* p = g->pauseButton()) p->setActive(true);
  };
  // The gamble, shop and map screens were moved aside and return to the origin. For a battle or
  // the login it was the camera that moved, so only the camera goes back.
  if (enteredStoreFrom == "gamble") {
    moveTo(gambleParent, {0, 0, 0});
    showPause();
  } else if (enteredStoreFrom == "shop") {
    moveTo(shopParent, {0, 0, 0});
    showPause();
  } else if (enteredStoreFrom == "map") {
    moveTo(mapParent, {0, 0, 0});
    if (tw::GameObject* b = mapStoreButton.get()) b->transform().localScale = {1, 1, 1};
    showPause();
  } else if (enteredStoreFrom == "battle" || enteredStoreFrom == "revive") {
    placeCamera(0, 0);
  } else if (enteredStoreFrom == "login") {
    const tw::Vec2 at = g->loginScreenPosition();
    placeCamera(at.x, at.y);
  }
  transform().setPosition(kAway);
  g->modes().close("gemStore");
}

void GemStore::placeCamera(float x, float y) {
  if (tw::Camera* c = engine().mainCamera())
    c->transform().setPosition({x, y, -10});
  else
    tw::log::error("Gem store: no camera");
}

// ---- the video ----------------------------------------------------------------------------

void GemStore::RequestVideo() {
  // A video that is already loaded is kept, so this can be called at each opening and after each
  // showing.
  if (rewardedVideo && !rewardedVideo->isLoaded())
    rewardedVideo->load(engine().services().adUnitId);
}

void GemStore::setButtonsForAds() {
  // Both ad buttons, in the revive window and in the store, follow the same state, so they change
  // together.
  const bool loaded = rewardedVideo && rewardedVideo->isLoaded();
  if (tw::SpriteRenderer* s = reviveAdButtonRenderer.get()) s->sprite = loaded ? greenBTN : greyBTN;
  if (tw::TextLabel* t = reviveAdButtonText.get()) t->text = loaded ? "View Ad" : "Ad Loading";
  if (tw::SpriteRenderer* s = storeAdButtonRenderer.get()) s->sprite = loaded ? yellowBTN : greyBTN;
  if (tw::TextLabel* t = storeAdButtonText.get()) t->text = loaded ? "View  Ad" : "Ad  Loading";
}

void GemStore::ShowRewardedAd() {
  if (rewardedVideo && rewardedVideo->isLoaded()) {
    LootHost* g = gameLoop.get();
    // The sound is muted before the video starts; actionComplete turns it back on.
    if (AudioManager* a = g ? g->audio() : nullptr) a->muteToggled(true);
    ShowVideo();
  } else {
    RequestVideo();
    actionComplete();
  }
}

void GemStore::ShowVideo() {
  if (!rewardedVideo) return;
  if (rewardedVideo->isLoaded())
    rewardedVideo->show();
  else
    RequestVideo();
}

void GemStore::createLoadingScreen() {
  // One overlay at a time: a second would replace the reference and leave the first on the screen
  // with nothing to remove it.
  if (loadingScreen) return;
  // Over whatever the camera shows: the store, or the revive window in the fight.
  tw::Vec3 at{};
  if (tw::Camera* c = engine().mainCamera()) at = c->transform().position();
  loadingScreen = engine().instantiate("Prefabs/UI/LoadingObject", {at.x, at.y, 0});
}

void GemStore::actionComplete() {
  tw::GameObject* overlay = loadingScreen.get();
  // The overlay marks that a wait is going on. Once it is gone, a repeated call stops here and
  // does not toggle the sound again.
  if (!overlay) return;
  LootHost* g = gameLoop.get();
  // The same call mutes and unmutes, so the flag is checked first to make sure an ad did the
  // muting.
  if (AudioManager* a = g ? g->audio() : nullptr; a && a->currentlyMutedForAds)
    a->muteToggled(true);
  waitingForStore = false;
  scene().destroy(overlay);
  loadingScreen.reset();
  setButtonsForAds();
}

void GemStore::playGemEffect() {
  tw::Vec3 at = transform().position();
  // The effect starts from its own anchor if there is one, otherwise from the store. In the end it
  // stands 1 unit left of and 0.24 above that point.
  if (tw::GameObject* from = playEffectsFrom.get()) at = from->transform().position();
  tw::GameObject* fx = engine().instantiate("Prefabs/Effects/GemFanfare", {at.x, at.y + 0.24f, 0});
  if (fx) {
    if (auto* anim = fx->getComponent<tw::Animator>()) anim->play("GemFanfare");
    tw::Vec3 p = fx->transform().position();
    fx->transform().setPosition({p.x - 1, p.y, p.z});
  }
  invoke("playGemSFX", 0.4f, [this] { playGemSFX(); });
}

void GemStore::playGemSFX() {
  LootHost* g = gameLoop.get();
  if (AudioManager* a = g ? g->audio() : nullptr) a->playIceCast();
}

// ---- the service's reports ----------------------------------------------------------------

void GemStore::HandleVideoLoaded() {
  // Only a flag, like the other reports, so the buttons change in update and not in the middle of
  // the service's call.
  setAdButtons = true;
}
void GemStore::HandleVideoFailedToLoad(const std::string& message) {
  tw::log::info("Rewarded video failed to load: {}", message);
  // A failed load is handled like a closed video, which takes the loading overlay away instead of
  // leaving the player waiting.
  adClosedOrCancelled = true;
}
void GemStore::HandleVideoOpened() {}
void GemStore::HandleVideoStarted() {}
void GemStore::HandleVideoRewarded(const std::string&, double) {
  // Nothing is paid yet; update pays when the closing report arrives as well.
  adViewed = true;
}
void GemStore::HandleVideoClosed() {
  adClosedOrCancelled = true;
}
void GemStore::HandleVideoLeftApplication() {}

// ---- the reward, never lost and never paid twice ------------------------------------------

void GemStore::recordReward() {
  LootHost* g = gameLoop.get();
  // A fight waiting for the video makes it a revive, anything else gems. The same word is kept in
  // memory and in the preferences, where payLeftoverReward looks for it after a restart.
  pendingReward = g && g->battleWaitsForVideo() ? "revive" : "gems";
  engine().prefs().setString(keys::pendingVideoReward, pendingReward);
}

void GemStore::payReward() {
  LootHost* g = gameLoop.get();
  if (!g) {
    tw::log::error("Gem store: no game loop; the reward stays stored for the next start");
    // Leaving here keeps the stored record, so the next start can still pay it.
    return;
  }
  {
    // The payment and the cleared record are one save: a crash keeps both or neither.
    tw::Database::Transaction save(engine().database());
    if (g->battleWaitsForVideo()) {
      g->reviveFromVideo();
    } else {
      g->increaseGems(kVideoGems);
      playGemEffect();
    }
    engine().prefs().setString(keys::pendingVideoReward, "");
  }
  // Emptied only after the payment, which lets update record the reward of the next video.
  pendingReward.clear();
  report("videoRewardPaid");
}

void GemStore::payLeftoverReward() {
  auto& prefs = engine().prefs();
  const std::string left = prefs.getString(keys::pendingVideoReward);
  // No record means the last reward was paid in full, since payReward clears it together with the
  // payment.
  if (left.empty()) return;
  LootHost* g = gameLoop.get();
  // Returns before the record is touched, so it waits for a start that has a game loop.
  if (!g) return;
  tw::Database::Transaction save(engine().database());
  if (left == "gems") {
    tw::log::info("Paying the {} gems of a video watched before the game closed", kVideoGems);
    g->increaseGems(kVideoGems);
  } else if (left == "revive") {
    // The fight it was for is gone; the run keeps the revive it paid for.
    tw::log::info("Giving back the revive of a video watched before the game closed");
    // Sets the count to 1 and does not add to it, so revives do not pile up this way.
    prefs.setInt(keys::revivesAvailable, 1);
  } else {
    tw::log::warn("Stored video reward \"{}\" is not one the game pays; dropped", left);
  }
  // Cleared for every kind, including an unknown one, so no record is handled twice. It belongs to
  // the same save as the payment above.
  prefs.setString(keys::pendingVideoReward, "");
}

void GemStore::report(const char* name) {
  if (auto& u = engine().services().usageEvents) u->report(name, {{"from", enteredStoreFrom}});
}
