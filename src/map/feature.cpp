#include "map/feature.h"

#include "app/registry.h"

namespace pelundo {

void registerMap() {}

}  // namespace pelundo
