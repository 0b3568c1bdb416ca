#include "guild/feature.h"

#include "app/registry.h"

namespace pelundo {

void registerGuild() {}

}  // namespace pelundo
