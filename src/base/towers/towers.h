#pragma once

// What the windows of the base's defences share.

#include "app/goods.h"
#include "protocol/proto_build_info.h"

namespace pelundo {

/// The tower kinds by ascending id. One without equipment has neither name nor picture, and is left out.
List<Ref<proto_build_info>> sortedTowerKinds();
/// Those that stand or are being built.
int countTowers();
/// A second has passed for the kind that is being upgraded. The base calls it, so that it counts whatever is open.
void countTowerUpgradeDown();

/// The weapon of a tower kind, or the module in a slot.
Ref<Goods> equipmentOf(const proto_build_info& record);

/// Towers and modules cannot outgrow the defence building.
bool isAtDefenceLevel(const proto_build_info& record);
/// Asks for the next level, or tells the player what stands in the way.
void requestDefenceUpgrade(const proto_build_info& record);
/// False when nothing leads there yet.
bool goToDefenceBuilding();

}  // namespace pelundo
