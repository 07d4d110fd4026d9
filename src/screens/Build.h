// Small helpers for assembling screens and templates in code.
#pragma once

#include <string>

#include "platform/Animator.h"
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

// A looping clip that breathes the object's scale between 1 and `peak`.
inline tw::AnimClip pulse(const std::string& name, float length, float peak) {
  tw::AnimClip c{name, length, true, {}, {}};
  const std::vector<tw::AnimKey> keys{{0, 1}, {length / 2, peak}, {length, 1}};
  c.tracks.push_back({"", tw::AnimProperty::ScaleX, keys, {}, false});
  c.tracks.push_back({"", tw::AnimProperty::ScaleY, keys, {}, false});
  return c;
}

// A panel of the game screen (gamble, shop, inventory) with its title, hidden until its mode
// shows it.
inline tw::GameObject* panel(tw::Engine& e, const std::string& name, const std::string& title) {
  auto* p = object(e, name);
  sprite(p, "ui/panel", "Popup", 0);
  label(object(e, "Title", {0, 0.9f, 0}, p), title, 0.22f, "Popup", 1);
  p->setActive(false);
  return p;
}

}  // namespace build
