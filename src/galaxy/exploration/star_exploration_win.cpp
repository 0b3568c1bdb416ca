/*
 * Shows two tabs: the areas with their planets, and the treasure charts made from fragments.
 * Showing a tab sends its request, and requestData() passes the replies on. The area rows, the
 * planet rows and the window share the same reference-counted records: a reward is marked as taken
 * in the record before the server answers, a planet's timer counts down in it, and updatePlanet()
 * writes fresh values into it and redraws. nowChooseAreaItem links the tab's methods, and battles
 * get their target through Common before the war window opens.
 */
#include "galaxy/exploration/star_exploration_win.h"

#include "galaxy/star_map/civilization_travel_win.h"

#include "app/amounts.h"
#include "app/constants/battle.h"
#include "app/constants/goods.h"
#include "app/constants/map.h"
#include "app/dialogs.h"
#include "app/goods.h"
#include "app/item_goods.h"
#include "app/map_location.h"
#include "app/names/war.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/state/battle.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "app/windows.h"
#include "protocol/117_exploration.h"
#include "protocol/127_bag.h"
#include "protocol/present.h"
#include "protocol/proto_user_info.h"
#include "support/numbers.h"
#include "support/strings.h"
#include "texts/galaxy/exploration.h"
#include "texts/social/mailbox.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/sprite.h"
#include "ui/widget_tweens.h"

