// The gem store's layer; it opens over whichever screen ran short of gems.
#include "loot/GemStore.h"
#include "screens/Build.h"
#include "screens/GameplayLayers.h"

GemStoreLayer buildGemStoreLayer(tw::Engine& e) {
  GemStoreLayer store;
  store.root = build::object(e, "GemStore");
  store.script = store.root->addComponent<GemStore>();
  return store;
}
