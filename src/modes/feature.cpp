#include "modes/feature.h"

#include "app/registry.h"

namespace pelundo {

void registerModes() {}

}  // namespace pelundo
