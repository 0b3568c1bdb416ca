/*
 * Holds the steps that EventWin and FortressEventWin have in common, and the shared Common fields
 * they work on. takeObject reads the touched object when a window starts, setDispatchTarget writes
 * the fight's details before the dispatch window opens, and forgetObject clears the touched object
 * when the window goes.
 */
#include "campwar/events/map_event.h"

#include "app/contracts/map.h"
#include "app/map_location.h"
#include "app/map_names.h"
#include "app/navigation.h"
#include "app/state/battle.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "app/view.h"
#include "app/windows.h"
#include "config/texts.h"
#include "map/item/map_item.h"
#include "protocol/134_map_events.h"
#include "protocol/proto_map_atk_info.h"
#include "protocol/proto_map_battle_info.h"
#include "protocol/proto_map_info.h"
#include "support/strings.h"
#include "texts/campwar/event_win.h"
#include "texts/map/scene.h"
#include "ui/button.h"

namespace pelundo::MapEvent {
namespace {

/// An object in this state takes attackers again, also those who attacked it before.
constexpr int kOpenAgain = 5;

}  // namespace

Ref<proto_map_info> takeObject() {
  // A touched map item wins over an object stored earlier; without an item, whatever nowMapVo
  // already holds is used.
  if (Common::nowMapItem) Common::nowMapVo = Common::nowMapItem->dataVo;
  return Common::nowMapVo;
}

bool isAbout(const recv_get_map_event_info& reply, const Ref<proto_map_info>& object) {
  return object && reply.map_id == object->id;
}

void showAttackButton(View& window, const proto_map_info& object) {
  // A player on the attackers' list is held back while the state is, say, 1, but not when it is 5.
  const bool isAttacking = object.atk_info->atk_user_list.contains(Common::userId) && object.state != kOpenAgain;
  window.get<Button>("goodsBox/getTaskBt")->setEnabled(!isAttacking);
  window.setText("goodsBox/getTaskBt/btLab", Inter(isAttacking ? text::EventUnderWay : text::CampTaskAttack));
}

std::string shownPlace(int x, int y) {
  return concat("[u]", IncClass::showMapLocationX(static_cast<float>(x)), ",",
                IncClass::showMapLocationY(static_cast<float>(y)), "[/u]");
}

void setDispatchTarget(const Ref<proto_map_info>& target, int battleType, int need) {
  const proto_map_info& object = *target;
  Common::battleTypeClient = battleType;
  Common::needBattlePoint = need;
  Common::battleId = object.battle_info->battle_id;
  Common::battleMapId = object.id;
  Common::battleMapSortId = object.sort_id;
  // The place is stored in the coordinates the player reads, not in map units as the object holds
  // it.
  Common::battleMapX = IncClass::showMapLocationX(static_cast<float>(object.x));
  Common::battleMapY = IncClass::showMapLocationY(static_cast<float>(object.y));
  Common::battleTUserId = object.user_id;
  Common::battleTUserName = IncClass::getUserName(target);
  Common::battleAreaId = Common::mapAreaId;
}

void gotoObject(const proto_map_info& object) {
  IncClass::gotoMoveToMap(object.map_area_id, object.x, object.y);
  Windows::close(WinName::NearMapWin);
}

void forgetObject() {
  // Both are cleared, because takeObject falls back on nowMapVo and would refill it from
  // nowMapItem.
  Common::nowMapItem = nullptr;
  Common::nowMapVo = nullptr;
}

}  // namespace pelundo::MapEvent
