/*
 * Draws the boss area's HUD over the map. Replies arrive through requestData and the area's
 * objects through refreshData, which rebuilds the list of the player's bosses and adds the missing
 * mini-map points. Each frame onUpdate reads the map's centre and redraws the arrows and the
 * mini-map frame from it, or moves the map while the mini-map is held. Apart from this, a named
 * clock counts the event down and at its end offers the way home. The transfer replies are handed
 * to the beacon box's methods, which share the cool-down number with this code.
 */
#include "modes/boss/boss_cross_sys_win.h"

#include <cmath>

#include "app/constants/battle.h"
#include "app/constants/map.h"
#include "app/contracts/battle.h"
#include "app/contracts/map.h"
#include "app/dialogs.h"
#include "app/item_data.h"
#include "app/map_location.h"
#include "app/names/social.h"
#include "app/navigation.h"
#include "app/rows.h"
#include "app/rules.h"
#include "app/sound.h"
#include "app/state/battle.h"
#include "app/state/player.h"
#include "app/state/screen.h"
#include "app/state/world.h"
#include "app/time_formats.h"
#include "app/windows.h"
#include "engine/input_router.h"
#include "engine/stage.h"
#include "engine/tween.h"
#include "map/item/map_item.h"
#include "protocol/194_event_huds.h"
#include "protocol/200_main.h"
#include "protocol/proto_active_remind_type_info.h"
#include "protocol/proto_map_info.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_user_info.h"
#include "tables/active_remind_type_config.h"
#include "tables/map_area_config.h"
#include "texts/app/shell.h"
#include "texts/modes/boss.h"
#include "texts/modes/chess.h"
#include "ui/templates.h"
#include "ui/widget_tweens.h"

