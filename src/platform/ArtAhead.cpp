#include "platform/ArtAhead.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"

namespace tw {

void collectArt(const GameObject& root, std::vector<std::string>& names) {
  const auto& parts = root.components();
  // A sprite picked at run time is named by its picker; the one set now may never show.
  const bool picked =
      std::any_of(parts.begin(), parts.end(), [](const auto& c) { return c->picksSprite(); });
  for (const auto& c : parts) {
    if (const auto* s = dynamic_cast<const SpriteRenderer*>(c.get())) {
      if (!s->sprite.empty() && !picked) names.push_back(s->sprite);
    } else if (const auto* p = dynamic_cast<const ParticleEmitter*>(c.get())) {
      if (!p->sprite.empty()) names.push_back(p->sprite);
    }
    c->artAhead(names);
  }
  for (const GameObject* child : root.transform().children()) collectArt(*child, names);
}

}  // namespace tw
