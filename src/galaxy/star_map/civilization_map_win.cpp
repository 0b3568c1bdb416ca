#include "galaxy/star_map/civilization_map_win.h"

#include <cmath>

#include "app/amounts.h"
#include "app/colors.h"
#include "app/constants/goods.h"
#include "app/constants/map.h"
#include "app/contracts/base.h"
#include "app/contracts/dispatch.h"
#include "app/contracts/hud.h"
#include "app/contracts/map.h"
#include "app/dialogs.h"
#include "app/fun_id.h"
#include "app/goods.h"
#include "app/goods_counts.h"
#include "app/item_data.h"
#include "app/main.h"
#include "app/names.h"
#include "app/names/app.h"
#include "app/names/dispatch.h"
#include "app/names/galaxy.h"
#include "app/names/guild.h"
#include "app/navigation.h"
#include "app/rows.h"
#include "app/rules.h"
#include "app/sound.h"
#include "app/state/battle.h"
#include "app/state/login.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/state/screen.h"
#include "app/state/world.h"
#include "app/store.h"
#include "app/tips.h"
#include "app/unlock.h"
#include "app/windows.h"
#include "dispatch/stars/item_stargate.h"
#include "dispatch/stars/item_stellar.h"
#include "dispatch/stars/star_view.h"
#include "engine/panel.h"
#include "engine/tween.h"
#include "galaxy/star_map/civilization_travel_win.h"
#include "protocol/117_exploration.h"
#include "protocol/119_promotion.h"
#include "protocol/120_star_map.h"
#include "protocol/127_bag.h"
#include "protocol/200_main.h"
#include "protocol/proto_planet_info.h"
#include "protocol/proto_user_info.h"
#include "tables/map_area_config.h"
#include "tables/planet_config.h"
#include "tables/planet_line_config.h"
#include "tables/shop_config.h"
#include "tables/world_camp_config.h"
#include "texts/galaxy/star_map.h"
#include "ui/label.h"
#include "ui/markup.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"
#include "ui/templates.h"

namespace pelundo {
namespace {

constexpr char kStellarPrefix[] = "stellar_";
constexpr float kShownAlpha = 1;
constexpr float kOpeningAlpha = 0.1F;
constexpr float kFadeInSeconds = 0.6F;
constexpr float kRetrySeconds = 0.2F;
/// The sky behind the areas: the nebula of the world map, a little brighter than the route picker's.
constexpr char kSky[] = "sky_map";

std::string starLayerTemplate(const std::string& code) {
  if (Common::civilizationLv == 0) return "CivilizationMapStellarWinClass_0";
  return concat("CivilizationMapStellarWinClass_", Common::civilizationLv, "_", code);
}

bool isPlayerGuild(std::int64_t guildId) { return guildId > 99999; }

/// The camp of the guild holding an end's planet; an end without a node, record or planet counts as no camp.
int campAt(const ItemStellar* end) {
  if (!end || !end->dataVo || !end->dataVo->planet_info) return 0;
  return end->dataVo->planet_info->short_guild_info->world_camp_id;
}

RowRef<planet_config> guildPlanetOf(int areaId) {
  return planet_config::findFirst(
      [&](const auto& row) { return row.Map_Area_Id == areaId && row.Map_Sort_Id == MapItemSort::Planet; });
}

}  // namespace

int gateTypeBetween(int ownCamp, int fromCamp, int toCamp, bool hasBothEnds) {
  if (!hasBothEnds || ownCamp == 0) return ItemStargate::kNeutral;
  if (fromCamp == ownCamp && toCamp == ownCamp) return ItemStargate::kOwnCamp;
  if (fromCamp >= 1 && fromCamp != ownCamp && toCamp >= 1 && toCamp != ownCamp) return ItemStargate::kOtherCamps;
  return ItemStargate::kNeutral;
}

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
  preMapSize = Common::mapSize;
  Common::mapSize = 1;
  openMap(Common::areaCode);
  setActive("AnchorRight/manorBox/fortessBox", Common::civilizationLv == 0);
  setActive("AnchorTop/viewChangeBox", Common::battleReadyPlanetId == 0);
  setActive("AnchorRight/manorBox", false);
  if (Common::autoOpenMapType > 0) _showType = Common::autoOpenMapType;
}