namespace pelundo {
namespace {

constexpr int kBossEvent = 2;
constexpr char kEventClock[] = "event";
constexpr char kMiniMap[] = "AnchorTopRight/miniMapBox/miniMap";
constexpr char kFrame[] = "AnchorTopRight/miniMapBox/miniMap/emptyFrame";
constexpr char kFleetArrow[] = "AnchorBottomLeft/locationArrowBt";
constexpr char kBossArrow[] = "AnchorBottomLeft/bossBt";
constexpr char kRefresh[] = "AnchorTop/bossRfreshBox";
constexpr float kEffectGrowSeconds = 0.45F;
constexpr float kEffectSeconds = 0.5F;

// The sort is tested first, so the owner's record is read for bosses alone.
bool ownsBoss(const proto_map_info& object) {
  return object.sort_id == MapItemSort::Boss && object.have_user_info->user_id == Common::userId;
}

/// The arrow of a button: near, at the view's centre, or turned towards its target with the distance on it.
struct ArrowParts {
  std::string nearImg;
  std::string farImg;
  std::string number;
};

/// A gate is drawn on the mini-map once.
bool hasGatePoint(const Node& miniMap, std::int64_t id) {
  // Fleet points carry a mapId as well, so the name's prefix is what tells a gate from a fleet
  // with the same id.
  return miniMap.children().any([&](const Handle<Node>& point) {
    const auto data = point->component<ItemData>();
    return data && data->mapId == id && point->name().starts_with("gate");
  });
}

}  // namespace

// The HUD.

void BossCrossSysWin::started() {
  onTap("AnchorBottomLeft/chatBt", [] { openWindow(WinName::ChatWin); });
  onTap(kFleetArrow, [this] { gotoMyTeamLocation(false); });
  onTap(kBossArrow, [this] { gotoMyBossLocation(); });
  onTap(concat(kFleetArrow, "/battleImg"), [this] { goBattle(); });
  // The press only sets a flag; followMiniMap does the dragging, frame by frame, for as long as it
  // is set.
  onPress(kMiniMap, [this](bool down) { _isDragMiniMap = down; });
  setActive(kBossArrow, false);
  bindBeaconBox();
  setActive(concat(kFleetArrow, "/battleImg"), false);
  isFirstLocation = true;
  // Without a running event of this kind activeVo stays null: the title keeps its text and
  // tickEvent does nothing.
  activeVo = Common::activeList.find([](const auto& each) { return each->type == kBossEvent; });
  every(kEventClock, 0, 1, [this] { tickEvent(); });
  if (activeVo) setText("AnchorTopLeft/closeBt/titleLab", active_remind_type_config::GetObj(activeVo->type)->Name());
  measureMiniMap();
  Net::send(send_get_boss_support_info{});
  Net::send(send_get_boss_area_info{});
}

// The map's data may come before the HUD has started, when the mini-map has no scale yet: the gates drawn then move
// to their places once it has one.
void BossCrossSysWin::measureMiniMap() {
  const auto area = map_area_config::GetObj(Common::mapAreaId);
  const Vec2 size = get(kMiniMap)->size();
  // An area without a width or height gets a scale of 1, which avoids dividing by zero here.
  // followMiniMap divides by these scales in turn. A mini-map 200 wide for an area 1000 wide gives
  // 0.2.
  miniMapScaleX = area->Width > 0 ? size.x / static_cast<float>(area->Width) : 1;
  miniMapScaleY = area->Height > 0 ? size.y / static_cast<float>(area->Height) : 1;
  if (!Common::mapDataVo) return;
  for (const auto& point : get(kMiniMap)->children()) {
    const auto data = point->component<ItemData>();
    if (!data || !point->name().starts_with("gate")) continue;
    // A gate that the map's list no longer holds keeps the place it has.
    const auto gate = Common::mapDataVo->map_list.find([&](const auto& each) { return each->id == data->mapId; });
    if (gate) point->setPosition(gatePlace(*gate));
  }
}

Vec2 BossCrossSysWin::gatePlace(const proto_map_info& gate) const {
  // At a scale of 0.2 a gate at x = 500 is drawn at 100.
  return {miniMapScaleX * static_cast<float>(gate.x), miniMapScaleY * static_cast<float>(gate.y)};
}

void BossCrossSysWin::closing() {
  if (auto* map = opened<IMap>()) map->moveToCity();
}

void BossCrossSysWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_ask_for_help& reply) { askHelpBack(reply); },
      [this](const recv_get_boss_guild_info& reply) { getSupportInfo(reply); },
      [this](const recv_delivery_boss_user& reply) {
        // On a refusal the beacon box stays open and the view stays where it is.
        if (!IncClass::getBackResult(reply.result)) return;
        hideBeaconBox();
        gotoMyTeamLocation(true);
      },
      [this](const recv_ref_boss_guild_info& push) { refreshMembers(push); },
      [this](const recv_get_boss_support_info& reply) {
        setActive("AnchorBottomRight/beaconBt/redPoint", reply.is_support);
      },
      [this](const recv_get_boss_area_info& reply) { getKillInfo(reply); },
      [this](const recv_clear_boss_time& reply) {
        if (!IncClass::getBackResult(reply.result)) return;
        // Paid: the cool-down is over, and transfers are free at once.
        _needTimeNum = 0;
        showCoolDown();
      });
}

// The area's objects.

void BossCrossSysWin::refreshData() {
  Window::refreshData();
  if (!Common::mapDataVo) return;
  const Handle<Node> miniMap = get(kMiniMap);
  // The bosses are collected anew from each list, while gates stay on the mini-map and are only
  // added to.
  myBossVos.clear();
  for (const auto& object : Common::mapDataVo->map_list) {
    if (object->sort_id == MapItemSort::SafeGate && !hasGatePoint(*miniMap, object->id)) {
      const Handle<Node> gate = templates::make("ItemBossMiniMapStargate", *miniMap);
      gate->setName(concat("gate", object->id));
      // hasGatePoint and measureMiniMap find the gate again by this id together with the name
      // given above.
      gate->ensure<ItemData>()->mapId = object->id;
      gate->setPosition(gatePlace(*object));
    }
    if (ownsBoss(*object)) myBossVos.push_back(object);
  }
  // getKillInfo writes the same label, so the later of the two decides its text.
  if (!myBossVos.empty()) setText(concat(kRefresh, "/refreshTimeLab"), Inter(text::OwnBossOnMap));
  addMiniIcon();
  // Once the event is over its clock has stopped, and the question to go home is not asked again with every map.
  if (isTimerPending(kEventClock)) tickEvent();
}

