#pragma once

#include "support/handle.h"
#include "support/list.h"
#include "support/ref.h"

namespace pelundo {

class Build;
struct proto_build_info;

/// The player's base.
namespace Common {

inline List<Handle<Build>> allBuildItemVos;          ///< Earlier folders use allBuilds().
inline List<Handle<Build>> allFortressBuildItemVos;  ///< Earlier folders use allFortressBuilds().
inline Handle<Build> nowBuild;                       ///< The selected building.
inline List<Ref<proto_build_info>> buildFortressVos;
inline List<Ref<proto_build_info>> buildModuleVos;
inline int maxTowerNum = 0;

}  // namespace Common
}  // namespace pelundo