namespace pelundo {
namespace {

constexpr char kPlanetBox[] = "AnchorCenter/planetBox";
constexpr char kTreasureBox[] = "AnchorCenter/tuinsBox";
// Paired by index with kFragmentViews, so both lists must keep the same order and length;
// refreshData() walks them together.
constexpr int kFragments[] = {GoodsIdEum::TreasureFragmentsA, GoodsIdEum::TreasureFragmentsA + 1,
                              GoodsIdEum::TreasureFragmentsA + 2, GoodsIdEum::TreasureFragmentsA + 3};
constexpr const char* kFragmentViews[] = {"itemGoodsA", "itemGoodsB", "itemGoodsC", "itemGoodsD"};
constexpr float kChartSeconds = 5;
constexpr float kProgressSeconds = 0.5F;
constexpr int kFusionChart = 1;

// A planet with 3 of 4 gives 0.75. A maximum of zero gives 0 rather than a division by zero.
float shareOf(const proto_explore_planet_info& planet) {
  return planet.max_num > 0 ? static_cast<float>(planet.now_num) / static_cast<float>(planet.max_num) : 0;
}
// Compares the whole counts, so rounding in the share cannot decide whether a planet is finished.
bool isExplored(const proto_explore_planet_info& planet) { return planet.now_num >= planet.max_num; }
std::string percent(float share) { return IncClass::showPercent(share * 100, 1); }

int ownedCount(int goodsId) { return IncClass::getGoodsVo(GoodsSort::Item, goodsId)->nowNum; }

}  // namespace

// Averages the shares, so planets weigh the same whatever their size: 1 of 2 and 10 of 10 give
// 0.75, not 11 of 12. Null entries are left out of the count too, and an area without planets
// gives 0.
float explorationProgress(const proto_explore_area_info& area) {
  float sum = 0;
  int count = 0;
  for (const auto& planet : area.explore_info_list) {
    if (!planet) continue;
    sum += shareOf(*planet);
    ++count;
  }
  return count > 0 ? sum / static_cast<float>(count) : 0;
}

int meanPower(const proto_explore_area_info& area) {
  // Summed in 64 bits, since several int powers together could overflow an int. The division drops
  // the fraction: 100 and 101 give 100.
  std::int64_t sum = 0;
  int count = 0;
  for (const auto& planet : area.explore_info_list) {
    if (!planet) continue;
    sum += planet->power;
    ++count;
  }
  return count > 0 ? static_cast<int>(sum / count) : 0;
}

// Fills the row at first and again after updatePlanet() or sendRewardArea() has changed the
// record, so it must set both the shown and the hidden state of a part. A locked area returns
// early, and its proNum is not computed.
void ItemStarExplorationWinStarList::initData(Ref<proto_explore_area_info> area) {
  dataVo = area;
  mapAreaConfigVo = map_area_config::GetObj(area->area_id);
  setText("nameLab", mapAreaConfigVo->Name());
  setActive("lockImg", !area->is_unlock);
  onTap(node(), [this] {
    if (!StarExplorationWin::Instance) return;
    if (dataVo->is_unlock) {
      // A choice by hand ends the automatic one; the next area list then falls back to the
      // player's own area.
      Common::autoOpenExplorationPlanetId = 0;
      return StarExplorationWin::Instance->chooseAreaItem(*this);
    }
    // The reference is copied out of the row, so the callback holds the record itself and does not
    // depend on the row, which a new list destroys.
    const Ref<proto_explore_area_info> record = dataVo;
    openWindow<CivilizationTravelWin>([record](CivilizationTravelWin& travel) { travel.initData(record); });
  });
  if (!area->is_unlock) {
    // The power goes with its bolt, so that a locked area shows only its lock.
    for (const char* path : {"redPoint", "explorationNumLab", "explorationLab", "powerNumLab", "powerImg"}) {
      setActive(path, false);
    }
    return;
  }
  const auto& planets = area->explore_info_list;
  isMustGift = planets.any([](const auto& planet) { return planet && planet->is_have; });
  // Moves the row to the front of the list, so its place can differ from the order in which
  // showAreas() added it. Of several such rows, the one filled last stands first.
  if (isMustGift || area->area_id == Common::userVo->my_area_id) node().setSiblingIndex(0);
  proNum = explorationProgress(*area);
  setActive("powerNumLab", true);
  setActive("powerImg", true);
  setText("powerNumLab", IncClass::showGrouped(meanPower(*area)));
  const bool hasReward =
      planets.any([](const auto& planet) { return planet && isExplored(*planet) && !planet->is_receive; });
  // Three things light the dot: a finished planet whose reward is untaken, the area's own untaken
  // reward at full progress, and a gift. Full shares are exactly 1, so three finished planets
  // average 3/3 and reach the limit.
  setActive("redPoint", hasReward || (proNum >= 1 && !area->is_receive) || isMustGift);
  setText("explorationNumLab", proNum == 0 ? std::string("-") : percent(proNum));
  const bool isOnMission = planets.any([](const auto& planet) { return planet && planet->mission_type > 0; });
  // The progress and the mission text exclude each other: one planet on a mission is enough to
  // replace the number.
  setActive("explorationNumLab", !isOnMission);
  setActive("explorationLab", isOnMission);
}

void ItemStarExplorationWinStarList::choose(bool isChosen) {
  get<Button>()->setNormalSprite(isChosen ? "ListBt1" : "ListBt0");
}

void ItemStarExplorationWinStarInfoList::initData(Ref<proto_explore_planet_info> planet) {
  dataVo = planet;
  planetConfigVo = planet_config::GetObj(planet->planet_id);
  setActive("giftBt", planet->is_have);
  onTap("giftBt", [] { IncClass::tipWin(text::PlanetHoldsGift); });
  setSprite("starImg", planetConfigVo->Pic);
  setActive("starImg/unlockImg", planet->now_num == 0);
  const float share = shareOf(*planet);
  setText("starImg/starExplorationNumLab", IncClass::showPercent(share * 100, 0));
  setFill("explorationBarImg", share);
  setText("nameLab", planetConfigVo->Name());
  // While a reward waits, the reward button takes the place of the battle button, which is checked
  // further down.
  const bool hasReward = isExplored(*planet) && !planet->is_receive;
  setActive("starImg/rewardBt", hasReward);
  onTap("starImg/rewardBt", [this] { sendRewardPlanet(); });
  // A planet is in one of three states: on a mission, resting (no mission but time left), or idle.
  // Idle shows the duration and the power; the other two show the state text instead.
  const bool isIdle = planet->mission_type == 0 && planet->last_time < 1;
  setActive("timeNumLab", isIdle);
  setActive("powerNumLab1", isIdle);
  setText("timeNumLab", IncClass::secondToTime(planet->time));
  setText("powerNumLab1", IncClass::showGrouped(planet->power));
  if (planet->mission_type == MissionType::Exploration_Move)
    setText("explorationStateLab", Inter(text::ExplorationOnTheWay));
  if (planet->mission_type == MissionType::Exploration)
    setText("explorationStateLab", Inter(text::ExplorationUnderWay));
  if (planet->mission_type == 0 && planet->last_time > 0) setText("explorationStateLab", Inter(text::PlanetResting));
  setActive("explorationStateLab", !isIdle);
  setActive("explorationTimeNumLab", planet->mission_type > 0);
  // Emptied so that a redrawn row does not show an old time before its first tick.
  setText("explorationTimeNumLab", "");
  setActive("battleBt", planet->mission_type == 0 && planet->last_time <= 0 && !hasReward);
  onTap("battleBt", [this] { openWarWin(); });
  // The same row is filled again after a reward is taken, so an earlier timer has to go first. A
  // planet that is resting gets no timer, only its text.
  cancelTimer("timer");
  if (planet->mission_type > 0 && planet->last_time > 0) every("timer", 0, 1, [this] { tick(); });
}

// A mission of N seconds shows N-1 down to 0, and asks for the planet a second after it has run out.
void ItemStarExplorationWinStarInfoList::tick() {
  // The count is kept in the shared record, so a row built anew from that record goes on from the
  // time left.
  --dataVo->last_time;
  if (dataVo->last_time >= 0) return setText("explorationTimeNumLab", IncClass::secondToTime(dataVo->last_time));
  cancelTimer("timer");
  const int planetId = dataVo->planet_id;
  // The id is copied for the delayed call. The reply reaches updatePlanet(), which redraws the
  // chosen area and with it this planet.
  after(1, [planetId] { Net::send(send_get_explore_planet_info{.planet_id = planetId}); });
}

void ItemStarExplorationWinStarInfoList::openWarWin() {
  // The war window opens by name without arguments, so the target is written to Common first. The
  // raw coordinates are converted to map locations on the way.
  Common::battleTypeClient = BattleType::Discover;
  Common::needBattlePoint = dataVo->power;
  Common::battleMapSortId = MapItemSort::SmallPlanet;
  Common::battleMapId = dataVo->planet_id;
  Common::battleAreaId = planetConfigVo->Map_Area_Id;
  Common::battleMapX = IncClass::showMapLocationX(static_cast<float>(planetConfigVo->MapX));
  Common::battleMapY = IncClass::showMapLocationY(static_cast<float>(planetConfigVo->MapY));
  Common::battleTUserName = planetConfigVo->Name();
  openWindow(WinName::WarWin);
}

void ItemStarExplorationWinStarInfoList::sendRewardPlanet() {
  Net::send(send_receive_explore{.planet_id = dataVo->planet_id});
  setActive("starImg/rewardBt", false);
  // Marked before the answer, so the redraw below already drops the reward and can offer the
  // battle again. After a refusal, rewardBack() asks for the list anew.
  dataVo->is_receive = true;
  initData(dataVo);
}

void StarExplorationWin::created() {
  // The tabs sound their click themselves, so that the first showing is silent.
  onClick(*get("AnchorCenter/planetBt"), [this] { showStarBox(true); });
  onClick(*get("AnchorCenter/tuinsBt"), [this] { showTreasureBox(true); });
  onTap(concat(kPlanetBox, "/rewardBt"), [this] { showBigGiftBox(); });
  onTap(concat(kPlanetBox, "/showGoodsBox/getBt"), [this] { sendRewardArea(); });
  onTap(concat(kTreasureBox, "/composeBt"), [] { Net::send(send_compose_goods{.fusion_id = kFusionChart}); });
  onTap(concat(kTreasureBox, "/exploreBox/useBt"), [this] { useTreasure(); });
  onTap(concat(kTreasureBox, "/exploreBox/giveUpBt"), [this] { cancelTreasure(); });
  onTap(concat(kTreasureBox, "/exploreBox/goBt"), [this] { gotoTreasure(); });
  const Handle<Node> closeBox = get(concat(kPlanetBox, "/showGoodsBox/closeBt"));
  onClick(*closeBox, [closeBox] { IncClass::closeMiniWin(*closeBox); });
  onTap(concat(kPlanetBox, "/helpBt"), [] { IncClass::showHelpWin("StarExplorationWin", "planetBox"); });
  onTap(concat(kTreasureBox, "/helpBt"), [] { IncClass::showHelpWin("StarExplorationWin", "tuinsBox"); });
}

void StarExplorationWin::started() {
  for (const std::string& path :
       {std::string(kPlanetBox), std::string(kTreasureBox), concat(kTreasureBox, "/exploreBox/exploreEffBox"),
        concat(kTreasureBox, "/exploreBox/goBt"), concat(kTreasureBox, "/exploreBox/giveUpBt"),
        concat(kTreasureBox, "/exploreBox/infoLab"), concat(kPlanetBox, "/showGoodsBox")}) {
    setActive(path, false);
  }
  // A type other than 0 opens the treasure tab for this one showing; the reset below brings the
  // next opening back to the planets.
  if (Common::autoOpenExplorationType != 0) {
    showTreasureBox(false);
  } else {
    showStarBox(false);
  }
  Common::autoOpenExplorationType = 0;
}

void StarExplorationWin::closing() { Common::autoOpenExplorationPlanetId = 0; }

void StarExplorationWin::showStarBox(bool isClicked) {
  if (isClicked) playButtonSound();
  setSprite("AnchorCenter/planetBt", "Bottom_Type1_1");
  setSprite("AnchorCenter/tuinsBt", "Bottom_Type1_0");
  setActive(kPlanetBox, true);
  setActive(kTreasureBox, false);
  Net::send(send_get_explore_info{});
}

void StarExplorationWin::showTreasureBox(bool isClicked) {
  if (isClicked) playButtonSound();
  setSprite("AnchorCenter/planetBt", "Bottom_Type1_0");
  setSprite("AnchorCenter/tuinsBt", "Bottom_Type1_1");
  setActive(kPlanetBox, false);
  setActive(kTreasureBox, true);
  Net::send(send_get_map_treasure_info{});
  // The goods counts are drawn at once from what the player holds, while a treasure already found
  // appears with the reply.
  refreshData();
}

void StarExplorationWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_get_explore_info& reply) { showAreas(reply); },
      [this](const recv_get_explore_planet_info& reply) { updatePlanet(reply); },
      [this](const recv_receive_explore& reply) { rewardBack(reply); },
      [this](const recv_get_map_treasure_info& reply) { showTreasure(reply); },
      [](const recv_compose_goods& reply) { IncClass::getBackResult(reply.result); });
}

