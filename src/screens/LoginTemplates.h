// The daily login chest's screen parts: the reward screen template
// "Prefabs/UI/LoginRewardScreen" (the free and the set chest with their four animation states,
// the buttons "openFreeButton", "OpenSetButton" and "closeBTN", the streak sign and its own
// gem counter "LoginStoreButton"), and the map's countdown widget "LoginTimer".
#pragma once

namespace tw {
class Engine;
}
class loginRewardHolder;

void registerLoginTemplates(tw::Engine& engine);

// The countdown widget on the map and the countdown itself, on the holder's object.
void buildLoginWidget(tw::Engine& engine, loginRewardHolder& holder);
