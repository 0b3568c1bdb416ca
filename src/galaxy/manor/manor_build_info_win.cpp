/*
 * Shows one building that stands on the map and sends the orders given to it. The record comes
 * from shared state in Common when the window is created; started() draws what that record already
 * tells and sends a probe. The probe's reply fills the id, times and funds that upgrade() and
 * speedUp() work with, so those two depend on it. A successful upgrade or speed-up sends the probe
 * again, and the panel is redrawn from the new reply instead of being worked out here.
 */
#include "galaxy/manor/manor_build_info_win.h"

#include "app/amounts.h"
#include "app/colors.h"
#include "app/constants/battle.h"
#include "app/constants/goods.h"
#include "app/constants/map.h"
#include "app/dialogs.h"
#include "app/map_location.h"
#include "app/map_names.h"
#include "app/names/war.h"
#include "app/rows.h"
#include "app/rules.h"
#include "app/state/battle.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "app/tips.h"
#include "app/windows.h"
#include "galaxy/manor/building_attributes.h"
#include "galaxy/manor/manor_building_speed_up_win.h"
#include "map/item/map_item.h"
#include "map/map_objects.h"
#include "protocol/128_map_info.h"
#include "protocol/192_manor_buildings.h"
#include "protocol/present.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_index_fort_team_info.h"
#include "protocol/proto_map_info.h"
#include "protocol/proto_planet_build_info.h"
#include "protocol/proto_rig_base_info.h"
#include "protocol/proto_rig_info.h"
#include "protocol/proto_user_info.h"
#include "support/strings.h"
#include "texts/app/units.h"
#include "texts/galaxy/manor_buildings.h"
#include "texts/map/ring.h"
#include "ui/button.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

constexpr char kAtk[] = "rightBox/btList/atkBt";
constexpr char kDestroy[] = "rightBox/btList/destroyBt";
constexpr char kSpeedUp[] = "rightBox/btList/speedUpBt";
constexpr char kUpgrade[] = "upgradeBox/upgradeBt";
constexpr char kCost[] = "upgradeBox/needMonorMoneyNumLab";
constexpr char kAttributes[] = "leftBox/attrListBox/attrListGridBox/attrList";
constexpr char kNextAttributes[] = "upgradeBox/nextAttrListBox/nextAttrListGridBox/nextAttrList";

// Ties a label to the goods sort whose amounts showStock() adds up for it.
struct StockLabel {
  int goodsSortId;
  const char* path;
};
constexpr StockLabel kStock[] = {{GoodsSort::GameMoney, "rightBox/goodsBox/goodsList/gameMoneyNumLab"},
                                 {GoodsSort::Metal, "rightBox/goodsBox/goodsList/metalNumLab"},
                                 {GoodsSort::Particle, "rightBox/goodsBox/goodsList/particleNumLab"}};

}  // namespace

void ManorBuildInfoWin::created() {
  // A picked map item takes precedence and its record replaces nowMapVo; with no item picked,
  // nowMapVo is used as it stands.
  if (Common::nowMapItem) Common::nowMapVo = Common::nowMapItem->dataVo;
  dataVo = Common::nowMapVo;
  // The table lookup below reads dataVo, so a missing record has to end the method here, before
  // any button is bound. started() makes the same test for itself.
  if (!dataVo) {
    closesAtOnce = true;
    return closeWin();
  }
  mapResConfigVo = map_res_config::GetObj(dataVo->res_id);
  onTap(kAtk, [this] { attack(); });
  onTap(kDestroy, [this] { demolish(); });
  onTap(kSpeedUp, [this] { speedUp(); });
  onTap(kUpgrade, [this] { upgrade(); });
}

// Compares areas, not guilds: a building is the player's own when it stands in the area named in
// the player's record. Tear-down, speed-up, upgrade and the price label depend on this, while the
// attack button compares guilds.
bool ManorBuildInfoWin::isOwnArea() const { return dataVo->map_area_id == Common::userVo->map_area_id; }

