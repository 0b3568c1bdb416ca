/*
 * Runs the ring of buttons around a tapped map object or an empty spot. show takes the item,
 * switches the buttons by the RingButtons it gets for that item or spot, and fans them out;
 * onCreate has tied each button to its action beforehand. object_ keeps what the ring was opened
 * on, and a tap puts it back into the shared Common::nowMapItem before the action reads that. An
 * empty handle stands for open space. The ring closes before the action runs, except for the move
 * button, whose action decides for itself.
 */
#include "map/ring/map_item_act_box.h"

#include "app/amounts.h"
#include "app/button_fan.h"
#include "app/colors.h"
#include "app/contracts/dispatch.h"
#include "app/contracts/galaxy.h"
#include "app/contracts/social.h"
#include "app/dialogs.h"
#include "app/map_location.h"
#include "app/names/campwar.h"
#include "app/names/galaxy.h"
#include "app/names/guild.h"
#include "app/names/map.h"
#include "app/names/social.h"
#include "app/openers.h"
#include "app/rules.h"
#include "app/state/battle.h"
#include "app/state/chat.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "app/unlock.h"
#include "map/item/map_item.h"
#include "map/map.h"
#include "map/ring/ring_buttons.h"
#include "protocol/165_bookmarks.h"
#include "protocol/192_manor_buildings.h"
#include "protocol/200_main.h"
#include "protocol/proto_user_info.h"
#include "texts/map/ring.h"
#include "ui/label.h"

