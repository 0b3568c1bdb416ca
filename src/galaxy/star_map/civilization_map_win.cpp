/*
 * Runs the star map window: it fills the stars from the server's area list, keeps them current
 * from pushes, and switches between the planet and exploration views. Opening asks for a region's
 * map, and getMapList then binds each area to its star, collects the overlay icons in three lists
 * and centres the view. changeInfo is the one place that shows or hides those icons, so whatever
 * alters the view or rebuilds the lists ends by calling it. The map size changed on opening is put
 * back on closing.
 */
#include "galaxy/star_map/civilization_map_win.h"

#include "app/amounts.h"
#include "app/constants/goods.h"
#include "app/constants/map.h"
#include "app/contracts/base.h"
#include "app/contracts/dispatch.h"
#include "app/contracts/map.h"
#include "app/dialogs.h"
#include "app/goods.h"
#include "app/item_data.h"
#include "app/main.h"
#include "app/names/galaxy.h"
#include "app/names/guild.h"
#include "app/rows.h"
#include "app/state/battle.h"
#include "app/state/login.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/state/screen.h"
#include "app/state/world.h"
#include "app/windows.h"
#include "dispatch/stars/item_stellar.h"
#include "engine/tween.h"
#include "protocol/117_exploration.h"
#include "protocol/120_star_map.h"
#include "protocol/proto_user_info.h"
#include "texts/galaxy/star_map.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

constexpr float kShownAlpha = 1;
constexpr float kFadeInSeconds = 0.6F;

}  // namespace

void CivilizationMapWin::created() {
  // The map is there at once; it closes as every window does.
  fadeInSeconds = 0;
  get("AnchorRight/manorBox/infoBox/starNameLab")->ensure<ItemData>();
  onTap("AnchorBottomRight/openMapBt", [] { openWindow(WinName::CivilizationBigMapWin); });
  onTap("AnchorTopRight/iconTipsBt",
        [this] { setActive("AnchorTopRight/iconBox", !get("AnchorTopRight/iconBox")->active()); });
  onTap("AnchorTop/viewChangeBox/leftBt", [this] { stepView(-1); });
  onTap("AnchorTop/viewChangeBox/rightBt", [this] { stepView(1); });
  onTap("AnchorTop/viewChangeBox/changeBt", [this] { stepView(1); });
  onTap("AnchorBottomRight/randomTransferBt", [this] { randomTransfer(); });
  onTap("AnchorRight/manorBox/goBt", [this] { enterMap(); });
  onTap("AnchorRight/manorBox/adminBt", [this] { openManorWin(); });
  onTap("AnchorRight/manorBox/infoBox/starNameLab", [this] { goMap(); });
  onTap("AnchorRight/manorBox/fortessBox/helpBt", [] { IncClass::showHelpWin(WinName::FortressInfoListWin, ""); });
  onTap("AnchorTopLeft/helpBt", [] { IncClass::showHelpWin(WinName::ManorWin, ""); });
}

void CivilizationMapWin::started() {
  // Saved before the next line overwrites it; closing puts it back.
  preMapSize = Common::mapSize;
  Common::mapSize = 1;
  openMap(Common::areaCode);
  setActive("AnchorRight/manorBox/fortessBox", Common::civilizationLv == 0);
  setActive("AnchorTop/viewChangeBox", Common::battleReadyPlanetId == 0);
  setActive("AnchorRight/manorBox", false);
  // Only noted here: the view takes effect when the area list arrives and getMapList calls
  // changeInfo(0). Zero keeps the present view.
  if (Common::autoOpenMapType > 0) _showType = Common::autoOpenMapType;
}

void CivilizationMapWin::refreshData(int showType) {
  setText("AnchorBottomRight/randomTransferBt/numLab",
          IncClass::showCount(IncClass::getGoodsVo(GoodsSort::Item, GoodsIdEum::RandomMoveCity)->nowNum));
  if (const auto shown = stellarOf(Common::mapAreaId); shown && chooseImg) {
    chooseImg->setActive(true);
    chooseImg->setPosition(placeOf(shown->node()));
  }
  // The star remembered as home is drawn again before the current one is looked up, so after a
  // move both the old and the new home are refreshed.
  guard("CivilizationMapWin Error", [this] {
    if (myStellarItem) myStellarItem->initData(myStellarItem->dataVo);
    if (const auto home = stellarOf(Common::userVo->my_area_id)) {
      myStellarItem = home;
      home->initData(home->dataVo);
    }
  });
  if (showType > 0) changeInfo(showType);
}

void CivilizationMapWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_receive_unlock_goods& reply) { rewardBack(reply); },
      [this](const recv_get_planet_area_list& reply) { getMapList(reply); },
      [this](const recv_get_area_detailed_info& reply) { getMapInfo(reply); },
      [this](const recv_ref_planet_area_list& push) { refreshMapItem(push); });
}

