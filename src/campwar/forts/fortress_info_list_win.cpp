/*
 * Lists the fortresses of the camp that owns the touched map object, with a filter by state and a
 * panel for the chosen one. The server's reply is kept whole in allFortressVos, and each choice of
 * filter rebuilds the rows from it without asking again. A rebuild picks a row by itself, and a
 * tap on a row reaches the window through the row's own handler; both end in showFortressInfo.
 * nowFortressItem points at the chosen row, which gotoMap reads to find the place.
 */
#include "campwar/forts/fortress_info_list_win.h"

#include <array>
#include <optional>

#include "app/amounts.h"
#include "app/map_location.h"
#include "app/navigation.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "app/windows.h"
#include "campwar/forts/fortress_states.h"
#include "map/item/map_item.h"
#include "protocol/124_camp_forts.h"
#include "protocol/present.h"
#include "protocol/proto_map_info.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_user_info.h"
#include "protocol/proto_world_camp_fort_info.h"
#include "support/numbers.h"
#include "support/strings.h"
#include "tables/map_area_config.h"
#include "tables/world_camp_config.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

constexpr std::string_view kSortBox = "fortressSortBox";
constexpr std::string_view kList = "fortressListBox/fortressGridBox/fortressList";
constexpr int kAtWar = 2;
constexpr int kFallen = 3;

/// The filter buttons and the state each keeps; the first keeps every fortress.
struct Filter {
  std::string_view button;
  // Absent means that no state is tested.
  std::optional<int> state;
};
// The numbers in the button names are not the states: fortressSortBt1 keeps state 2, those at war,
// and fortressSortBt4 keeps state 3, the fallen.
constexpr std::array kFilters = {Filter{"fortressSortAllBt", std::nullopt}, Filter{"fortressSortBt1", 2},
                                 Filter{"fortressSortBt2", 0}, Filter{"fortressSortBt3", 1},
                                 Filter{"fortressSortBt4", 3}};

std::string filterPath(std::string_view button) { return concat(kSortBox, "/fortressSortList/", button); }

}  // namespace

void ItemFortressInfoListWinFortressList::initData(const Ref<proto_world_camp_fort_info>& fort) {
  dataVo = fort;
  areaName = map_area_config::GetObj(fort->area_id)->Name();
  setText("nameLab", areaName);
  setActive("barImg", fort->state != kFallen);
  setFill("barImg", ratio(fort->now_num, fort->max_num));
  // A new row starts unmarked; the mark comes when the window chooses it.
  setActive("chooseImg", false);
  onTap(node(), [this] {
    // The window is looked up at the time of the tap, and the tap does nothing if it is no longer
    // open.
    if (auto list = opened<FortressInfoListWin>()) (*list).showFortressInfo(*this);
  });
}

void ItemFortressInfoListWinFortressList::choose(bool isChosen) { setActive("chooseImg", isChosen); }

void FortressInfoListWin::created() {
  // Unlike in the task windows, the object stays in the shared field, and the methods below read
  // it from there.
  if (Common::nowMapItem) Common::nowMapVo = Common::nowMapItem->dataVo;
  for (const char* closer : {"fortressSortBox/clickBox", "fortressSortBox/closeBt"}) {
    onClick(closer, [this, closer] { IncClass::closeMiniWin(get(closer)); });
  }
  onTap("fortressSortListBt", [this] { setActive(kSortBox, true); });
  for (const Filter& filter : kFilters) {
    // The captured name is a view of a string literal in kFilters, so it is still valid when the
    // tap comes.
    onTap(filterPath(filter.button), [this, name = filter.button] { showFortressBySort(name); });
    const auto name = filter.state ? fortressStateName(*filter.state) : std::nullopt;
    // The button without a state keeps the caption it already has. showFortressBySort later copies
    // these captions, so they are set here first.
    if (name) setText(filterPath(filter.button) + "/sortNameLab", *name);
  }
  onTap("positionNumLab", [this] { gotoMap(); });
}

void FortressInfoListWin::started() {
  if (!Common::nowMapVo) return closeWin();
  setActive(kSortBox, false);
  // The message carries the camp in one signed byte, hence the cast.
  Net::send(send_get_world_camp_fort_list{.world_camp_id = static_cast<std::int8_t>(campOfSubject())});
}

int FortressInfoListWin::campOfSubject() const {
  // Camp 0 stands for no object, so the method can be called without checking first.
  return Common::nowMapVo ? Common::nowMapVo->short_guild_info->world_camp_id : 0;
}

void FortressInfoListWin::requestData(const ServerData& frame) {
  handle(frame, [this](const recv_get_world_camp_fort_list& reply) { getFortressList(reply); });
}