void StarExplorationWin::showAreas(const recv_get_explore_info& reply) {
  const Handle<Node> grid = get(concat(kPlanetBox, "/starListBox/starGridBox/starList"));
  grid->destroyChildren();
  // The chosen row was destroyed with the grid, so the handle is dropped before a new row is
  // chosen.
  nowChooseAreaItem = nullptr;
  auto areas = present(reply.area_list);
  // The key is false for unlocked areas, and false sorts before true, so they come first.
  areas.sortBy([](const auto& area) { return !area->is_unlock; });
  List<Handle<ItemStarExplorationWinStarList>> rows;
  for (const auto& area : areas) rows.push_back(addRow<ItemStarExplorationWinStarList>(grid, area));
  Handle<ItemStarExplorationWinStarList> chosen;
  // A remembered planet decides the area if there is one. Otherwise it is the player's own area,
  // provided it is unlocked.
  if (const int planetId = Common::autoOpenExplorationPlanetId) {
    chosen = rows.find([&](const auto& row) {
      return row->dataVo->explore_info_list.any(
          [&](const auto& planet) { return planet && planet->planet_id == planetId; });
    });
  } else {
    chosen = rows.find(
        [](const auto& row) { return row->dataVo->area_id == Common::userVo->my_area_id && row->dataVo->is_unlock; });
  }
  // Takes the first child of the grid, not the first of rows, because filling a row may have moved
  // it to the front. With no areas nothing is chosen.
  if (!chosen && !grid->children().empty())
    chosen = grid->children().front()->component<ItemStarExplorationWinStarList>();
  if (chosen) chooseAreaItem(*chosen);
}

