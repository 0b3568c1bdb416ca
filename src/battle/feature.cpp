/*
 * Hands the `Battle` scene to the app's registry in one call.
 */
#include "battle/feature.h"

#include "app/registry.h"
#include "battle/battle.h"

namespace pelundo {

void registerBattle() { registerScene<Battle>(); }

}  // namespace pelundo
