// What an order costs and how long it takes; its route and its quick-march item.

#include "app/amounts.h"
#include "app/colors.h"
#include "app/constants/battle.h"
#include "app/constants/goods.h"
#include "app/constants/map.h"
#include "app/effects.h"
#include "app/goods_counts.h"
#include "app/hints.h"
#include "app/item_goods.h"
#include "app/map_location.h"
#include "app/names/dispatch.h"
#include "app/rules.h"
#include "app/state/battle.h"
#include "app/state/player.h"
#include "app/store.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "app/window.h"
#include "dispatch/war/war_win.h"
#include "protocol/119_promotion.h"
#include "protocol/proto_user_info.h"
#include "tables/item_config.h"
#include "tables/map_area_config.h"
#include "tables/shop_config.h"
#include "texts/dispatch/war.h"
#include "ui/widgets.h"

namespace pelundo {
namespace {

// Works out what the order on screen would cost and shows it. sendNeedBattleRes gathers the
// captains or the parked team, the target, the route and the quick-march item into one request,
// and getNeedBattleRes turns the reply into labels, marks and, where none was chosen, a route.
// Whatever changes one of those inputs calls sendNeedBattleRes again, so the figures follow the
// choice. Both halves share roadList, fromAreaId, toAreaId and the battle target in Common, which
// the reply may itself correct before the target is drawn.
constexpr int kQuickItemBoxes = 3;
constexpr char kMyPower[] = "AnchorBottomRight/myPowerLab";
constexpr char kNoTime[] = "--:--:--";

// Gives a colour for either case, so a label that was red loses its warning at the next refresh.
Color warningIf(bool isBeyondLimit) { return isBeyondLimit ? ColorType::RedColor : ColorType::NoColor; }

// Takes an index from 0 while the nodes count from 1: index 0 gives "slotBox/banTips1". leaderMark
// below takes the number itself.
std::string banMark(int index) { return concat("slotBox/banTips", index + 1); }

std::string leaderMark(int number) { return concat("slotBox/teamLeaderTips", number); }

void openChooseRoadWin() {
  if (map_area_config::GetObj(Common::userVo->my_area_id)->Area_Sort == AreaSort::NewGuide) {
    return IncClass::tipWin(text::NoRoutesFromStartArea);
  }
  openWindow(WinName::ChooseRoadWin);
}

}  // namespace

// The route and quick-march buttons are looked up with find, since an info box may do without
// them.
void WarWin::bindCostControls() {
  if (const auto route = infoBox->find("roadBt")) onTap(*route, openChooseRoadWin);
  if (const auto quick = infoBox->find("quickWarBt")) onTap(*quick, [this] { getQuickWarItemList(); });
  for (const char* way : {"quickWarBox/closeBt", "quickWarBox/clickBox"}) {
    onTap(way, [this] { setActive("quickWarBox", false); });
  }
}

// Adds the ships in the slots to the captains of a chosen map team. Switching to teams empties the
// slots, so in practice one of the two sums is zero. A captain without a ship counts as 0.
std::int64_t WarWin::firePower() const {
  std::int64_t power = 0;
  for (const Card& slot : slots) power += slot->fromHero ? slot->fromHero->ship().power : 0;
  if (!nowTeam) return power;
  for (const auto& captain : nowTeam->hero_list) power += captain->user_rig_info ? captain->user_rig_info->power : 0;
  return power;
}

void WarWin::refreshBattlePoint() {
  const auto limit = powerLimit();
  const std::int64_t power = firePower();
  setText(kMyPower, concat(power > 0 ? IncClass::showGrouped(power) : "-",
                           limit ? concat("/", IncClass::showGrouped(limit->power)) : ""));
  // An empty line-up shows "-" and keeps its plain colour even where a limit applies.
  get<Label>(kMyPower)->color = warningIf(power > 0 && limit && limit->refuses(power));
}

// True when the march begins and ends in the battle's own area, which needs no route between
// areas.
bool WarWin::checkIsNowArea() const { return fromAreaId == Common::battleAreaId && toAreaId == Common::battleAreaId; }

void WarWin::showStartOrRouteHint() {
  // A march can start once it has a route, or if it needs none: the target is not on the map, or
  // lies in the starting area. The start button and the route hint share one flag, so exactly one
  // of them is active.
  const bool canStart = !roadList.empty() || !isMapBattle || checkIsNowArea();
  setActive("AnchorBottomRight/startBt", canStart);
  setActive("AnchorBottomRight/roadTipsLab", !canStart);
}

void WarWin::showTarget() {
  setInfo("targetLocationLab", IncClass::placeName(toAreaId, Common::battleMapX, Common::battleMapY));
  setInfo("targetPowerLab", IncClass::showGrouped(Common::battleTargetPower));
  showInfo("targetPowerLab", Common::battleTargetPower > 0);
}

// Brings up to date what needs no reply, then asks for the cost. With neither captains nor a team
// there is nothing to ask, and the figures are blanked instead.
void WarWin::sendNeedBattleRes() {
  const auto heroIds = getGoBattleHeroArrStr();
  // Any change that comes through here makes the line-up worth saving. choosePreset also comes
  // through here, and so turns the button off again after its call.
  get<Button>("saveTeamBt")->setEnabled(true);
  showBoosterName();
  showStartOrRouteHint();
  // The route names the areas still to be entered, so the one the march starts from is taken out
  // before the list is sent.
  roadList.remove(fromAreaId);
  refreshBattlePoint();
  if (heroIds.empty() && !nowTeam) return showNoCost();

  send_team_get_battle_res request{.is_index = IncClass::checkIsIndexArea(Common::battleAreaId),
                                   .mission_id = Common::missionId,
                                   .state = isBattleType({BattleType::Trading}) ? 1 : 0};
  // Zero stands for "none" in item_id and team_id: captains from the base without a quick-march
  // item send 0 for both.
  request.team_atk = makeRef(proto_team_atk{.hero_id_list = heroIds,
                                            .item_id = readyUseItem ? readyUseItem->goodsId : 0,
                                            .map_area_id = Common::battleAreaId,
                                            .team_id = nowTeam ? nowTeam->team_id : 0,
                                            .to_map_area_id_list = roadList});
  // These two orders aim at a point on the map and send its coordinates; the others name the thing
  // they aim at by its ids.
  if (isBattleType({BattleType::Stand, BattleType::AttackLocation})) {
    request.x = Common::battleMoveX;
    request.y = Common::battleMoveY;
  } else {
    request.map_goods_id = Common::battleMapId;
    request.map_sort_id = Common::battleMapSortId;
    request.target_list = Common::battleTargetList;
  }
  Net::send(request);
}

// Blanks the labels but leaves needParticle and needGameMoney alone, so the next reply counts on
// from the amounts last received.
void WarWin::showNoCost() {
  setInfo("walkTimeLab", kNoTime);
  setInfo("particleLab", "-");
  setInfo("gameMoneyLab", "-");
  for (int number = 1; number <= kSlots; ++number) setActive(leaderMark(number), false);
  if (maxWarHeroNum >= 1) {
    showBanMarks();
  } else {
    for (int index = 0; index < kSlots; ++index) setActive(banMark(index), false);
  }
}

/// Bans the last slots, as many as there are captains beyond those who may still go out.
void WarWin::showBanMarks() {
  // With five slots, a limit of 5 and 3 captains out, room is 2 and the marks at indexes 2, 3 and
  // 4 show. With no room left every slot is marked.
  const int room = maxWarHeroNum - nowWarHeroNum;
  for (int index = 0; index < kSlots; ++index) setActive(banMark(index), index >= room);
}

// The first filled slot leads. leaderSlot counts from 1, and 0 means that no slot is filled. The
// previous leader comes in as an argument because the caller has already reset the field; the tip
// appears only when the lead has moved.
void WarWin::showLeaderAndRoom(int previousLeader) {
  leaderSlot = slots.findIndex([](const Card& slot) { return static_cast<bool>(slot->fromHero); }) + 1;
  if (leaderSlot > 0) setActive(leaderMark(leaderSlot), true);
  if (leaderSlot > 0 && leaderSlot != previousLeader) IncClass::tipTextWin(Inter(text::LeaderSlot, leaderSlot));

  // A filled slot keeps its mark under the card; the empty ones open up while captains may still go.
  int room = maxWarHeroNum - nowWarHeroNum;
  // What remains is the number of captains who may still be added. With a limit of 4, 1 out and 2
  // slots filled, room is 1: every mark goes on, then the first empty slot is opened.
  for (const Card& slot : slots) room -= slot->fromHero ? 1 : 0;
  // With no room left, or room for as many as there are slots, the marks stay as they were.
  if (room < 1 || room >= kSlots) return;
  for (int index = 0; index < kSlots; ++index) setActive(banMark(index), true);
  for (int index = 0; index < kSlots && room > 0; ++index) {
    if (slots[index]->fromHero) continue;
    setActive(banMark(index), false);
    --room;
  }
}

void WarWin::getNeedBattleRes(const recv_team_get_battle_res& reply) {
  showInfo("roadBt", !checkIsNowArea());
  // Cleared before the result is checked, so a refused reply leaves no leader on show, and the
  // next good one names the leader again.
  const int previousLeader = std::exchange(leaderSlot, 0);
  for (int number = 1; number <= kSlots; ++number) setActive(leaderMark(number), false);
  if (!IncClass::getBackResult(reply.result)) return;
  showLeaderAndRoom(previousLeader);

  if (reply.need_particle >= 1) {
    const auto route = infoBox->find("roadBt");
    // The exchange comes last in the condition, so the one-time hint is not used up while the
    // route button is missing or hidden.
    if (route && route->active() && std::exchange(isTipChooseRoad, false)) IncClass::buttonTip(*route);
    // The suggested route fills only an empty list and so leaves the player's own route alone. Its
    // last area becomes the target area.
    if (roadList.empty() && !reply.to_map_area_id_list.empty()) {
      roadList = reply.to_map_area_id_list;
      toAreaId = roadList.back();
    }
    showStartOrRouteHint();
  }
  // Coordinates of zero mean that the reply names no place, and the known one stays. This has to
  // precede showTarget, which reads the converted values.
  if (reply.x > 0 && reply.y > 0) {
    Common::battleMapX = IncClass::showMapLocationX(reply.x);
    Common::battleMapY = IncClass::showMapLocationY(reply.y);
  }
  showTarget();
  setInfo("walkTimeLab", reply.time > 0 ? IncClass::secondToTime(reply.time) : kNoTime);
  // Replaces the time just written with question marks when the target is an army team. The
  // backslashes are escapes and do not show.
  if (isTargetSort({MapItemSort::ArmyTeam})) setInfo("walkTimeLab", "?\?:?\?:?\?");
  showCost("particleLab", needParticle, reply.need_particle, Common::userVo->particle);
  showCost("gameMoneyLab", needGameMoney, reply.need_game_money, Common::userVo->game_money);

  const int out = nowWarHeroNum + getGoBattleHeroArrStr().size();
  setInfo("warNumLab", concat(out, "/", maxWarHeroNum));
  // Turns red when the limit is reached, not just when it is passed: 2 out and 3 chosen of 5 read
  // "5/5" in red.
  infoBox->get<Label>("warNumLab")->color = warningIf(out >= maxWarHeroNum);
  setActive(kMyPower, !isDepositTarget());
  setInfo("capacityLab", Inter(text::CarryCapacity, IncClass::showGrouped(reply.max_pick_num)));
  setInfo("collectionLab",
          Inter(text::CollectionSpeed, IncClass::showPerSecond(IncClass::showDecimal(reply.pick_speed_num, 1))));
}

// `shown` refers to the field that remembers the last cost, and is updated even if the label is
// missing. The label counts from the old amount to the new: after 300, a cost of 500 starts at 300
// and adds 200. The colour follows the new cost at once, and a negative cost counts as 0.
void WarWin::showCost(std::string_view name, int& shown, int cost, std::int64_t owned) {
  const int previous = std::exchange(shown, std::max(cost, 0));
  const auto label = infoBox->find<Label>(name);
  if (!label) return;
  label->setText(IncClass::showGrouped(previous));
  label->color = warningIf(owned < shown);
  IncClass::changeNumMovie(*label, previous, shown - previous);
}

void WarWin::getQuickWarItemList() {
  setActive("quickWarBox", true);
  int count = 0;
  for (const auto row : item_config::GetList()) {
    if (row->Item_Sort_Id != ItemSort::AddMoveSpeed) continue;
    const Ref<Goods> item = IncClass::getGoodsVo(GoodsSort::Item, row->Id);
    // The box number stops at kQuickItemBoxes, so a fourth item is drawn in the third box instead
    // of asking for a node that the window lacks.
    const std::string box = concat("quickWarBox/goodsBox", std::min(++count, kQuickItemBoxes), "/");
    const bool isChosen = readyUseItem && readyUseItem->goodsId == item->goodsId;
    item->num = item->nowNum;
    get(box + "itemGoods")->ensure<ItemGoods>()->initData(item);
    setText(box + "nameLab", item->name);
    setText(box + "reduceTimeLab", item->info);
    setActive(box + "useBt", !isChosen);
    setActive(box + "cancelBt", isChosen);
    onTap(box + "useBt", [this, item] { useQuickItem(item); });
    onTap(box + "cancelBt", [this] { setQuickItem(nullptr); });
  }
}

// An item the player owns is taken at once; otherwise one piece is offered for sale, and
// buyItemAndUse runs when the offer is accepted.
void WarWin::useQuickItem(const Ref<Goods>& item) {
  if (item->nowNum != 0) return setQuickItem(item);
  // Declining the offer leaves the choice as it was.
  IncClass::checkBuyItem(*item, {this, [this](RowRef<shop_config> row) { buyItemAndUse(row); }}, 1, "");
}

void WarWin::buyItemAndUse(RowRef<shop_config> row) {
  const Ref<Goods> item = IncClass::getGoodsVo(row->GoodsSortId, row->GoodsId);
  // Too little money drops the item chosen before as well, and nothing is bought.
  if (Common::userVo->money < item->buyPrice) {
    readyUseItem = nullptr;
    showBoosterName();
    return IncClass::tipBuyRmbWin(item->buyPrice);
  }
  // The purchase is sent ahead of the cost request that setQuickItem makes, since that request
  // already names the item.
  Net::send(send_buy_shop{.id = row->Id, .num = 1});
  setQuickItem(item);
}

void WarWin::showBoosterName() {
  const std::string name = readyUseItem ? readyUseItem->name : "";
  setInfo("quickWarBt/itemNameLab", name);
  showInfo("quickWarBt/itemNameLab", !name.empty());
}

// Null clears the choice. Either way the cost is asked for again, because the item is part of the
// request.
void WarWin::setQuickItem(const Ref<Goods>& item) {
  readyUseItem = item;
  setActive("quickWarBox", false);
  sendNeedBattleRes();
}

}  // namespace pelundo