void StarExplorationWin::chooseAreaItem(ItemStarExplorationWinStarList& row) {
  // Goes through nowChooseAreaItem, on which the reward box, sendRewardArea() and updatePlanet()
  // rely.
  chooseRow(nowChooseAreaItem, row);
  setText(concat(kPlanetBox, "/nameLab"), row.mapAreaConfigVo->Name());
  setActive(concat(kPlanetBox, "/rewardBt/getImg"), row.dataVo->is_receive);
  const Handle<Sprite> bar = get<Sprite>(concat(kPlanetBox, "/explorationImg"));
  // Starts from empty at each choice, so the bar runs up to the area's progress in half a second.
  bar->setFill(0);
  tween::fill(*bar, row.proNum, kProgressSeconds);
  setText(concat(kPlanetBox, "/explorationImg/numLab"), percent(row.proNum));
  fillRows<ItemStarExplorationWinStarInfoList>(get(concat(kPlanetBox, "/starInfoListBox/starInfoGridBox/starInfoList")),
                                               present(row.dataVo->explore_info_list));
}

void StarExplorationWin::updatePlanet(const recv_get_explore_planet_info& reply) {
  // A reply is dropped when no area is chosen. The same goes for a planet outside the chosen area,
  // for instance when the player has switched areas since asking.
  if (!nowChooseAreaItem || !reply.explore_planet_info) return;
  const proto_explore_planet_info& fresh = *reply.explore_planet_info;
  const auto planet = nowChooseAreaItem->dataVo->explore_info_list.find(
      [&](const auto& each) { return each && each->planet_id == fresh.planet_id; });
  if (!planet) return;
  // The values are written into the existing record rather than replacing it, because the area row
  // holds that same record. Fields not copied here, such as is_have, keep their former value.
  planet->last_time = fresh.last_time;
  planet->is_receive = fresh.is_receive;
  planet->max_num = fresh.max_num;
  planet->now_num = fresh.now_num;
  planet->power = fresh.power;
  planet->power_max = fresh.power_max;
  planet->time = fresh.time;
  planet->mission_type = fresh.mission_type;
  // Comes before the choice, since it recomputes proNum, which chooseAreaItem() then draws in the
  // bar and the number.
  nowChooseAreaItem->initData(nowChooseAreaItem->dataVo);
  chooseAreaItem(*nowChooseAreaItem);
}

