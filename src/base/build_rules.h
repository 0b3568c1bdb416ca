#pragma once

// What the base's widgets and windows all ask about a building.

#include <string_view>

#include "config/table_row.h"

namespace pelundo {

class View;
struct build_up_config;
struct proto_build_info;

/// Absent for a level that the kind does not have.
RowRef<build_up_config> findBuildLevel(int buildSortId, int lv);

/// Whether the player can pay for the next level. If not, this shows the ways to get the first resource that is short.
bool checkUpgradeCost(const proto_build_info& building);

/// Whether another job may start. If not, this opens the build queue.
bool checkBuildLineIsFree();

/// Leads the player to the building of this kind, to raise it; false when nothing leads there yet.
bool goToBuilding(int buildSortId);
/// Writes a price into the label at `path`, with its thousands apart, in red when the player holds less. A price of 0
/// hides the label.
void showCost(View& view, std::string_view path, int price, int held);

}  // namespace pelundo
