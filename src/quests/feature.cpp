#include "quests/feature.h"

#include "app/registry.h"

namespace pelundo {

void registerQuests() {}

}  // namespace pelundo
