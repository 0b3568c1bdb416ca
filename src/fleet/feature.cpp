#include "fleet/feature.h"

#include "app/registry.h"

namespace pelundo {

void registerFleet() {}

}  // namespace pelundo
