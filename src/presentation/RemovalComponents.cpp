/*
 * Each component here removes its own game object through the scene; only KillAfterTime schedules
 * that itself, when it starts.
 */
#include "presentation/RemovalComponents.h"

#include "platform/Scene.h"

void KillAfterTime::start() {
  invoke("killMe", kLifetime, [this] { killMe(); });
}

void KillAfterTime::killMe() {
  scene().destroy(&gameObject());
}

void DestroyAfterPlayed::killMe() {
  scene().destroy(&gameObject());
}

void EffectDestroyer::DestroyObject() {
  scene().destroy(&gameObject());
}
