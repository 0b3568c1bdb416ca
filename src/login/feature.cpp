#include "login/feature.h"

#include "app/registry.h"

namespace pelundo {

void registerLogin() {}

}  // namespace pelundo
