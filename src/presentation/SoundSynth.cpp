#include "presentation/SoundSynth.h"

#include <spdlog/spdlog.h>

#include <future>
#include <vector>

#include "presentation/EffectCues.h"
#include "presentation/MusicTracks.h"

tw::ClipPtr SoundBank::get(const std::string& name) const {
  if (auto it = clips.find(name); it != clips.end()) return it->second;
  spdlog::warn("SoundBank: no clip named '{}'", name);
  return nullptr;
}

SoundBank synthesizeSounds() {
  // The loops are independent of each other and of the effects, so they render side by side;
  // where no thread can be started, std::async runs them here instead.
  const auto tracks = synth::musicTracks();
  const auto kEffects = synth::effectRecipes();
  std::vector<std::future<tw::ClipPtr>> music;
  for (const synth::MusicTrack& t : tracks) {
    music.push_back(
        std::async(std::launch::async | std::launch::deferred, [t] { return t.render(); }));
  }
  // The effects in two halves: one on another thread, one here.
  const std::size_t kCount = kEffects.size(), kHalf = kCount / 2;
  auto renderRange = [kEffects](std::size_t from, std::size_t to) {
    std::vector<tw::ClipPtr> out;
    for (std::size_t i = from; i < to; ++i) out.push_back(synth::renderEffect(kEffects[i]));
    return out;
  };
  auto firstHalf = std::async(std::launch::async | std::launch::deferred, renderRange, 0, kHalf);
  std::vector<tw::ClipPtr> effects = renderRange(kHalf, kCount);
  std::vector<tw::ClipPtr> first = firstHalf.get();
  effects.insert(effects.begin(), first.begin(), first.end());

  SoundBank bank;
  for (const tw::ClipPtr& clip : effects) bank.clips[clip->name] = clip;
  for (std::size_t i = 0; i < music.size(); ++i) bank.clips[tracks[i].name] = music[i].get();
  return bank;
}