void CivilizationMapWin::getMapList(const recv_get_planet_area_list& reply) {
  // The areas may come after the layer that asked for them has gone, as the map closes or finds no layer to show.
  if (!stars.layer) return;
  // Emptied before the loop, as the marks are made anew for this reply.
  allDiscoverIconVos.clear();
  for (const auto& area : reply.area_list) {
    if (!area) continue;
    const auto stellar = stellarOf(area->area_id);
    if (!stellar) continue;
    const int sort = stellar->mapAreaConfigVo->Area_Sort;
    // State 1 gets the resource icon and state 0 the lock; an area in another state gets no mark,
    // nor do the guide and exile areas.
    if (sort != AreaSort::NewGuide && sort != AreaSort::Exile && (area->state == 0 || area->state == 1)) {
      const Handle<Node> mark = addTemplate("ItemCivilizationMapWinDiscoverTips", stellar->node());
      // Starts hidden, since the current view may be the planet view; changeInfo at the end shows
      // it when exploring.
      mark->setActive(false);
      mark->get<Sprite>("icon")->setSprite(area->state == 1 ? "Icon_Res_1" : "Lock");
      allDiscoverIconVos.push_back(mark);
    }
    // This list is not emptied here, so the test for contains keeps a star's icon from being
    // entered twice when another reply arrives for the same layer.
    if (const auto state = stellar->find<Sprite>("battleStateImg"); state && !allBattleStateIconVos.contains(state)) {
      allBattleStateIconVos.push_back(state);
    }
    // True if at least one mission heads for this area. It is set ahead of initData, so the star
    // is drawn with the current value.
    stellar->isHaveMyShip =
        reply.mission_list.any([&](const auto& mission) { return mission && mission->map_area_id == area->area_id; });
    stellar->initData(area);
    if (area->area_id == Common::userVo->my_area_id) myStellarItem = stellar;
  }
  allBossIconVos.clear();
  for (const auto& event : reply.active_map_goods_list) {
    if (!event) continue;
    if (const auto stellar = stellarOf(event->map_area_id)) {
      allBossIconVos.push_back(addTemplate("ItemCivilizationMapWinBossTips", stellar->node()));
    }
  }
  // Coming from the city, the map centres on the player's own star; coming from an area map, on
  // the area that was being shown.
  if (Windows::isActive(WinName::CityWin)) {
    if (myStellarItem) centreOn(myStellarItem->node());
  } else if (Windows::isActive(WinName::Map)) {
    if (const auto shown = stellarOf(Common::mapAreaId)) centreOn(shown->node());
  }
  checkGateLine();
  // Runs after the lists are filled, so that the new icons follow the current view. The fade comes
  // last and reveals a finished map.
  changeInfo(0);
  tween::fade(*stars.stellarBox, kShownAlpha, kFadeInSeconds);
}

// Wraps round at both ends: a step below kPlanetView lands on kExplorationView, and a step above
// that returns to kPlanetView.
void CivilizationMapWin::stepView(int step) {
  _showType += step;
  if (_showType < kPlanetView) _showType = kExplorationView;
  if (_showType > kExplorationView) _showType = kPlanetView;
  changeInfo(0);
}

// A showType of 0 keeps the current view and just applies it again, which is how new icons are
// brought into line. In the planet view the chosen star is also selected again and its details
// requested.
void CivilizationMapWin::changeInfo(int showType) {
  if (showType >= 1) _showType = showType;
  const bool isExploring = _showType == kExplorationView;
  if (isExploring) setActive("AnchorRight/manorBox", false);
  for (const auto& state : allBattleStateIconVos) {
    // Only the alpha changes, so whether the icon is active stays as it was set elsewhere.
    if (state) state->node().setAlpha(isExploring ? 0 : 1);
  }
  for (const auto& event : allBossIconVos) {
    if (event) event->setActive(!isExploring);
  }
  for (const auto& mark : allDiscoverIconVos) {
    if (mark) mark->setActive(isExploring);
  }
  setText("AnchorTop/viewChangeBox/changeBt/typeNameLab",
          Inter(isExploring ? text::ExplorationView : text::PlanetView));
  if (isExploring || !nowChooseStellar || !nowChooseStellar->mapAreaConfigVo) return;
  Net::send(send_get_area_detailed_info{.map_area_id = nowChooseStellar->mapAreaConfigVo->Id});
  chooseStellar(nowChooseStellar->node(), nowChooseStellar->mapAreaConfigVo->Id);
}

// Redraws the one star whose area matches the push. An area without a loaded star changes no star,
// but the gate line is still checked.
void CivilizationMapWin::refreshMapItem(const recv_ref_planet_area_list& push) {
  if (!push.area_info) return;
  const auto stellar = stellarItemVos.find(
      [&](const auto& each) { return each->dataVo && each->dataVo->area_id == push.area_info->area_id; });
  if (stellar) {
    stellar->initData(push.area_info);
    if (const Handle<Node> mark = stellar->node().find("ItemCivilizationMapWinDiscoverTips")) {
      const int state = push.area_info->state;
      if (state == 0 || state == 1) {
        mark->get<Sprite>("icon")->setSprite(state == 1 ? "Icon_Res_1" : "Lock");
      } else {
        // The mark leaves the list before it is destroyed, so changeInfo does not come across a
        // mark that is gone.
        allDiscoverIconVos = allDiscoverIconVos.filter([&](const auto& each) { return each != mark; });
        mark->destroy();
      }
    }
  }
  checkGateLine();
}

void CivilizationMapWin::closing() {
  _isClose = true;
  Common::battleReadyPlanetArmyList.clear();
  Common::battleReadyPlanetId = 0;
  // Goes back to the saved size before setScale is called, so the scale is not set while the star
  // map's own size of 1 is still in place.
  Common::mapSize = preMapSize;
  Main::Instance->setScale();
  forgetStarLayer();
  Net::send(send_out_map_area{});
}

// Covers a window destroyed without closing first. It may also follow closing, so forgetStarLayer
// has to bear being called twice.
void CivilizationMapWin::destroyed() { forgetStarLayer(); }

}  // namespace pelundo