// Works in two passes: first every fleet of the player's guild without a point gets one, then the
// points that no map item holds are destroyed. An item keeps its point in miniIcon, so repeated
// calls add no second one. A guild id below 1 means no guild, and then no point is added.
void BossCrossSysWin::addMiniIcon() {
  const std::int64_t guild = Common::userVo->short_guild_info->guild_id;
  for (const auto& item : Common::allMapItemVos) {
    if (!item || guild < 1 || !isFleet(item->sortId) || !item->dataVo ||
        item->dataVo->short_guild_info->guild_id != guild) {
      continue;
    }
    if (item->miniIcon) continue;
    const Handle<Node> point = templates::make("ItemBossMiniMapPoint", *get(kMiniMap));
    point->ensure<ItemData>()->mapId = item->id;
    item->miniIcon = point;
  }
  // A point whose fleet has gone goes with it.
  for (const auto& point : get(kMiniMap)->children()) {
    // The view's frame is a child of the mini-map too, so children without ItemData must be passed
    // over, and gates are not fleets.
    const auto data = point->component<ItemData>();
    if (!data || point->name().starts_with("gate")) continue;
    const bool isKept = Common::allMapItemVos.any([&](const auto& item) { return item && item->miniIcon == point; });
    if (!isKept) point->destroy();
  }
}

// Each frame.

void BossCrossSysWin::onUpdate() {
  if (isClosing() || !opened<IMap>()) return;
  // The order counts: myTeamNowDis stores the view's centre, from which myBossNowDis measures and
  // followMiniMap places the frame.
  myTeamNowDis();
  myBossNowDis();
  followMiniMap();
}

namespace {

/// Near when within 3.5 shown coordinates, at the zoom of 1; else the far arrow turns to the target.
void pointArrow(View& hud, const std::string& button, const ArrowParts& parts, float dx, float dy) {
  const float a = static_cast<float>(IncClass::showMapLocationX(dx));
  const float b = static_cast<float>(IncClass::showMapLocationY(dy));
  const float distance = std::sqrt(a * a + b * b);
  // The limit grows with mapSize: at 1 it is 3.5 shown coordinates, at 2 it is 7.
  const bool isNear = distance < Common::mapSize * BossCrossSysWin::kNearDistance;
  hud.setActive(button + "/" + parts.nearImg, isNear);
  hud.setActive(button + "/" + parts.farImg, !isNear);
  hud.setActive(button + "/" + parts.number, !isNear);
  // The far arrow and its number are hidden now, so their old turn and text may stay.
  if (isNear) return;
  // The angle comes from the map's own units and is turned from radians into degrees: equal
  // positive dx and dy give 45.
  hud.get(button + "/" + parts.farImg)->setRotation(std::atan2(dy, dx) * 57.29578F);
  // Rounded up, so 12.1 is shown as 13.
  hud.setText(button + "/" + parts.number, static_cast<int>(std::ceil(distance)));
}

}  // namespace

