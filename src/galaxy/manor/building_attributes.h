#pragma once

#include <string>

#include "app/rows.h"
#include "app/view.h"

namespace pelundo {

struct proto_planet_build_info;

/// One attribute of a planet building: its name and its value.
class ItemManorBuildWinAttrList final : public View {
 public:
  void initData(const std::string& name, const std::string& value);
};

/// Replaces the lines of `grid` by the attributes of a building of this map sort: its equipment, then a mine's
/// gathering or a tower's range and grade. A building without base values has no lines at all.
void drawBuildAttributes(RowParent grid, const proto_planet_build_info& building, int mapSortId);

}  // namespace pelundo