void CivilizationMapWin::forgetStarLayer() {
  // What belonged to the old layer goes with it, so that nothing reaches a destroyed node later.
  if (starLayer) starLayer->destroy();
  starLayer = nullptr;
  stellarBox = nullptr;
  serverBox = nullptr;
  dragLayer = nullptr;
  movePanel = nullptr;
  positionList = nullptr;
  nowChooseStellar = nullptr;
  myStellarItem = nullptr;
  chooseImg = nullptr;
  stellarItemVos.clear();
  gateItemVos.clear();
  allBattleStateIconVos.clear();
  allBossIconVos.clear();
  allDiscoverIconVos.clear();
}

void CivilizationMapWin::openMap(const std::string& code) {
  forgetStarLayer();
  // The details told of an area of the old layer.
  setActive("AnchorRight/manorBox", false);
  const std::string name = starLayerTemplate(code);
  if (!templates::exists(name)) return;
  starLayer = templates::make(name, Main::Instance->node());
  starLayer->setName(std::string(WinName::CivilizationMapStellarWin));
  stellarBox = starLayer->get("AnchorCenter/stellarBox");
  serverBox = stellarBox->get("serverBox");
  serverBox->get<Panel>()->depth = getDepth() - 1;
  dragLayer = serverBox->get("clickBox");
  const Handle<Sprite> sky = dragLayer->get<Sprite>();
  sky->setSprite(kSky);
  sky->color = ColorType::NoColor;
  movePanel = serverBox->get("movePanel");
  positionList = movePanel->get("serverListBox");
  movePanel->setPosition({0, 0});

  const Handle<ScrollView> view = movePanel->attach<ScrollView>();
  view->axes = ScrollView::Axes::Both;
  view->bounded = false;
  dragLayer->attach<DragScroll>(view);
  onClick(*dragLayer, [this] { setActive("AnchorRight/manorBox", false); });
  stellarBox->setAlpha(kOpeningAlpha);

  addStellars();
  chooseImg = addTemplate("ItemCivilizationMapWinChooseTips", movePanel);
  chooseImg->setName("chooseImg");
  chooseImg->setActive(false);
  loadLine();
  setStarSizes();
  Net::send(send_get_planet_area_list{});
  refreshData(0);
}

void CivilizationMapWin::addStellars() {
  for (const Handle<Node>& child : positionList->children()) {
    if (child->name().find(kStellarPrefix) == std::string::npos) continue;
    stellarItemVos.push_back(child->attach<ItemStellar>());
  }
  for (const auto row : map_area_config::GetList()) {
    const std::string wanted = concat(kStellarPrefix, row->Id);
    const auto stellar = stellarItemVos.find([&](const auto& each) { return each->node().name() == wanted; });
    if (stellar) stellar->initData(row);
  }
}

void CivilizationMapWin::loadLine() {
  gateItemVos.clear();
  for (const auto lane : planet_line_config::GetList()) {
    const auto from = stellarOf(lane->FromAreaId);
    const auto to = stellarOf(lane->ToAreaId);
    if (!from || !to) continue;
    if (gateItemVos.any([&](const auto& gate) { return gate->planetLineConfigVo->Id == lane->Id; })) continue;
    const Handle<Node> line = addTemplate("ItemCivilizationMapLine", from->node().parent());
    const Handle<ItemStargate> gate = line->attach<ItemStargate>();
    gate->initData(lane);
    line->setPosition(from->node().position());
    stretchLane(*line, from->node(), to->node());
    gateItemVos.push_back(gate);
  }
}

