// Small helpers for assembling screens and templates in code.
#pragma once

#include <string>

#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "platform/Scene.h"

namespace build {

// A new object at a local position under parent (or at the root).
inline tw::GameObject* object(tw::Engine& e, const std::string& name, tw::Vec3 at = {},
                              tw::GameObject* parent = nullptr) {
  auto* o = e.scene().createObject(name, parent);
  o->transform().localPosition = at;
  return o;
}

inline tw::SpriteRenderer* sprite(tw::GameObject* o, const std::string& art,
                                  const std::string& layer, int order = 0, tw::Color tint = {}) {
  auto* s = o->addComponent<tw::SpriteRenderer>(art);
  s->sortingLayer = layer;
  s->sortingOrder = order;
  s->color = tint;
  return s;
}

inline tw::TextLabel* label(tw::GameObject* o, const std::string& text, float size,
                            const std::string& layer, int order = 0,
                            tw::Color color = {255, 255, 255, 255}, float outline = 0.12f) {
  auto* l = o->addComponent<tw::TextLabel>(text, size);
  l->sortingLayer = layer;
  l->sortingOrder = order;
  l->color = color;
  l->outline = outline;
  return l;
}

}  // namespace build
