// The chosen area: its details beside the map, the planet and the guild that hold it, its exploration, and the ways
// from it to the world map, the planet window and a random jump of the base.

#include "galaxy/star_map/civilization_map_win.h"

#include "app/amounts.h"
#include "app/colors.h"
#include "app/constants/goods.h"
#include "app/constants/map.h"
#include "app/contracts/dispatch.h"
#include "app/contracts/hud.h"
#include "app/contracts/map.h"
#include "app/dialogs.h"
#include "app/goods.h"
#include "app/goods_counts.h"
#include "app/item_data.h"
#include "app/names.h"
#include "app/names/app.h"
#include "app/names/galaxy.h"
#include "app/navigation.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "app/store.h"
#include "app/unlock.h"
#include "app/windows.h"
#include "dispatch/stars/item_stellar.h"
#include "galaxy/star_map/civilization_travel_win.h"
#include "protocol/117_exploration.h"
#include "protocol/119_promotion.h"
#include "protocol/120_star_map.h"
#include "protocol/127_bag.h"
#include "protocol/200_main.h"
#include "protocol/proto_planet_info.h"
#include "tables/planet_config.h"
#include "tables/shop_config.h"
#include "tables/world_camp_config.h"
#include "texts/galaxy/star_map.h"
#include "ui/label.h"
#include "ui/markup.h"

namespace pelundo {
namespace {

// How long useItem waits before it looks again whether the question window has gone.
constexpr float kRetrySeconds = 0.2F;

// Guild ids up to 99999 do not count as player guilds: 99999 gives false, 100000 gives true.
// showPlanet shows no guild name for the lower ids.
bool isPlayerGuild(std::int64_t guildId) { return guildId > 99999; }

// Finds the first table row that is a planet in the given area. The result is empty when the area
// has none, so callers test it before reading.
RowRef<planet_config> guildPlanetOf(int areaId) {
  return planet_config::findFirst(
      [&](const auto& row) { return row.Map_Area_Id == areaId && row.Map_Sort_Id == MapItemSort::Planet; });
}

}  // namespace

// The star and its id are stored before the mark is looked at, so the choice holds even while the
// layer has no mark. getMapInfo, enterMap and openManorWin all work from this stored star.
void CivilizationMapWin::chooseStellar(Node& star, int areaId) {
  nowChooseStellar = star.component<ItemStellar>();
  _nowChooseAreaId = areaId;
  if (!chooseImg) return;
  chooseImg->setActive(true);
  // The mark hangs on the moving panel while a star's position is relative to the star list, so
  // placeOf adds the list's offset: a list at (10, 0) and a star at (5, 5) put the mark at (15,
  // 5).
  chooseImg->setPosition(placeOf(star));
}

void CivilizationMapWin::getMapInfo(const recv_get_area_detailed_info& reply) {
  // Details that come while no area is chosen belong to nothing on this layer.
  if (!nowChooseStellar || !nowChooseStellar->mapAreaConfigVo) return;
  const auto areaRow = nowChooseStellar->mapAreaConfigVo;
  nowStellarDiscoverVo = reply.explore_area_info;
  const proto_area_info* area = nowChooseStellar->dataVo ? nowChooseStellar->dataVo.get() : nullptr;
  // A star may have no record yet, or a record without a planet. Both cases reach showPlanet as
  // null, which lets it read planet_info without a further check.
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
    // The bar is looked up by camp id, so camp 2 fills fortessBarImg_2. A camp for which the
    // window has no bar is skipped.
    const std::string bar = concat("AnchorRight/manorBox/fortessBox/fortessBarImg_", camp->world_camp_id);
    if (!find(bar)) continue;
    const proto_world_camp_fort_info& fort = *camp->fort_info;
    // The cast comes before the division, so 3 of 4 fills 0.75 where whole numbers would give 0. A
    // maximum of zero leaves the bar empty instead of dividing by it.
    setFill(bar, fort.max_num > 0 ? static_cast<float>(fort.now_num) / static_cast<float>(fort.max_num) : 0);
    setText(concat(bar, "/numLab"), IncClass::showGroupedOf(fort.now_num, fort.max_num));
  }
  // The steps from here on open a window, so they belong to the exploration view alone. A locked
  // area leads to its unlock tasks, an unlocked one to its exploration.
  if (_showType != kExplorationView || !nowStellarDiscoverVo) return;
  if (!nowStellarDiscoverVo->is_unlock) {
    // The callback holds its own reference, so a later reply that replaces nowStellarDiscoverVo
    // cannot change which record the travel window gets.
    const Ref<proto_explore_area_info> record = nowStellarDiscoverVo;
    openWindow<CivilizationTravelWin>([record](CivilizationTravelWin& travel) { travel.initData(record); });
    return;
  }
  if (!IncClass::tipUnlockFun(FunId::isOpenStarExplore)) return;
  if (!nowStellarDiscoverVo->explore_info_list.empty() && nowStellarDiscoverVo->explore_info_list.front()) {
    // Set ahead of openWindow, so that the id is in place by the time the window opens.
    Common::autoOpenExplorationPlanetId = nowStellarDiscoverVo->explore_info_list.front()->planet_id;
  }
  openWindow(WinName::StarExplorationWin);
}

