/*
 * Places up to cloudAmount clouds as children of this object, each with its own random phase,
 * blend and sprite. cloudRenderers has one entry for each wanted cloud, left null where none could
 * be made.
 */
#include "map/CloudGenerator.h"

#include "map/WorldLook.h"
#include "platform/Engine.h"
#include "platform/Log.h"

void CloudGenerator::start() {
  auto& rng = engine().random();
  positions =
      scatterGrid(cloudAmount, transform().position(), widthRange, heightRange, baseDistance, rng);
  if (cloudSprites.empty()) tw::log::error("Cloud generator has no cloud sprites");
  int count = std::max(0, std::min(cloudAmount, int(positions.size())));
  cloudRenderers.assign(std::size_t(std::max(0, cloudAmount)), nullptr);
  for (int k = 0; k < count; ++k) {
    tw::GameObject* o = engine().instantiate(cloud, positions[k], &gameObject());
    if (!o) continue;
    o->transform().localRotation = 0;
    // cloudAnim and cloudRender are reused on each pass and afterwards refer to the last cloud
    // handled.
    cloudAnim = o->getComponent<tw::Animator>();
    if (cloudAnim) {
      // A random starting point keeps the clouds from moving in step.
      cloudAnim->play("CloudAnimation", rng.range(0.0f, 1.0f));
      cloudAnim->setFloat("Blend", rng.range(0.1f, 0.9f));
    }
    const auto& kids = o->transform().children();
    cloudRender = kids.empty() ? nullptr : kids.front()->getComponent<tw::SpriteRenderer>();
    if (!cloudRender) continue;
    if (!cloudSprites.empty())
      cloudRender->sprite = cloudSprites[rng.range(0, int(cloudSprites.size()) - 1)];
    cloudRenderers[k] = cloudRender;
    cloudRender->sortingOrder = layerNumber;
  }
  // Scaling the parent last changes the spacing along with the clouds.
  transform().localScale = {scale, scale, 1};
}