void ManorBuildInfoWin::started() {
  if (!dataVo) return;
  const bool isOwn = isOwnArea();
  setActive(kAtk, guildOf(*dataVo) != Common::userVo->short_guild_info->guild_id);
  setActive(kDestroy, isOwn);
  setActive(kSpeedUp, isOwn && dataVo->state == ArmyState::Building);
  // Speed-up needs the Building state and upgrade excludes it, so the two buttons are not offered
  // together. A building in battle gets neither.
  setActive(kUpgrade, isOwn && dataVo->state != ArmyState::Building && dataVo->state != ArmyState::Battle);

  _mapAreaId = dataVo->map_area_id;
  // The hull is shown once a probe has found it.
  setActive("leftBox/hpBarImg", false);
  setText("rightBox/infoListBox/infoListGridBox/infoLab", mapResConfigVo->Res_Introduce());
  const Handle<Sprite> picture = get<Sprite>("leftBox/buildImg");
  picture->setSprite(mapResConfigVo->Pic);
  picture->useNativeSize();
  // The level of the map record serves until the probe's reply brings build_lv.
  showTitle(dataVo->lv);
  sendProbe();
}

void ManorBuildInfoWin::showTitle(int level) {
  setText("leftBox/nameLab", Inter(text::LevelAndName, level, mapResConfigVo->Name()));
}

void ManorBuildInfoWin::sendProbe() {
  Net::send(send_map_ui_probe_map_info{
      .is_index = IncClass::checkIsIndexArea(dataVo->map_area_id), .id = dataVo->id, .map_sort_id = dataVo->sort_id});
}

void ManorBuildInfoWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_map_ui_probe_map_info& reply) { showProbe(reply); },
      [this](const recv_up_planet_build& reply) {
        // A refused upgrade changes nothing on the panel. After an accepted one the title is drawn
        // from the map record first, and the probe then brings the level that showProbe() writes
        // over it.
        if (!IncClass::getBackResult(reply.result)) return;
        showTitle(dataVo->lv);
        sendProbe();
      },
      [this](const recv_fast_planet_make_build& reply) {
        if (IncClass::getBackResult(reply.result)) sendProbe();
      });
}

// The fields are stored before anything is drawn, because feedSpeedUp() passes the new id and
// times on and the price label compares the new funds.
void ManorBuildInfoWin::showProbe(const recv_map_ui_probe_map_info& reply) {
  _mapGoodsId = reply.id;
  _lastTime = reply.last_time;
  _needTime = reply.need_time;
  _nowManorMoney = reply.league_money;
  showTitle(reply.build_lv);
  if (reply.next_build_info) _upNeedManorMoney = reply.next_build_info->make_money;
  feedSpeedUp();

  // Without the present level's values there are no hit points or attributes to show, but the next level and what
  // the building holds still are.
  if (!reply.user_list.empty()) {
    const Ref<proto_planet_build_info>& now = reply.now_build_info;
    if (now) {
      // The hull is a ship of the first team; an absent team, or ships that its list holds absent, hold no hull.
      const auto& team = reply.user_list.front();
      const auto ships = team ? present(team->hero_list) : List<Ref<proto_rig_info>>{};
      const auto ship = ships.find([&](const auto& each) { return each->rig_id == now->rig_id; });
      if (!ship) return;
      const int maxHp = now->base_info ? now->base_info->max_hp : 0;
      setActive("leftBox/hpBarImg", true);
      setFill("leftBox/hpBarImg", ratio(ship->now_hp, maxHp));
      setText("leftBox/hpBarImg/hpNumLab",
              Inter(text::BuildingHitPoints, IncClass::showGroupedOf(ship->now_hp, maxHp)));
    }
    // The rows of the previous probe go before new ones are drawn, so a level that came without
    // values leaves its list empty.
    const int sortId = mapResConfigVo->Map_Sort_Id;
    get(kAttributes)->destroyChildren();
    get(kNextAttributes)->destroyChildren();
    if (now) drawBuildAttributes(get(kAttributes), *now, sortId);
    // The presence of a next level decides four things together: whether the button can be
    // pressed, whether the price shows, whether the maximum notice shows and whether a second
    // attribute list is drawn. The price also needs the player's own area.
    const bool hasNext = bool(reply.next_build_info);
    get<Button>(kUpgrade)->setEnabled(hasNext);
    setActive(kCost, hasNext && isOwnArea());
    const Handle<Label> cost = get<Label>(kCost);
    cost->setText(IncClass::showGroupedOf(_nowManorMoney, _upNeedManorMoney));
    // Funds equal to the price are enough: 500 against 500 keeps the normal colour, 499 turns red.
    // upgrade() draws the line at the same place.
    cost->setColor(_nowManorMoney < _upNeedManorMoney ? ColorType::RedColor : ColorType::NoColor);
    setActive("upgradeBox/maxTips", !hasNext);
    if (hasNext) drawBuildAttributes(get(kNextAttributes), *reply.next_build_info, sortId);
  }
  showStock(reply);
}

