// The gem store; its offers and the rewarded video come with the store work.
#pragma once

#include "platform/Component.h"

class GemStore : public tw::Component {};
