// Registers the window and platform kinds of this layer by kind name.
#pragma once

#include "network.h"

namespace pendrel {

// The kinds of window_kinds.h and platform_kinds.h.
void registerWindowKinds(KindRegistry& kinds);

} // namespace pendrel