void BossCrossSysWin::myTeamNowDis() {
  const auto* map = opened<IMap>();
  nowLookMapX = map->nowMapX;
  nowLookMapY = map->nowMapY;
  setText("AnchorTopRight/miniMapBox/coordinateLab",
          concat("(", IncClass::showMapLocationX(static_cast<float>(map->nowMapX)), ",",
                 IncClass::showMapLocationY(static_cast<float>(map->nowMapY)), ")"));
  // Without a fleet on the map the last known position is kept, and the arrow and
  // gotoMyTeamLocation go on using it.
  if (myTeam) {
    nowMyTeamX = myTeam->node().position().x;
    nowMyTeamY = myTeam->node().position().y;
  }
  pointArrow(*this, kFleetArrow, {"arrowImg_0", "arrowImg_1", "arrowNum"}, nowMyTeamX - static_cast<float>(nowLookMapX),
             nowMyTeamY - static_cast<float>(nowLookMapY));
  // myBattleVo was looked up by followMiniMap, which runs later in the frame, so this shows what
  // the frame before found.
  const bool isFighting = !myTeam && myBattleVo;
  setActive(concat(kFleetArrow, "/battleImg"), isFighting);
  if (isFighting) {
    // Overrides what pointArrow has just chosen: during a fight the near picture is shown at any
    // distance.
    setActive(concat(kFleetArrow, "/arrowImg_0"), true);
    setActive(concat(kFleetArrow, "/arrowImg_1"), false);
  }
}

void BossCrossSysWin::myBossNowDis() {
  setActive(kBossArrow, !myBossVos.empty());
  for (const auto& boss : myBossVos) {
    pointArrow(*this, kBossArrow, {"bossImg_0", "bossImg_1", "bossNum"}, static_cast<float>(boss->x - nowLookMapX),
               static_cast<float>(boss->y - nowLookMapY));
    // A battle id above 0 marks a boss in a fight, which takes the near picture at any distance as
    // the fleet does.
    const bool isFought = boss->battle_info->battle_id > 0;
    setActive(concat(kBossArrow, "/battleImg"), isFought);
    if (isFought) {
      setActive(concat(kBossArrow, "/bossImg_0"), true);
      setActive(concat(kBossArrow, "/bossImg_1"), false);
    }
  }
}

void BossCrossSysWin::followMiniMap() {
  const float scale = std::max(miniMapScaleX, miniMapScaleY);
  Node& frame = *get(kFrame);
  // The larger scale serves both sides. With a scale of 0.25, a screen 1280 wide and a mapSize of
  // 1 the frame is 320 + 2 = 322 wide.
  frame.setSize({std::floor(scale * static_cast<float>(Common::ScreenWidth) * Common::mapSize) + 2,
                 std::floor(scale * static_cast<float>(Common::ScreenHeight) * Common::mapSize) + 2});
  // The battle is looked up only while there is no fleet. With a fleet myBattleVo may still hold
  // an earlier one, so test myTeam before relying on it.
  if (!myTeam) {
    myBattleVo = nullptr;
    if (Common::mapDataVo) {
      myBattleVo = Common::mapDataVo->map_list.find([](const auto& each) {
        return each->battle_info->battle_user_list.any(
            [](const auto& user) { return user->user_id == Common::userId; });
      });
    }
  }
  setActive(kFleetArrow, myTeam || myBattleVo);
  const Node& miniMap = *get(kMiniMap);
  if (_isDragMiniMap) {
    const Rect box = miniMap.box();
    // The pointer is held inside the box, so dragging past an edge keeps the frame and the map at
    // that edge.
    const Vec2 at = glm::clamp(miniMap.fromScreen(stage().input().pointer().position), box.min, box.max);
    frame.setPosition(at);
    // The mini-map's box is centred; the area's origin is at its lower left.
    const Vec2 fromCorner = at - box.min;
    // The reverse of gatePlace: at a scale of 0.2, 100 from the corner is 500 on the map.
    if (auto* map = opened<IMap>()) map->moveToXY(fromCorner.x / miniMapScaleX, fromCorner.y / miniMapScaleY);
    // While dragging, the pointer places the frame; the line below would set it back to the view's
    // centre stored earlier in this frame.
    return;
  }
  frame.setPosition(miniMap.box().min + Vec2{miniMapScaleX * static_cast<float>(nowLookMapX),
                                             miniMapScaleY * static_cast<float>(nowLookMapY)});
}