void CivilizationMapWin::refreshData(int showType) {
  setText("AnchorBottomRight/randomTransferBt/numLab",
          IncClass::showCount(IncClass::getGoodsVo(GoodsSort::Item, GoodsIdEum::RandomMoveCity)->nowNum));
  if (const auto shown = stellarOf(Common::mapAreaId); shown && chooseImg) {
    chooseImg->setActive(true);
    chooseImg->setPosition(placeOf(shown->node()));
  }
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
  if (!starLayer) return;
  allDiscoverIconVos.clear();
  for (const auto& area : reply.area_list) {
    if (!area) continue;
    const auto stellar = stellarOf(area->area_id);
    if (!stellar) continue;
    const int sort = stellar->mapAreaConfigVo->Area_Sort;
    if (sort != AreaSort::NewGuide && sort != AreaSort::Exile && (area->state == 0 || area->state == 1)) {
      const Handle<Node> mark = addTemplate("ItemCivilizationMapWinDiscoverTips", stellar->node());
      mark->setActive(false);
      mark->get<Sprite>("icon")->setSprite(area->state == 1 ? "Icon_Res_1" : "Lock");
      allDiscoverIconVos.push_back(mark);
    }
    if (const auto state = stellar->find<Sprite>("battleStateImg"); state && !allBattleStateIconVos.contains(state)) {
      allBattleStateIconVos.push_back(state);
    }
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
  if (Windows::isActive(WinName::CityWin)) {
    if (myStellarItem) centreOn(myStellarItem->node());
  } else if (Windows::isActive(WinName::Map)) {
    if (const auto shown = stellarOf(Common::mapAreaId)) centreOn(shown->node());
  }
  checkGateLine();
  changeInfo(0);
  tween::fade(*stellarBox, kShownAlpha, kFadeInSeconds);
}

// The star layer keeps its size as the camera zooms, so the area's place needs no zoom: it is where the panel moves.
void CivilizationMapWin::centreOn(const Node& marker) {
  movePanel->setPosition(-placeOf(marker) - stellarBox->position());
}

void CivilizationMapWin::checkGateLine() {
  const int ownCamp = Common::userVo->world_camp_id;
  for (const auto& gate : gateItemVos) {
    const auto from = stellarOf(gate->planetLineConfigVo->FromAreaId);
    const auto to = stellarOf(gate->planetLineConfigVo->ToAreaId);
    gate->initData(gateTypeBetween(ownCamp, campAt(from.get()), campAt(to.get()), from && to));
  }
}

void CivilizationMapWin::stepView(int step) {
  _showType += step;
  if (_showType < kPlanetView) _showType = kExplorationView;
  if (_showType > kExplorationView) _showType = kPlanetView;
  changeInfo(0);
}

void CivilizationMapWin::changeInfo(int showType) {
  if (showType >= 1) _showType = showType;
  const bool isExploring = _showType == kExplorationView;
  if (isExploring) setActive("AnchorRight/manorBox", false);
  for (const auto& state : allBattleStateIconVos) {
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

void CivilizationMapWin::chooseStellar(Node& star, int areaId) {
  nowChooseStellar = star.component<ItemStellar>();
  _nowChooseAreaId = areaId;
  if (!chooseImg) return;
  chooseImg->setActive(true);
  chooseImg->setPosition(placeOf(star));
}

void CivilizationMapWin::getMapInfo(const recv_get_area_detailed_info& reply) {
  // Details that come while no area is chosen belong to nothing on this layer.
  if (!nowChooseStellar || !nowChooseStellar->mapAreaConfigVo) return;
  const auto areaRow = nowChooseStellar->mapAreaConfigVo;
  nowStellarDiscoverVo = reply.explore_area_info;
  const proto_area_info* area = nowChooseStellar->dataVo ? nowChooseStellar->dataVo.get() : nullptr;
  const bool hasPlanet = area && area->planet_info;
  setActive("AnchorRight/manorBox", _showType == kPlanetView);
  setActive("AnchorRight/manorBox/adminBt", hasPlanet);
  setActive("AnchorRight/manorBox/goBt", areaRow->Area_Sort != AreaSort::NewGuide);
  showPlanet(hasPlanet ? area : nullptr);
  setText("AnchorRight/manorBox/galaxyNameLab", areaRow->Name());
  setText("AnchorRight/manorBox/infoBox/metalNumLab", reply.met_num);
  setText("AnchorRight/manorBox/infoBox/particleNumLab", reply.par_num);
  setText("AnchorRight/manorBox/infoBox/monsterNumLab", reply.foe_num);
  for (const auto& camp : reply.world_camp_list) {
    if (!camp || !camp->fort_info) continue;
    const std::string bar = concat("AnchorRight/manorBox/fortessBox/fortessBarImg_", camp->world_camp_id);
    if (!find(bar)) continue;
    const proto_world_camp_fort_info& fort = *camp->fort_info;
    setFill(bar, fort.max_num > 0 ? static_cast<float>(fort.now_num) / static_cast<float>(fort.max_num) : 0);
    setText(concat(bar, "/numLab"), concat(fort.now_num, "/", fort.max_num));
  }
  if (_showType != kExplorationView || !nowStellarDiscoverVo) return;
  if (!nowStellarDiscoverVo->is_unlock) {
    const Ref<proto_explore_area_info> record = nowStellarDiscoverVo;
    openWindow<CivilizationTravelWin>([record](CivilizationTravelWin& travel) { travel.initData(record); });
    return;
  }
  if (!IncClass::tipUnlockFun(FunId::isOpenStarExplore)) return;
  if (!nowStellarDiscoverVo->explore_info_list.empty() && nowStellarDiscoverVo->explore_info_list.front()) {
    Common::autoOpenExplorationPlanetId = nowStellarDiscoverVo->explore_info_list.front()->planet_id;
  }
  openWindow(WinName::StarExplorationWin);
}

// Without a planet record nothing of another area's planet may stay: the camp hides and the planet's name leads
// nowhere.
void CivilizationMapWin::showPlanet(const proto_area_info* area) {
  const Handle<Node> starName = get("AnchorRight/manorBox/infoBox/starNameLab");
  const Handle<ItemData> goTo = starName->ensure<ItemData>();
  const Handle<Label> guildName = get<Label>("AnchorRight/manorBox/infoBox/guildNameLab");
  const int areaId = nowChooseStellar->mapAreaConfigVo->Id;
  if (!area) {
    setActive("AnchorRight/manorBox/campNameLab", false);
    setActive("AnchorRight/manorBox/campImg", false);
    goTo->mapAreaId = 0;
    starName->setActive(true);
    for (const char* path : {"AnchorRight/manorBox/infoBox/starNameLab", "AnchorRight/manorBox/infoBox/leaderNameLab",
                             "AnchorRight/manorBox/infoBox/manorMoneyLab"}) {
      setText(path, "-");
    }
    guildName->node().setActive(false);
    return;
  }
  const proto_planet_info& planet = *area->planet_info;
  const proto_short_guild_info& guild = *planet.short_guild_info;
  const bool showsCamp = guild.world_camp_id != 0 || nowChooseStellar->mapAreaConfigVo->Area_Sort == AreaSort::Camp;
  const auto camp = world_camp_config::GetObj(guild.world_camp_id);
  setActive("AnchorRight/manorBox/campNameLab", showsCamp);
  setActive("AnchorRight/manorBox/campImg", showsCamp);
  setText("AnchorRight/manorBox/campNameLab", camp->Name());
  setSprite("AnchorRight/manorBox/campImg", camp->CampSmallImg);
  goTo->mapAreaId = areaId;
  goTo->x = planet.x;
  goTo->y = planet.y;
  const auto planetRow = guildPlanetOf(areaId);
  starName->setActive(bool(planetRow));
  if (planetRow) setText("AnchorRight/manorBox/infoBox/starNameLab", planetRow->Name());
  get<Label>("AnchorRight/manorBox/infoBox/leaderNameLab")
      ->setText(planet.user_id > 0 ? IncClass::getUserName(planet.short_user_name) : "-");
  setText("AnchorRight/manorBox/infoBox/manorMoneyLab", planet.league_money);
  const bool isGuild = isPlayerGuild(guild.guild_id);
  guildName->node().setActive(isGuild);
  if (!isGuild) return;
  guildName->setText(escapeMarkup(IncClass::getGuildName(planet.short_guild_info)));
  guildName->setColor(guild.guild_id == Common::userVo->short_guild_info->guild_id ? ColorType::GreenColor
                                                                                   : ColorType::RedColor);
  setSprite("AnchorRight/manorBox/infoBox/guildNameLab/guildIconImg", concat("league", guild.guild_icon_id));
}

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
        allDiscoverIconVos = allDiscoverIconVos.filter([&](const auto& each) { return each != mark; });
        mark->destroy();
      }
    }
  }
  checkGateLine();
}

