// Colour-grade helpers for the screens' referenced sprites: each reference may be empty (a
// piece left out of a screen), and then nothing happens.
#pragma once

#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/Ref.h"

namespace tw {

// The sprite on a referenced object, or null.
inline SpriteRenderer* spriteOf(const ObjectRef& o) {
  return o ? o->getComponent<SpriteRenderer>() : nullptr;
}

inline void tint(const Ref<SpriteRenderer>& r, Color c) {
  if (r) r->color = c;
}

inline void tint(const Ref<SpriteRenderer>& r, Color c, bool additive) {
  if (!r) return;
  r->color = c;
  r->additive = additive;
}

}  // namespace tw
