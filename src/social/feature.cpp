#include "social/feature.h"

#include "app/registry.h"

namespace pelundo {

void registerSocial() {}

}  // namespace pelundo
