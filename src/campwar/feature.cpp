#include "campwar/feature.h"

#include "app/registry.h"

namespace pelundo {

void registerCampWar() {}

}  // namespace pelundo