// A refused reward was marked as taken when it was asked for: the server's list puts it right again.
void StarExplorationWin::rewardBack(const recv_receive_explore& reply) {
  if (!IncClass::getBackResult(reply.result)) return Net::send(send_get_explore_info{});
  Net::send(send_get_explore_planet_info{.planet_id = reply.planet_id});
}

void StarExplorationWin::showBigGiftBox() {
  setActive(concat(kPlanetBox, "/showGoodsBox"), true);
  const Handle<Node> grid = get(concat(kPlanetBox, "/showGoodsBox/showGoodsList"));
  grid->destroyChildren();
  // The box is already open and emptied at this point, so without a chosen area it shows no goods.
  if (!nowChooseAreaItem) return;
  fillRows<ItemGoods>(grid, present(nowChooseAreaItem->dataVo->goods_list));
  // The area's reward needs full progress: 0.99 still leaves the button off.
  get<Button>(concat(kPlanetBox, "/showGoodsBox/getBt"))->setEnabled(nowChooseAreaItem->proNum >= 1);
  setText(concat(kPlanetBox, "/showGoodsBox/getBt/btLab"),
          Inter(nowChooseAreaItem->dataVo->is_receive ? text::MailGoodsTaken : text::MailTakeGoods));
}

void StarExplorationWin::sendRewardArea() {
  if (!nowChooseAreaItem) return;
  setActive(concat(kPlanetBox, "/rewardBt/getImg"), true);
  Net::send(send_receive_explore{.area_id = nowChooseAreaItem->dataVo->area_id});
  // Set before the row is filled again, so that its red dot no longer counts the area's reward.
  // The later answer goes through rewardBack().
  nowChooseAreaItem->dataVo->is_receive = true;
  nowChooseAreaItem->initData(nowChooseAreaItem->dataVo);
  setActive(concat(kPlanetBox, "/showGoodsBox"), false);
}