void ManorBuildInfoWin::showStock(const recv_map_ui_probe_map_info& reply) {
  // Several entries of one sort are added together, so Metal entries of 300 and 200 show as 500. A
  // sort that the reply does not mention shows 0, which also clears an older figure.
  for (const StockLabel& label : kStock) {
    std::int64_t sum = 0;
    for (const auto& goods : present(reply.goods_list)) {
      if (goods->goods_sort_id == label.goodsSortId) sum += goods->num;
    }
    setText(label.path, IncClass::showGrouped(sum));
  }
}

// Only passes the new times to a speed-up window that is already open; speedUp() is the one that
// opens it. Its countdown thereby restarts from the server's figures after each item used.
void ManorBuildInfoWin::feedSpeedUp() {
  if (auto* window = opened<ManorBuildingSpeedUpWin>()) {
    window->initData(_mapAreaId, _mapGoodsId, _lastTime, _needTime, mapResConfigVo->Name());
  }
}

// The target is written into Common field by field before the war window opens and this one
// closes.
void ManorBuildInfoWin::attack() {
  const proto_map_info& object = *dataVo;
  Common::battleTypeClient = BattleType::Sigle;
  Common::battleId = object.battle_info->battle_id;
  Common::battleMapId = object.id;
  Common::battleMapSortId = object.sort_id;
  // Stored as the coordinates shown to the player, not as the raw ones of the map record.
  Common::battleMapX = IncClass::showMapLocationX(object.x);
  Common::battleMapY = IncClass::showMapLocationY(object.y);
  Common::battleTUserId = object.user_id;
  Common::battleTUserName = IncClass::getUserName(dataVo);
  Common::battleTLeagueId = guildOf(object);
  Common::battleTWorldCamp = campOf(object);
  Common::battleAreaId = object.map_area_id;
  Common::battleTargetPower = object.power;
  openWindow(WinName::WarWin);
  closeWin();
}

void ManorBuildInfoWin::demolish() {
  // Built before the question is asked and captured by value, so the answer applies to the
  // building that was shown at that moment. It takes the id from the map record and therefore does
  // not wait for a probe.
  const send_recover_planet_build request{.map_area_id = dataVo->map_area_id, .map_goods_id = dataVo->id};
  IncClass::confirmWin(Inter(text::TearDownBuilding), {this, [this, request] {
                                                         Net::send(request);
                                                         closeWin();
                                                       }});
}

void ManorBuildInfoWin::upgrade() {
  // Short funds end in a tip and no request. The figures compared are those of the latest probe.
  if (_nowManorMoney < _upNeedManorMoney) return IncClass::tipTextWin(text::BuildFundsShort);
  Net::send(send_up_planet_build{
      .is_index = IncClass::checkIsIndexArea(_mapAreaId), .map_area_id = _mapAreaId, .id = _mapGoodsId});
}

void ManorBuildInfoWin::speedUp() {
  // The window starts with the values of the last probe, the same five that feedSpeedUp() hands it
  // later.
  if (auto* window = openWindow<ManorBuildingSpeedUpWin>()) {
    window->initData(_mapAreaId, _mapGoodsId, _lastTime, _needTime, mapResConfigVo->Name());
  }
}

}  // namespace pelundo
