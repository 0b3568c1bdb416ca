#include "galaxy/feature.h"

#include "app/registry.h"

namespace pelundo {

void registerGalaxy() {}

}  // namespace pelundo