void FortressInfoListWin::getFortressList(const recv_get_world_camp_fort_list& reply) {
  setActive("titleLab", bool(Common::nowMapVo));
  setText("titleLab", world_camp_config::GetObj(campOfSubject())->Name());
  // Absent entries are dropped once here, so the loops over the list can dereference each
  // fortress.
  allFortressVos = present(reply.fort_list);
  // The first filter has no state, so a fresh reply shows every fortress.
  showFortressBySort(kFilters.front().button);
}

void FortressInfoListWin::showFortressBySort(std::string_view buttonName) {
  // The result is dereferenced unchecked, so buttonName has to be one of the names in kFilters.
  const auto filter =
      std::find_if(kFilters.begin(), kFilters.end(), [&](const Filter& each) { return each.button == buttonName; });
  setText("fortressSortListBt/sortNameLab", get<Label>(filterPath(buttonName) + "/sortNameLab")->text());

  const Handle<Node> list = get(kList);
  list->destroyChildren();
  // The chosen row was among those just destroyed, and keeping it would leave chooseRow and
  // gotoMap with a row that is gone.
  nowFortressItem = nullptr;
  bool isHomeFound = false;
  for (const auto& fort : allFortressVos) {
    if (filter->state && fort->state != *filter->state) continue;
    const auto row = addRow<ItemFortressInfoListWinFortressList>(list, fort);
    // The fortress in the player's own area is chosen if the filter leaves it in the list.
    if (fort->area_id == Common::userVo->my_area_id) {
      isHomeFound = true;
      showFortressInfo(*row);
    }
  }
  // Otherwise the first row is chosen. If the filter leaves no rows, nothing is chosen and gotoMap
  // returns at once. For example, filtering by state 3 with no fallen fortress ends this way.
  if (!isHomeFound) {
    const auto rows = rowsOf<ItemFortressInfoListWinFortressList>(list);
    if (!rows.empty()) showFortressInfo(*rows.front());
  }
  get<Grid>(kList)->reposition();
  // The filter box closes after every choice, and also after a reply has been shown.
  setActive(kSortBox, false);
}

// Fills the panel from the row's own data, so it needs no request. It serves both a tap on a row
// and the choice made by showFortressBySort.
void FortressInfoListWin::showFortressInfo(ItemFortressInfoListWinFortressList& row) {
  chooseRow(nowFortressItem, row);
  const proto_world_camp_fort_info& fort = *row.dataVo;
  setText("galaxyNameLab", row.areaName);
  // A fortress whose x is 0 or less shows no position, which also leaves nothing to tap for the
  // move.
  setActive("positionNumLab", fort.x > 0);
  setText("positionNumLab", concat("[u]",
                                   IncClass::placeTextAt(map_area_config::GetObj(fort.area_id)->Name(),
                                                         static_cast<float>(fort.x), static_cast<float>(fort.y)),
                                   "[/u]"));
  const auto camp = world_camp_config::GetObj(fort.world_camp_id);
  setSprite("campIconImg", camp->CampSmallImg);
  // The size is taken from the picture, so it is set only when the sprite has one.
  if (const auto icon = get<Sprite>("campIconImg"); icon->picture()) icon->useNativeSize();
  setSprite("fortressImg", concat("Camp_Fortress_", fort.world_camp_id));
  setText("fortressNumLab", IncClass::showGroupedOf(fort.now_num, fort.max_num));
  setFill("fortressBarImg", ratio(fort.now_num, fort.max_num));
  if (const auto name = fortressStateName(fort.state)) setText("fortressStateLab", *name);

  const bool isAtWar = fort.state == kAtWar;
  setActive("battleBox", isAtWar);
  // The rest fills the battle box, which has just been hidden for a fortress in any other state.
  if (!isAtWar) return;
  setSprite("battleBox/campIcon1", camp->CampImg);
  setText("battleBox/campNameLab1", camp->Name());
  // A fortress said to be at war without its enemy shows its own side alone.
  const auto& enemy = fort.battle_fort_info;
  setActive("battleBox/campIcon2", bool(enemy));
  setActive("battleBox/campNameLab2", bool(enemy));
  if (!enemy) return;
  const auto enemyCamp = world_camp_config::GetObj(enemy->world_camp_id);
  setSprite("battleBox/campIcon2", enemyCamp->CampImg);
  setText("battleBox/campNameLab2", enemyCamp->Name());
}

void FortressInfoListWin::gotoMap() {
  if (!nowFortressItem) return;
  // The fortress is read from the row before closeWin, since the row belongs to this window.
  const proto_world_camp_fort_info& fort = *nowFortressItem->dataVo;
  IncClass::gotoMoveToMap(fort.area_id, fort.x, fort.y);
  closeWin();
}

}  // namespace pelundo