// Centring.

void BossCrossSysWin::gotoMyTeamLocation(bool withEffect) {
  auto* map = opened<IMap>();
  if (!map) return;
  const Vec2 at = myTeam ? myTeam->node().position() : Vec2{nowMyTeamX, nowMyTeamY};
  map->moveToXY(at.x, at.y);
  // The flash is attached to the fleet's node, so without a fleet the view moves and nothing else
  // happens.
  if (!withEffect || !myTeam) return;
  Node& flash = addTemplate("Eff_Send1", myTeam->node());
  flash.setScale(0);
  tween::scale(flash, 1.0F, kEffectGrowSeconds);
  // The flash must outlive its growth: it is full size after 0.45 seconds and goes at 0.5.
  flash.destroyAfter(kEffectSeconds);
  SoundAction::PlayAudio("Send1_0", myTeam->node());
}

void BossCrossSysWin::gotoMyBossLocation() {
  if (myBossVos.empty()) return;
  if (auto* map = opened<IMap>()) {
    map->moveToXY(static_cast<float>(myBossVos.front()->x), static_cast<float>(myBossVos.front()->y));
  }
}

void BossCrossSysWin::goBattle() {
  // A battle id below 1 is no battle that could be entered.
  if (!myBattleVo || myBattleVo->battle_info->battle_id < 1) return;
  Common::openBattleType = 1;
  // openScene gets just the window's name, so the battle and its kind are put into the shared
  // state before it.
  Common::battleId = myBattleVo->battle_info->battle_id;
  Common::isIndex = IncClass::checkIsIndexArea(Common::mapAreaId);
  Common::battleTypeClient = BattleType::BossCross;
  openScene(WinName::Battle);
}

// The area's counters and the event's clock.

void BossCrossSysWin::getKillInfo(const recv_get_boss_area_info& reply) {
  // With 3 calls allowed and 1 used the label counts 2.
  setText(concat(kRefresh, "/bossNumLab"), Inter(text::NumberLeft, reply.max_call_num - reply.call_num));
  // The bar takes a share from 0 to 1: 30 of 120 gives 0.25, and a maximum of zero leaves it
  // empty.
  setFill(concat(kRefresh, "/barBossRefresh"),
          reply.max_num > 0 ? static_cast<float>(reply.atk_num) / static_cast<float>(reply.max_num) : 0.0F);
  setText(concat(kRefresh, "/refreshTimeLab"),
          myBossVos.empty() ? Inter(text::BossesFought, concat(reply.atk_num, "/", reply.max_num))
                            : Inter(text::OwnBossOnMap));
  // Comes last because it must win over both texts above once the calls are used up.
  if (reply.call_num >= reply.max_call_num) setText(concat(kRefresh, "/refreshTimeLab"), Inter(text::NoBossCallsLeft));
}

void BossCrossSysWin::tickEvent() {
  if (!activeVo) return;
  const int now = Common::userVo->system_time;
  // Both ends are exclusive. With an end time of 1000 and a server time of 940 the label counts 60
  // seconds.
  if (activeVo->begin_time < now && now < activeVo->end_time) {
    return setText("AnchorTopRight/miniMapBox/countdownLab", IncClass::secondToTime(activeVo->end_time - now));
  }
  // Stopped before the question is put, so it is asked once; refreshData also reads the end of the
  // event from this clock.
  cancelTimer(kEventClock);
  setText("AnchorTopRight/miniMapBox/countdownLab", "--:--:--");
  const std::string name = active_remind_type_config::GetObj(activeVo->type)->Name();
  // The jump home and the closing happen only when the player confirms.
  IncClass::confirmWin(Inter(text::RaidHasEnded, name), {this, [this] {
                                                           IncClass::jumpMapAreaById(Common::userVo->my_area_id);
                                                           closeWin();
                                                         }});
}

}  // namespace pelundo
