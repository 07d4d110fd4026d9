// The gem store: where the game sends the player when gems run short, and where a watched
// rewarded video pays 4 gems (or, while a fight waits for it, revives the hero). It remembers
// where it was opened from and gives that screen back on leaving.
//
// The video service's reports reach the handlers at the start of a frame; the handlers only
// set flags and the store's own per-frame step acts on them, in order. A reward is stored as
// pending the moment it is reported and paid only once the video has closed, in one save
// with clearing it; a pending reward left by a game that was closed in between is paid when
// the store next starts.
#pragma once

#include <string>

#include "loot/LootHost.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"

namespace tw {
class RewardedVideo;
class SpriteRenderer;
class TextLabel;
}  // namespace tw
class MapBehavior;

class GemStore : public tw::Component, public tw::StateSource {
 public:
  static constexpr int kVideoGems = 4;

  tw::Ref<LootHost> gameLoop;
  tw::Ref<MapBehavior> theMapScript;
  // Who opened the store: "gamble", "shop", "map", "battle", "revive" or "login".
  std::string enteredStoreFrom;
  // A video is being fetched or shown: leaving and the video button are refused.
  bool waitingForStore = false;
  tw::ObjectRef loadingScreen;
  // Where the reward's fanfare shows (the video button's parent).
  tw::ObjectRef playEffectsFrom;
  tw::RewardedVideo* rewardedVideo = nullptr;
  // Set by the service's reports; acted on by update.
  bool adViewed = false;
  bool adClosedOrCancelled = false;
  bool setAdButtons = false;
  // The earned reward not paid yet, as stored (see keys::pendingVideoReward).
  std::string pendingReward;

  tw::Ref<tw::TextLabel> storeGemCountText;
  tw::Ref<tw::SpriteRenderer> storeAdButtonRenderer;
  tw::Ref<tw::TextLabel> storeAdButtonText;
  tw::Ref<tw::SpriteRenderer> reviveAdButtonRenderer;
  tw::Ref<tw::TextLabel> reviveAdButtonText;
  // Button faces (art names).
  std::string greenBTN = "store/button_green";
  std::string yellowBTN = "store/button_yellow";
  std::string greyBTN = "store/button_grey";
  // The screens the store gives back.
  tw::ObjectRef gambleParent, shopParent, mapParent, mapStoreButton;

  TW_STATE(GemStore, enteredStoreFrom, waitingForStore, loadingScreen, playEffectsFrom, adViewed,
           adClosedOrCancelled, setAdButtons, pendingReward, storeGemCountText,
           storeAdButtonRenderer, storeAdButtonText, reviveAdButtonRenderer, reviveAdButtonText,
           gambleParent, shopParent, mapParent, mapStoreButton)

  void StoreSetup(const std::string& entryPoint);
  // Refused while a video is being fetched or shown.
  void ExitStore();
  // Asks the service for a video when none is loaded.
  void RequestVideo();
  // The video buttons' faces and texts follow whether a video is loaded.
  void setButtonsForAds();
  void ShowRewardedAd();
  void ShowVideo();
  void createLoadingScreen();
  // Ends the wait for a video (only while the loading overlay exists).
  void actionComplete();
  void playGemEffect();
  void playGemSFX();

  // The service's reports: flags only.
  void HandleVideoLoaded();
  void HandleVideoFailedToLoad(const std::string& message);
  void HandleVideoOpened();
  void HandleVideoStarted();
  void HandleVideoRewarded(const std::string& type, double amount);
  void HandleVideoClosed();
  void HandleVideoLeftApplication();

  void awake() override;
  void start() override;
  void update(float dt) override;
  void onDestroy() override;

 private:
  void placeCamera(float x, float y);
  void recordReward();
  void payReward();
  void payLeftoverReward();
  void report(const char* name);
};
