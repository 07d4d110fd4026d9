/*
 * Builds an art name from the prefix, the animator's integer parameters and an optional flag, and
 * gives it to the sprite when it differs from the last one applied. The update repeats this each
 * frame, while other code can call refresh for an immediate change. framesWith builds names by the
 * same rules without touching the animator, so both must be changed together.
 */
#include "battle/BattlefieldArtFrames.h"

#include <algorithm>

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

void BattlefieldArtFrames::refresh() {
  auto* anim = gameObject().getComponent<tw::Animator>();
  auto* sprite = gameObject().getComponent<tw::SpriteRenderer>();
  if (!anim || !sprite) return;
  std::string name = prefix;
  for (const Parameter& p : parameters) {
    int v = anim->getInteger(p.name);
    if (v < p.lowest || v > p.highest) {
      int kept = std::clamp(v, p.lowest, p.highest);
      tw::log::warn("{}: no frame for {} = {}, drawing {}", gameObject().name, p.name, v, kept);
      // The clamped value is written back to the animator, so the warning is not repeated on the
      // next frame.
      anim->setInteger(p.name, kept);
      v = kept;
    }
    name += "_" + std::to_string(v);
  }
  if (!flag.empty() && anim->getBool(flag)) name += flagSuffix;
  // Compared with the last name applied here, not with the sprite itself, so art set from
  // elsewhere stays until the name changes.
  if (name == applied_) return;
  applied_ = name;
  engine().activity().motion("art frame");
  sprite->sprite = name;
}

void BattlefieldArtFrames::update(float) {
  refresh();
}

// Extends every name so far by each allowed value of the next parameter. With prefix "a", the
// first parameter fixed at 3 and the second running from 0 to 1, it adds "a_3_0" and "a_3_1", each
// also with the suffix if there is a flag. The results are appended to out, which is not cleared.
void BattlefieldArtFrames::framesWith(const std::map<std::string, int>& fixed,
                                      std::vector<std::string>& out) const {
  std::vector<std::string> names{prefix};
  for (const Parameter& p : parameters) {
    auto it = fixed.find(p.name);
    const int lo = it != fixed.end() ? std::clamp(it->second, p.lowest, p.highest) : p.lowest;
    const int hi = it != fixed.end() ? lo : p.highest;
    std::vector<std::string> longer;
    for (const std::string& n : names)
      for (int v = lo; v <= hi; ++v) longer.push_back(n + "_" + std::to_string(v));
    names = std::move(longer);
  }
  for (const std::string& n : names) {
    out.push_back(n);
    if (!flag.empty()) out.push_back(n + flagSuffix);
  }
}