// Without a planet record nothing of another area's planet may stay: the camp hides and the planet's name leads
// nowhere.
void CivilizationMapWin::showPlanet(const proto_area_info* area) {
  const Handle<Node> starName = get("AnchorRight/manorBox/infoBox/starNameLab");
  // The name label carries the destination: this method writes area and coordinates into its
  // ItemData, and goMap reads them back from the same node.
  const Handle<ItemData> goTo = starName->ensure<ItemData>();
  const Handle<Label> guildName = get<Label>("AnchorRight/manorBox/infoBox/guildNameLab");
  const int areaId = nowChooseStellar->mapAreaConfigVo->Id;
  if (!area) {
    setActive("AnchorRight/manorBox/campNameLab", false);
    setActive("AnchorRight/manorBox/campImg", false);
    // Zero marks "no destination"; goMap returns for any area id below 1.
    goTo->mapAreaId = 0;
    // An earlier area may have hidden the label because its planet had no table row, so it has to
    // be switched on again to show the dash.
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
  // Camp id 0 hides the camp's name and picture, except in an area whose sort is Camp, where they
  // show whatever the id.
  const bool showsCamp = guild.world_camp_id != 0 || nowChooseStellar->mapAreaConfigVo->Area_Sort == AreaSort::Camp;
  const auto camp = world_camp_config::GetObj(guild.world_camp_id);
  setActive("AnchorRight/manorBox/campNameLab", showsCamp);
  setActive("AnchorRight/manorBox/campImg", showsCamp);
  setText("AnchorRight/manorBox/campNameLab", camp->Name());
  setSprite("AnchorRight/manorBox/campImg", camp->CampSmallImg);
  goTo->mapAreaId = areaId;
  goTo->x = planet.x;
  goTo->y = planet.y;
  // The planet's name comes from the table, not from the reply, and the label hides when the area
  // has no planet row.
  const auto planetRow = guildPlanetOf(areaId);
  starName->setActive(bool(planetRow));
  if (planetRow) setText("AnchorRight/manorBox/infoBox/starNameLab", planetRow->Name());
  get<Label>("AnchorRight/manorBox/infoBox/leaderNameLab")
      ->setText(planet.user_id > 0 ? IncClass::getUserName(planet.short_user_name) : "-");
  setText("AnchorRight/manorBox/infoBox/manorMoneyLab", IncClass::showGrouped(planet.league_money));
  const bool isGuild = isPlayerGuild(guild.guild_id);
  guildName->node().setActive(isGuild);
  if (!isGuild) return;
  // Escaping makes markup characters in a guild's name appear as plain text instead of changing
  // how the label is drawn.
  guildName->setText(escapeMarkup(IncClass::getGuildName(planet.short_guild_info)));
  // The player's own guild appears in green, any other in red.
  guildName->setColor(guild.guild_id == Common::userVo->short_guild_info->guild_id ? ColorType::GreenColor
                                                                                   : ColorType::RedColor);
  setSprite("AnchorRight/manorBox/infoBox/guildNameLab/guildIconImg", concat("league", guild.guild_icon_id));
}

// After a successful unlock the details are asked for again, and getMapInfo then fills the panel
// from that answer. The world map's own record is marked directly when it is of the same area. A
// failed result changes nothing here.
void CivilizationMapWin::rewardBack(const recv_receive_unlock_goods& reply) {
  if (!IncClass::getBackResult(reply.result)) return;
  Net::send(send_get_area_detailed_info{.map_area_id = reply.area_id});
  if (Common::mapDataVo && Common::mapDataVo->map_area_id == reply.area_id) Common::mapDataVo->is_unlock = true;
}

void CivilizationMapWin::enterMap() {
  if (!nowChooseStellar || !nowChooseStellar->mapAreaConfigVo) return;
  const int areaId = _nowChooseAreaId;
  const proto_area_info* area = nowChooseStellar->dataVo ? nowChooseStellar->dataVo.get() : nullptr;
  // The coordinates in the planet's record come first; the table row serves only when the record
  // has no planet.
  if (area && area->planet_info) {
    Common::moveMapX = area->planet_info->x;
    Common::moveMapY = area->planet_info->y;
  } else if (const auto planet = guildPlanetOf(areaId)) {
    Common::moveMapX = planet->MapX;
    Common::moveMapY = planet->MapY;
  }
  // Another area needs a jump. Within the current area an open map is simply moved, and without
  // one the main window is told to go to the map. The target coordinates are already stored by
  // then.
  if (areaId != Common::mapAreaId) {
    IncClass::jumpMapAreaById(areaId);
  } else if (auto* map = opened<IMap>()) {
    map->moveToXY(static_cast<float>(Common::moveMapX), static_cast<float>(Common::moveMapY));
  } else if (auto* sys = opened<ISysWin>()) {
    sys->goMap();
  }
  closeWin();
}

// Unlike enterMap, this goes to the destination showPlanet left on the name label, and does
// nothing when the chosen area has no planet record.
void CivilizationMapWin::goMap() {
  const Handle<ItemData> goTo = get("AnchorRight/manorBox/infoBox/starNameLab")->ensure<ItemData>();
  if (goTo->mapAreaId < 1) return;
  IncClass::gotoMoveToMap(goTo->mapAreaId, goTo->x, goTo->y);
  closeWin();
}

void CivilizationMapWin::openManorWin() {
  if (!nowChooseStellar || !nowChooseStellar->dataVo || !nowChooseStellar->dataVo->planet_info) return;
  // The planet id must be stored before the window is opened, as openWindow is given only the
  // window's name.
  Common::autoOpenManorPlanetId = nowChooseStellar->dataVo->planet_info->id;
  openWindow(WinName::ManorWin);
  setActive("AnchorRight/manorBox", false);
}

// Only asks the question; the item is looked at and used once the player has agreed.
void CivilizationMapWin::randomTransfer() {
  const auto item = IncClass::getGoodsVo(GoodsSort::Item, GoodsIdEum::RandomMoveCity);
  IncClass::confirmWin(Inter(text::AskRandomTransfer, item->name), {this, [this] { useItem(); }});
}

// The question closes only after its answer has run: the next step waits until it has gone.
void CivilizationMapWin::useItem() {
  // Each retry runs the method from its top, so the count of items held is read only after the
  // question has closed.
  if (Windows::isOpen(WinName::ConfirmWin)) return after(kRetrySeconds, [this] { useItem(); });
  const auto item = IncClass::getGoodsVo(GoodsSort::Item, GoodsIdEum::RandomMoveCity);
  // An item in the bag is used at once. Otherwise checkBuyItem takes over, and the shop row it
  // hands back goes to buyItemAndUse.
  if (item->nowNum > 0) return Net::send(send_use_goods{.goods_id = GoodsIdEum::RandomMoveCity, .num = 1});
  IncClass::checkBuyItem(*item, {this, [this](RowRef<shop_config> row) { buyItemAndUse(*row); }}, 1, "");
}

void CivilizationMapWin::buyItemAndUse(const shop_config& row) {
  const int price = IncClass::getGoodsVo(GoodsSort::Item, GoodsIdEum::RandomMoveCity)->buyPrice;
  // Money equal to the price is enough: 50 held against a price of 50 goes on to buy, 49 ends in
  // the tip and sends nothing.
  if (Common::userVo->money < price) return IncClass::tipBuyRmbWin(price);
  // The purchase has to go out before the use, because this path is taken when the bag holds none
  // of the item.
  Net::send(send_buy_shop{.id = row.Id, .num = 1});
  Net::send(send_use_goods{.goods_id = GoodsIdEum::RandomMoveCity, .num = 1});
}

}  // namespace pelundo