namespace pelundo {
namespace {

using Common::nowMapItem;
using IncClass::checkIsIndexArea;
using IncClass::showMapLocationX;
using IncClass::showMapLocationY;

constexpr std::string_view kFanTask = "fan";
constexpr float kFanDrop = 55;
/// The buttons are 88 wide, for the longest language's wording.
constexpr float kFanSpacing = 93;
constexpr int kPlainBookmarkIcon = 1;

// Ties a button's node to the RingButtons flag that shows it. show and covers both walk kSlots, so
// a new button needs a row there as well as a handler in onCreate.
struct Slot {
  const char* name;
  bool RingButtons::*isShown;
};

/// From left to right.
constexpr Slot kSlots[] = {
    {"positionBt", &RingButtons::positionBt}, {"locationBt", &RingButtons::locationBt},
    {"lookArmyBt", &RingButtons::lookArmyBt}, {"lookBattleBt", &RingButtons::lookBattleBt},
    {"flyBt", &RingButtons::flyBt},           {"moveBt", &RingButtons::moveBt},
    {"eventBt", &RingButtons::eventBt},       {"fortressEventBt", &RingButtons::fortressEventBt},
    {"gotoBt", &RingButtons::gotoBt},         {"attackArmyBt", &RingButtons::attackArmyBt},
    {"stopBt", &RingButtons::stopBt},         {"buildBt", &RingButtons::buildBt},
    {"destroyBt", &RingButtons::destroyBt},   {"chantBt", &RingButtons::chantBt},
};

void openEvent(std::string_view window) {
  Common::battleTypeClient = 0;
  openWindow(window);
}

void watchBattle() {
  IncClass::openLiveBattle(nowMapItem->battleId, 0, checkIsIndexArea(nowMapItem->dataVo->map_area_id));
}

void stopFleet() {
  const proto_map_info& fleet = *nowMapItem->dataVo;
  Net::send(send_mission_garrison{.is_index = checkIsIndexArea(fleet.map_area_id), .mission_id = fleet.id});
}

void openBuildings(int x, int y) {
  openWindow<IManorBuildWin>([x, y](IManorBuildWin& window) {
    window.mapX = x;
    window.mapY = y;
  });
}

// A guild building or tower has its own window only in the area of userVo->map_area_id. Elsewhere
// it falls through to the last line and, not being a city, gets NpcInfoWin.
std::string_view infoWindowOf(const proto_map_info& record) {
  if (isResourcePoint(record.sort_id)) return WinName::ResourceCollectionWin;
  if (record.sort_id == MapItemSort::Fortress) return WinName::FortressInfoWin;
  const bool isBuilding = isGuildBuilding(record.sort_id) || record.sort_id == MapItemSort::ManorBuildTower;
  if (isBuilding && record.map_area_id == Common::userVo->map_area_id) return WinName::ManorBuildInfoWin;
  return record.sort_id == MapItemSort::City ? WinName::UserInfoWin : WinName::NpcInfoWin;
}

}  // namespace

void MapItemActBox::onCreate() {
  const auto closeAnd = [this](std::function<void()> action) {
    // Holds a copy of action, since closeAnd itself is gone when onCreate returns. The item is put
    // back first because nowMapItem is shared and may have changed since the ring was shown.
    return [this, action] {
      nowMapItem = object_;
      hideActBox();
      action();
    };
  };
  onClick("positionBt", closeAnd([this] { savePosition(); }));
  onTap("locationBt", closeAnd([this] { postLocation(); }));
  onTap("lookArmyBt", closeAnd([this] { showInfo(); }));
  onTap("lookBattleBt", closeAnd(watchBattle));
  onTap("flyBt", closeAnd([this] { fly(); }));
  onTap("moveBt", [this] {
    nowMapItem = object_;
    moveCity();
  });
  onTap("eventBt", closeAnd([] { openEvent(WinName::EventWin); }));
  onTap("fortressEventBt", closeAnd([] { openEvent(WinName::FortressEventWin); }));
  onTap("gotoBt", closeAnd(goThroughGate));
  onTap("attackArmyBt", closeAnd([this] { attack(); }));
  onTap("stopBt", closeAnd(stopFleet));
  onTap("buildBt", closeAnd([this] { openBuildings(moveX, moveY); }));
  onTap("destroyBt", closeAnd([this] { tearDown(); }));
  onTap("chantBt", closeAnd([this] { chant(false); }));
}

void MapItemActBox::show(Handle<MapItem> item) {
  nowMapItem = object_ = item;
  const Handle<MapItem> city = Map::Instance->myCity;
  const RingButtons ring = item ? buttonsForObject(item) : buttonsForSpot(city && city->missionId > 0);

  List<Handle<Node>> buildButtonVos;
  // Each flag is applied both ways, so buttons left from the last object disappear.
  for (const Slot& slot : kSlots) {
    buildButtonVos.push_back(get(slot.name));
    buildButtonVos.back()->setActive(ring.*slot.isShown);
  }
  for (const std::string_view icon : RingButtons::kAttackIcons) {
    get("attackArmyBt")->get(icon)->setActive(icon == ring.attackIcon);
  }
  setActive("moveBt/move", !ring.stopsCity);
  setActive("moveBt/stop", ring.stopsCity);
  setActive("spotImg", !item);
  // A gate is priced at its own place, and only when the ring offers the move button.
  if (item && item->sortId == MapItemSort::StarGate && ring.moveBt) askMoveCost({item->mapX, item->mapY});

  node().setPosition(item ? item->position() : spot());
  setActive(true);
  // The ring may be shown again while its last fan still runs; two at once would both move the
  // same buttons.
  stopTask(kFanTask);
  launch(kFanTask, fanOut(buildButtonVos, kFanDrop, 0.35F, kFanSpacing));
}

// A button counts only while it is active in the tree, so a hidden ring covers nothing with its
// buttons. The name boxes of the ring's object count too.
bool MapItemActBox::covers(const Rect& box) const {
  const bool underButton = std::ranges::any_of(kSlots, [&](const Slot& slot) {
    const Handle<Node> button = find(slot.name);
    return button && button->activeInTree() && button->screenBox().overlaps(box);
  });
  return underButton || (object_ && object_->shownNameBoxes().any([&](const Rect& own) { return own.overlaps(box); }));
}

// Does not reset Common::nowMapItem, because closeAnd hides the ring before running an action that
// reads it.
void MapItemActBox::hideActBox() {
  setActive(false);
  if (const Handle<MapItem> chosen = Map::Instance->nowMapItem) chosen->cancelChoose();
}

void MapItemActBox::setMoveCost(int particle) {
  moveCityNeedParticle = particle;
  Label& costNum = get<Label>("moveBt/move/costNum");
  costNum.setText(IncClass::showGrouped(particle));
  // Red when the player has less than the cost. With 500 needed, 500 is enough, which agrees with
  // the test in moveWithinHome.
  costNum.color = Common::userVo->particle < particle ? ColorType::RedColor : ColorType::NoColor;
}

void MapItemActBox::showInfo() {
  const proto_map_info& record = *nowMapItem->dataVo;
  const int planetId = clampToInt(record.id);
  const bool isPlanet = record.sort_id == MapItemSort::Planet;
  // A battle takes precedence over the usual windows: a planet then opens IGatherInfoWin, any
  // other object the list of the battle's users.
  if (record.battle_info->battle_id > 0) {
    if (!isPlanet) return IncClass::showMemberBoxWin(record.battle_info->battle_user_list);
    openWindow<IGatherInfoWin>([planetId](IGatherInfoWin& window) { window.initData(planetId); });
  } else if (isPlanet) {
    Common::autoOpenManorPlanetId = planetId;
    openWindow(WinName::ManorWin);
  } else if (record.sort_id != MapItemSort::SmallPlanet) {
    openWindow(infoWindowOf(record));
  } else if (IncClass::tipUnlockFun(FunId::isOpenStarExplore)) {
    Common::autoOpenExplorationPlanetId = planetId;
    openWindow(WinName::StarExplorationWin);
  }
}

void MapItemActBox::postLocation() {
  Vec2 place = spot();
  if (nowMapItem) {
    const MapItem& item = nowMapItem;
    // A moving fleet is posted at the centre of the view, not at its mapX and mapY.
    place = item.sortId == MapItemSort::ArmyTeam ? Map::Instance->viewCentre() : Vec2{item.mapX, item.mapY};
    Common::chatMapSortId = item.sortId;
    Common::chatMapId = item.id;
    Common::chatResId = item.dataVo->res_id;
  }
  // Area 12 at the shown coordinates 340 and 75 is written as [12,340,75] between the two markers.
  Common::chatInfo =
      concat("<ls>[", Common::mapAreaId, ",", showMapLocationX(place.x), ",", showMapLocationY(place.y), "]<le>");
  openWindow(WinName::ChatWin);
}

void MapItemActBox::savePosition() {
  const Vec2 place = nowMapItem ? Vec2{nowMapItem->mapX, nowMapItem->mapY} : spot();
  proto_record_posi_info bookmark{.x = showMapLocationX(place.x),
                                  .y = showMapLocationY(place.y),
                                  .map_area_id = Common::mapAreaId,
                                  .icon = kPlainBookmarkIcon};
  // Set after the rest because the fallback text is built from the converted x and y above.
  bookmark.info = nowMapItem ? nowMapItem->name : IncClass::placeText(Common::areaName, bookmark.x, bookmark.y);
  openWindow(WinName::PositionListWin);
  Net::send(send_edit_record_posi{.record_posi_info = makeRef(bookmark)});
}

void MapItemActBox::tearDown() {
  // Built before the question, so the answer still names this building if nowMapItem changes
  // meanwhile.
  const send_recover_planet_build request{.map_area_id = nowMapItem->dataVo->map_area_id,
                                          .map_goods_id = nowMapItem->id};
  IncClass::confirmWin(Inter(text::TearDownBuilding), {this, [request] { Net::send(request); }});
}

}  // namespace pelundo
