#include "dispatch/feature.h"

#include "app/registry.h"

namespace pelundo {

void registerDispatch() {}

}  // namespace pelundo
