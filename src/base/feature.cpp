#include "base/feature.h"

#include "app/registry.h"

namespace pelundo {

void registerBase() {}

}  // namespace pelundo