void StarExplorationWin::refreshData() {
  BaseUI::refreshData();
  // -1 means that no fragment has been read yet. The scarcest kind then sets the number of charts
  // that can be made: holdings of 5, 2, 7 and 3 give 2, and one missing kind gives 0.
  int sets = -1;
  for (int index = 0; index < 4; ++index) {
    auto goods = IncClass::getGoodsVo(GoodsSort::Item, kFragments[index]);
    goods->needNum = 1;
    get(concat(kTreasureBox, "/", kFragmentViews[index]))->ensure<ItemGoods>()->initData(goods);
    sets = sets < 0 ? goods->nowNum : std::min(sets, goods->nowNum);
  }
  auto chart = IncClass::getGoodsVo(GoodsSort::Item, GoodsIdEum::Treasure);
  const int charts = chart->nowNum;
  // The chart's item gets the number that can be made, while the label beside it shows the charts
  // already held.
  chart->num = sets;
  get(concat(kTreasureBox, "/itemGoods"))->ensure<ItemGoods>()->initData(chart);
  setText(concat(kTreasureBox, "/exploreBox/haveNumLab"), charts);
  get<Button>(concat(kTreasureBox, "/composeBt"))->setEnabled(sets >= 1);
  get<Button>(concat(kTreasureBox, "/exploreBox/useBt"))->setEnabled(charts >= 1);
}

void StarExplorationWin::useTreasure() {
  SoundAction::PlayUISound("sound_radar");
  setActive(concat(kTreasureBox, "/exploreBox/exploreEffBox"), true);
  // Hidden for the length of the effect, so a second tap cannot spend another chart. The request
  // goes out when the five seconds are over.
  setActive(concat(kTreasureBox, "/exploreBox/useBt"), false);
  after(kChartSeconds, [this] {
    Net::send(send_use_goods{.goods_id = GoodsIdEum::Treasure, .num = 1});
    setActive(concat(kTreasureBox, "/exploreBox/exploreEffBox"), false);
  });
}

void StarExplorationWin::showTreasure(const recv_get_map_treasure_info& reply) {
  // With several treasures the last one stands, as each overwrites the one before. An empty list
  // leaves the view as it is.
  for (const auto& treasure : reply.map_treasure_list) {
    if (!treasure) continue;
    nowTreasureVo = treasure;
    setActive(concat(kTreasureBox, "/exploreBox/exploreEffBox"), false);
    setActive(concat(kTreasureBox, "/exploreBox/useBt"), false);
    for (const char* part : {"/exploreBox/goBt", "/exploreBox/giveUpBt", "/exploreBox/infoLab"}) {
      setActive(concat(kTreasureBox, part), true);
    }
    const std::string place = IncClass::placeTextAt(map_area_config::GetObj(treasure->map_area_id)->Name(),
                                                    static_cast<float>(treasure->x), static_cast<float>(treasure->y));
    setText(concat(kTreasureBox, "/exploreBox/infoLab"), replaceAll(Inter(text::TreasureFound, place), "\\n", "\n"));
  }
}

void StarExplorationWin::cancelTreasure() {
  for (const char* part : {"/exploreBox/goBt", "/exploreBox/giveUpBt", "/exploreBox/infoLab"}) {
    setActive(concat(kTreasureBox, part), false);
  }
  setActive(concat(kTreasureBox, "/exploreBox/useBt"), true);
  // The number of charts may have changed while the button was hidden, so it is checked again: the
  // last chart used leaves it visible but off.
  get<Button>(concat(kTreasureBox, "/exploreBox/useBt"))->setEnabled(ownedCount(GoodsIdEum::Treasure) >= 1);
  // Without a treasure gotoTreasure() does nothing, even if it is still called.
  nowTreasureVo = nullptr;
  Net::send(send_map_treasure_give_up{});
}

void StarExplorationWin::gotoTreasure() {
  if (!nowTreasureVo) return;
  Common::battleTypeClient = BattleType::AttackLocation;
  Common::battleTreasureId = nowTreasureVo->id;
  // The raw coordinates are kept for the move, and the converted ones below are stored beside them
  // as the map location.
  Common::battleMoveX = nowTreasureVo->x;
  Common::battleMoveY = nowTreasureVo->y;
  Common::battleMapX = IncClass::showMapLocationX(static_cast<float>(nowTreasureVo->x));
  Common::battleMapY = IncClass::showMapLocationY(static_cast<float>(nowTreasureVo->y));
  Common::battleTUserName = Inter(text::TreasureCache);
  // The target is a place, not a planet or a user; the zeros clear what an earlier battle may have
  // left in the shared fields.
  Common::battleMapSortId = 0;
  Common::battleTUserId = 0;
  Common::battleAreaId = nowTreasureVo->map_area_id;
  openWindow(WinName::WarWin);
  closeWin();
}

}  // namespace pelundo
