/*
 * Lists the objects near the player, sorted into six tabs by kind. Choosing a tab sets
 * mapSortIdList, and loadNearItem then rebuilds the rows from the area data in Common: scanArea
 * measures, limits and sorts the objects, and the tab's kinds are picked from the result. A row
 * leads on either to the object's window, through Common::nowMapVo, or to its place on the map.
 * Between rebuilds, refreshData and deleteMapItem change single rows, found by id and kind
 * together.
 */
#include "map/windows/near_map_win.h"

#include <algorithm>
#include <map>

#include "app/colors.h"
#include "app/constants/battle.h"
#include "app/contracts/dispatch.h"
#include "app/contracts/map.h"
#include "app/contracts/social.h"
#include "app/map_location.h"
#include "app/map_names.h"
#include "app/names.h"
#include "app/names/campwar.h"
#include "app/names/galaxy.h"
#include "app/names/map.h"
#include "app/names/modes.h"
#include "app/navigation.h"
#include "app/rows.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "app/unlock.h"
#include "map/map.h"
#include "map/windows/map_target.h"
#include "protocol/200_main.h"
#include "protocol/proto_user_info.h"
#include "support/log.h"
#include "tables/map_res_config.h"
#include "tables/task_config.h"
#include "texts/app/shell.h"
#include "texts/map/windows.h"
#include "ui/markup.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"
#include "ui/templates.h"

