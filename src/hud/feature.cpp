#include "hud/feature.h"

#include "app/registry.h"

namespace pelundo {

void registerHud() {}

}  // namespace pelundo
