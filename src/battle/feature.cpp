#include "battle/feature.h"

#include "app/registry.h"

namespace pelundo {

void registerBattle() {}

}  // namespace pelundo
