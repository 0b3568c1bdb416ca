/*
 * Holds the steps that windows about a map object share: finding the object, asking for its
 * report, handing it to the dispatch window and fitting its picture. An attack calls aimDispatchAt
 * first and openAttackDispatch after it, and the two communicate only through the battle fields in
 * Common.
 */
#include "map/windows/map_target.h"

#include "app/constants/battle.h"
#include "app/map_location.h"
#include "app/names/war.h"
#include "app/rules.h"
#include "app/state/battle.h"
#include "app/state/world.h"
#include "app/window.h"
#include "engine/picture.h"
#include "map/item/map_item.h"
#include "protocol/128_map_info.h"
#include "ui/sprite.h"

namespace pelundo {

// A selected widget hides nowMapVo, so code that opens a window for a bare record has to clear
// nowMapItem first.
Ref<proto_map_info> chosenObject() { return Common::nowMapItem ? Common::nowMapItem->dataVo : Common::nowMapVo; }

void probe(const proto_map_info& object) {
  Net::send(send_map_ui_probe_map_info{
      .is_index = IncClass::checkIsIndexArea(object.map_area_id), .id = object.id, .map_sort_id = object.sort_id});
}

// Sets all the target fields together, so none is left over from an earlier target. The
// coordinates are stored as shown to the player, not in map units.
void aimDispatchAt(const proto_map_info& object, const std::string& name) {
  Common::battleAreaId = object.map_area_id;
  Common::battleMapId = object.id;
  Common::battleMapSortId = object.sort_id;
  Common::battleMapX = IncClass::showMapLocationX(placeOf(object).x);
  Common::battleMapY = IncClass::showMapLocationY(placeOf(object).y);
  Common::battleTUserName = name;
  Common::battleTUserId = object.user_id;
  Common::battleTLeagueId = guildOf(object);
  Common::battleTWorldCamp = campOf(object);
}

// Sets the battle type but no target, which must already be in Common.
void openAttackDispatch() {
  Common::battleTypeClient = BattleType::Sigle;
  openWindow(WinName::WarWin);
}

void showFitted(Sprite& sprite, std::string_view picture, float side) {
  sprite.setSprite(picture);
  // For a side of 70, a 140 by 70 picture becomes 70 by 35, while a 40 by 20 one keeps its size
  // because the side itself is the smallest divisor. A missing picture gets the full square.
  const Vec2 size = sprite.picture() ? sprite.picture()->size : Vec2{side};
  sprite.node().setSize(size * side / std::max({side, size.x, size.y}));
}

}  // namespace pelundo
