/*
 * Answers queries about map objects and buildings through services looked up anew on every call,
 * so callers get an empty list or null where no feature provides the service.
 */
#include "app/contracts/base.h"
#include "app/contracts/map.h"
#include "app/rules.h"
#include "app/windows.h"

namespace pelundo {

std::vector<IMapItem*> allMapItems() {
  auto* items = service<IMapItems>();
  return items ? items->all() : std::vector<IMapItem*>{};
}

std::vector<IBuild*> allBuilds() {
  auto* builds = service<IBuilds>();
  return builds ? builds->buildings() : std::vector<IBuild*>{};
}

IBuild* selectedBuild() {
  auto* builds = service<IBuilds>();
  return builds ? builds->selected() : nullptr;
}

std::vector<InPlay> groundInPlay() {
  const auto* base = opened<ICityWin>();
  // The null test comes first, so the scale check runs only when the base window was found.
  return base && IncClass::checkIsAllowScale() ? base->inPlayOnGround() : std::vector<InPlay>{};
}

std::vector<IBuild*> allFortressBuilds() {
  auto* builds = service<IBuilds>();
  return builds ? builds->fortresses() : std::vector<IBuild*>{};
}

}  // namespace pelundo