namespace pelundo {
namespace {

using Record = Ref<proto_map_info>;
using Row = ItemNearMapWinNearList;

constexpr char kScrollView[] = "nearListBox/nearGridBox";
constexpr char kList[] = "nearListBox/nearGridBox/nearList";
/// In shown coordinates.
constexpr int kScanRange = 250;
constexpr float kPictureSide = 70;
constexpr int kTabCount = 6;

/// The scale that holds an effect drawn for the map, all its parts at their widest, within a side of the row's
/// picture: bigger, its glow and its ripples spread over the rows above and below.
float scaleWithin(const Node& effect, float side) {
  // Measures from the effect's origin to the far edge of each direct child. A part at x 30 that is
  // 40 wide reaches 50, so the effect counts as 100 wide and a side of 70 gives a scale of 0.7. An
  // effect without children keeps scale 1.
  Vec2 reach{0};
  for (const Handle<Node>& part : effect.children()) {
    reach = glm::max(reach, glm::abs(part->position()) + part->size() / 2.0F);
  }
  const float widest = 2 * std::max(reach.x, reach.y);
  return widest > side ? side / widest : 1;
}

// Any number outside 1 to 5 gives the guild buildings, which is the sixth tab.
List<int> sortsOfTab(int tab) {
  using namespace MapItemSort;
  switch (tab) {
    case 1: return {NPC};
    case 2: return {Particle, Metal, Money};
    case 3: return {Planet, SmallPlanet, StarGate};
    case 4: return {City};
    case 5: return {MapItemSort::Event, FortressEvent};
    default: return {ManorBuildBattery, ManorBuildMetal, ManorBuildParticle, ManorPortal};
  }
}

std::string tabPath(int tab) { return concat("nearTypeListBox/nearTypeGridBox/nearTypeList/nearSortBt", tab); }

// Caps how many objects of one kind scanArea keeps; kinds without a cap get the largest int.
int mostRowsOf(int sortId) {
  switch (sortId) {
    case MapItemSort::Metal:
    case MapItemSort::Particle: return 6;
    case MapItemSort::NPC: return 16;
    case MapItemSort::City: return 21;
    default: return std::numeric_limits<int>::max();
  }
}

/// The gate guards and patrols among the rows of map_res_config.
bool isUnlisted(const proto_map_info& object) { return isAnyOf(object.res_id, {111, 112, 113}); }

/// From the player's city or, while the map shows another area, from the centre of the view.
void measure(proto_map_info& object) {
  // Without a shown map the distance is taken from home. The result is written into the record,
  // where the sorting and the row's text read it.
  const Map* map = shown<Map>();
  const bool isAbroad = map && Common::mapAreaId != Common::userVo->my_area_id;
  object.dis = shownDistance(isAbroad ? map->viewCentre() : homePlace(), placeOf(object));
}

/// The objects in range, nearest first, and no more of a kind than are of use.
List<Record> scanArea() {
  // Until the area's data has arrived there is nothing to list.
  if (!Common::mapDataVo) return {};
  List<Record> objects = Common::mapDataVo->map_list;
  for (const Record& object : objects) measure(*object);
  for (const Record& task : Common::mapDataVo->task_map_list) {
    // A task target that already has a distance keeps it; only a 0 is measured. One that is also
    // in map_list is not added again.
    if (task->dis == 0) measure(*task);
    if (!objects.contains(task)) objects.push_back(task);
  }
  // Drops far and unlisted objects before the counting below, so they use up no places. An object
  // at exactly 250 is already out of range.
  objects.removeIf([](const Record& object) { return object->dis >= kScanRange || isUnlisted(*object); });
  objects.sortBy([](const Record& object) { return object->dis; });

  std::map<int, int> counts;
  // Relies on the sorting above: the count runs from the nearest outwards, so the 16 nearest NPC
  // objects stay and the 17th is dropped.
  return objects.filter([&](const Record& object) { return ++counts[object->sort_id] <= mostRowsOf(object->sort_id); });
}

std::string nameOf(const Record& object) {
  if (object->sort_id != MapItemSort::Event) return IncClass::getMapResName(object);
  return concat(map_res_config::GetObj(object->res_id)->Name(), " - ",
                task_config::GetObj(object->task_id)->StrTitle());
}

// State Mine is tested before the guild, so such an object reads as open to gathering whoever
// holds it. The guild's name is escaped because it is placed inside colour markup, where its own
// characters could be read as tags.
std::string guildLineOf(const proto_map_info& object) {
  if (object.state == ArmyState::Mine) return Inter(text::OpenToGathering);
  if (guildOf(object) == 0) return colored(ColorType::BigWhiteGray, Inter(text::NoGuild));
  return colored(ColorType::Yellow, escapeMarkup(IncClass::getGuildName(object.short_guild_info)));
}

// Resource points and guild buildings are recognised as groups first; the switch handles single
// kinds, and whatever is left opens NpcInfoWin. StarGate does not get this far, since viewInfo
// handles it before.
std::string_view windowOf(int sortId) {
  if (isResourcePoint(sortId)) return WinName::ResourceCollectionWin;
  if (isGuildBuilding(sortId)) return WinName::ManorBuildInfoWin;
  switch (sortId) {
    case MapItemSort::City: return WinName::UserInfoWin;
    case MapItemSort::Boss: return WinName::BossWin;
    case MapItemSort::Planet: return WinName::ManorWin;
    case MapItemSort::SmallPlanet: return WinName::StarExplorationWin;
    case MapItemSort::Event: return WinName::EventWin;
    case MapItemSort::FortressEvent: return WinName::FortressEventWin;
    default: return WinName::NpcInfoWin;
  }
}

}  // namespace

// Also runs on a row that is already filled, when refreshData brings a newer record. The record
// must have its atk_info, which is read without a test.
void ItemNearMapWinNearList::initData(Record object) {
  dataVo = object;
  onTap("infoBt", [this] { viewInfo(); });
  onTap("lookBt", [this] { goLocation(); });

  const Vec2 place = placeOf(*object);
  const bool isInHomeArea = object->map_area_id == Common::userVo->my_area_id;
  setText("userName", nameOf(object));
  setText("userLeagueName", guildLineOf(*object));
  // The distance is printed only for objects in the player's home area. Elsewhere dis still
  // decides range and order, but the row shows it as unknown.
  setText("useTime", isInHomeArea ? Inter(text::DistanceAway, object->dis) : Inter(text::NotKnown));
  setText("coordinateLab",
          concat("[u]", IncClass::showMapLocationX(place.x), ",", IncClass::showMapLocationY(place.y), "[/u]"));
  setSprite("resIconImg", IncClass::getMapItemMiniIcon(object));
  const bool isAttackedByPlayer = object->atk_info->atk_user_list.contains(Common::userId);
  setActive("myTeam", isAttackedByPlayer);
  setActive("myTeamLab", isAttackedByPlayer);
  showFitted(get<Sprite>("resImg"),
             object->sort_id == MapItemSort::ArmyTeam ? kFleetPicture : IncClass::getMapResPic(object), kPictureSide);
  showEventEffect();
}

void ItemNearMapWinNearList::showEventEffect() {
  const bool isCampEvent = dataVo->sort_id == MapItemSort::Event;
  // An effect that is already there is kept, so refreshing a row does not stack a second one on
  // the picture.
  if (eventEffect || (!isCampEvent && dataVo->sort_id != MapItemSort::FortressEvent)) return;
  const std::string name =
      isCampEvent ? concat("Camp_Event_", campOf(*dataVo)) : map_res_config::GetObj(dataVo->res_id)->Icon;
  if (!templates::exists(name)) return logWarning("There is no template {}", isCampEvent ? name : "BattleEffect");
  eventEffect = addTemplate(name, get("resImg"));
  // The effect is scaled after it is created, because its size is known only from its parts.
  eventEffect->setScale(scaleWithin(*eventEffect, kPictureSide));
}

void ItemNearMapWinNearList::viewInfo() {
  // chosenObject prefers the selected widget, so leaving it set would make the window show that
  // object instead of this row's.
  Common::nowMapItem = nullptr;
  Common::nowMapVo = dataVo;
  const int sortId = dataVo->sort_id;
  // A StarGate has no window of its own here; its info button moves the map there, as lookBt does.
  if (sortId == MapItemSort::StarGate) return goLocation();
  // The id is wider than the int that receives it, so it is clamped to the int range instead of
  // being cut.
  if (sortId == MapItemSort::Planet) Common::autoOpenManorPlanetId = clampToInt(dataVo->id);
  if (sortId == MapItemSort::SmallPlanet) {
    // A locked feature returns before any window is closed. Closing has to come before openWindow,
    // or the new window would be closed as well.
    if (!IncClass::tipUnlockFun(FunId::isOpenStarExplore)) return;
    IncClass::closeAllWin();
  }
  openWindow(windowOf(sortId));
}

void ItemNearMapWinNearList::goLocation() {
  IncClass::gotoMoveToMap(dataVo->map_area_id, dataVo->x, dataVo->y);
  Windows::close(WinName::NearMapWin);
}

void NearMapWin::started() {
  for (int tab = 1; tab <= kTabCount; ++tab) onTap(tabPath(tab), [this, tab] { chooseItemSort(tab); });
  // Reading the wanted tab also resets it to 1, so a request counts for one opening. Values from 1
  // to 5 pick their tab; 0 or 9 would pick the sixth.
  const int wanted = std::exchange(Common::autoOpenNearMapWinSort, 1);
  chooseItemSort(wanted >= 1 && wanted < kTabCount ? wanted : kTabCount);
}

// The kinds must be set before loadNearItem, which filters by them.
void NearMapWin::chooseItemSort(int tab) {
  for (int each = 1; each <= kTabCount; ++each) setActive(tabPath(each) + "/chooseImg", each == tab);
  mapSortIdList = sortsOfTab(tab);
  loadNearItem();
}

void NearMapWin::loadNearItem() {
  List<Record> objects = scanArea();
  setActive("noTargetTipsLab", objects.empty());
  objects.removeIf([this](const Record& object) { return !mapSortIdList.contains(object->sort_id); });
  for (Row& row : fillRows<Row>(get(kList), objects)) {
    row.node().setName(concat("ItemNearList", row.dataVo->sort_id, "_", row.dataVo->id));
    const bool isTaskTarget = row.dataVo->id < 0;
    // Task targets, known by their negative id, move to the top whatever their distance. With
    // several, each goes above the one before, so they end up in reverse order.
    if (isTaskTarget) row.node().setSiblingIndex(0);
  }
  // Rebuilt rows start from the top, not from where the previous tab was scrolled to.
  get<ScrollView>(kScrollView)->scrollToStart();
}

// Compares the kind as well as the id, so an equal id of another kind does not match. The handle
// is empty if the object has no row.
Handle<Row> NearMapWin::findRow(int64_t id, int sortId) const {
  return rowsOf<Row>(get(kList)).find([&](const Handle<Row>& row) {
    return row->dataVo->id == id && row->dataVo->sort_id == sortId;
  });
}

// Updates a row that is on show and ignores objects without one. The distance is measured before
// initData prints it; the row keeps its position until the next loadNearItem.
void NearMapWin::refreshData(Record object) {
  const Handle<Row> row = findRow(object->id, object->sort_id);
  if (!row) return;
  measure(*object);
  row->initData(object);
}

// Removes the row alone; the area data in Common is left as it is, and an object without a row is
// ignored.
void NearMapWin::deleteMapItem(int64_t id, int sortId) {
  if (const Handle<Row> row = findRow(id, sortId)) row->node().destroy();
}

}  // namespace pelundo