void CivilizationMapWin::rewardBack(const recv_receive_unlock_goods& reply) {
  if (!IncClass::getBackResult(reply.result)) return;
  Net::send(send_get_area_detailed_info{.map_area_id = reply.area_id});
  if (Common::mapDataVo && Common::mapDataVo->map_area_id == reply.area_id) Common::mapDataVo->is_unlock = true;
}

void CivilizationMapWin::enterMap() {
  if (!nowChooseStellar || !nowChooseStellar->mapAreaConfigVo) return;
  const int areaId = _nowChooseAreaId;
  const proto_area_info* area = nowChooseStellar->dataVo ? nowChooseStellar->dataVo.get() : nullptr;
  if (area && area->planet_info) {
    Common::moveMapX = area->planet_info->x;
    Common::moveMapY = area->planet_info->y;
  } else if (const auto planet = guildPlanetOf(areaId)) {
    Common::moveMapX = planet->MapX;
    Common::moveMapY = planet->MapY;
  }
  if (areaId != Common::mapAreaId) {
    IncClass::jumpMapAreaById(areaId);
  } else if (auto* map = opened<IMap>()) {
    map->moveToXY(static_cast<float>(Common::moveMapX), static_cast<float>(Common::moveMapY));
  } else if (auto* sys = opened<ISysWin>()) {
    sys->goMap();
  }
  closeWin();
}

