#include "shop/feature.h"

#include "app/registry.h"

namespace pelundo {

void registerShop() {}

}  // namespace pelundo