void CivilizationMapWin::goMap() {
  const Handle<ItemData> goTo = get("AnchorRight/manorBox/infoBox/starNameLab")->ensure<ItemData>();
  if (goTo->mapAreaId < 1) return;
  IncClass::gotoMoveToMap(goTo->mapAreaId, goTo->x, goTo->y);
  closeWin();
}

void CivilizationMapWin::openManorWin() {
  if (!nowChooseStellar || !nowChooseStellar->dataVo || !nowChooseStellar->dataVo->planet_info) return;
  Common::autoOpenManorPlanetId = nowChooseStellar->dataVo->planet_info->id;
  openWindow(WinName::ManorWin);
  setActive("AnchorRight/manorBox", false);
}

void CivilizationMapWin::randomTransfer() {
  const auto item = IncClass::getGoodsVo(GoodsSort::Item, GoodsIdEum::RandomMoveCity);
  IncClass::confirmWin(Inter(text::AskRandomTransfer, item->name), {this, [this] { useItem(); }});
}

// The question closes only after its answer has run: the next step waits until it has gone.
void CivilizationMapWin::useItem() {
  if (Windows::isOpen(WinName::ConfirmWin)) return after(kRetrySeconds, [this] { useItem(); });
  const auto item = IncClass::getGoodsVo(GoodsSort::Item, GoodsIdEum::RandomMoveCity);
  if (item->nowNum > 0) return Net::send(send_use_goods{.goods_id = GoodsIdEum::RandomMoveCity, .num = 1});
  IncClass::checkBuyItem(*item, {this, [this](RowRef<shop_config> row) { buyItemAndUse(*row); }}, 1, "");
}

void CivilizationMapWin::buyItemAndUse(const shop_config& row) {
  const int price = IncClass::getGoodsVo(GoodsSort::Item, GoodsIdEum::RandomMoveCity)->buyPrice;
  if (Common::userVo->money < price) return IncClass::tipBuyRmbWin(price);
  Net::send(send_buy_shop{.id = row.Id, .num = 1});
  Net::send(send_use_goods{.goods_id = GoodsIdEum::RandomMoveCity, .num = 1});
}

void CivilizationMapWin::onUpdate() {
  if (_isClose || isClosing() || Windows::isOpen(WinName::ChooseRoadWin)) return;
  zoom();
  if (movePanel) keepStarsInView(*movePanel, *stellarBox, *serverBox, stellarItemVos);
}

void CivilizationMapWin::zoom() {
  float size = zoom_.follow(Common::mapSize);
  if (!PinchZoom::isPinching()) size = std::clamp(size, 1.0F, kMaxSize);
  Common::mapSize = size;
  if (dragLayer) dragLayer->setHittable(!PinchZoom::isPinching());
  Main::Instance->setScale();
}

void CivilizationMapWin::setStarSizes() {
  if (!starLayer) return;
  const float zoom = Common::mapSize;
  for (const auto& stellar : stellarItemVos) stellar->setSize();
  dragLayer->setSize(Vec2(Common::ScreenWidth, Common::ScreenHeight) * zoom);
  fitStarView(*serverBox, get("titleBar")->size().y, get("footBar")->size().y);
  for (const Handle<Node>& child : movePanel->children()) {
    if (child != positionList) child->setScale(zoom);
  }
  for (const auto& gate : gateItemVos) gate->node().setScale({1, zoom});
}

void CivilizationMapWin::closing() {
  _isClose = true;
  Common::battleReadyPlanetArmyList.clear();
  Common::battleReadyPlanetId = 0;
  Common::mapSize = preMapSize;
  Main::Instance->setScale();
  forgetStarLayer();
  Net::send(send_out_map_area{});
}

void CivilizationMapWin::destroyed() { forgetStarLayer(); }

Handle<ItemStellar> CivilizationMapWin::stellarOf(int areaId) const {
  return stellarItemVos.find(
      [&](const auto& each) { return each && each->mapAreaConfigVo && each->mapAreaConfigVo->Id == areaId; });
}

Vec2 CivilizationMapWin::placeOf(const Node& marker) const { return positionList->position() + marker.position(); }

}  // namespace pelundo
