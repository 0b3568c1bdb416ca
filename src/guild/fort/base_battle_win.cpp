/*
 * Draws the cross-server fortress battle from server frames and turns clicks into requests, on top
 * of the position, schedule and front-line logic of FortMap. A whole list rebuilds the schedule,
 * rows, lines and ranks, while a push changes one position or the ranks; both end in
 * setPositionIsEnable, which recomputes what may be attacked. Fire power runs on its own loop,
 * where each reply arms the timer for the next ask until closing() cancels it. Clicks arrive
 * through FortMap::showInfo, which sets nowBaseItem before it calls back here, and the member box,
 * the info box buttons and the dispatch all read that field. Common::isIndex is set in created()
 * and cleared in destroyed(), so it holds for every request in between.
 */
#include "guild/fort/base_battle_win.h"

#include <fmt/format.h>

#include <numbers>

#include "app/amounts.h"
#include "app/common.h"
#include "app/constants/battle.h"
#include "app/contracts/guild.h"
#include "app/dialogs.h"
#include "app/hints.h"
#include "app/item_goods.h"
#include "app/main.h"
#include "app/names/fleet.h"
#include "app/names/social.h"
#include "app/names/war.h"
#include "app/openers.h"
#include "app/red_points.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "dispatch/item_enemy_list.h"
#include "dispatch/war/war_win.h"
#include "engine/input_router.h"
#include "engine/stage.h"
#include "engine/tween.h"
#include "guild/fort/fort_ranks.h"
#include "map/map.h"
#include "map/ring/map_item_act_box.h"
#include "protocol/present.h"
#include "protocol/proto_guild_rank_info.h"
#include "texts/guild/fort.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

constexpr std::string_view kPowerTimer = "powerTimer";
constexpr std::string_view kInfoBox = "AnchorCenter/infoBox";
constexpr std::string_view kRankBox = "AnchorCenter/honorListBox";
constexpr std::string_view kRankGrid = "AnchorCenter/honorListBox/honorClip/honorBox/leagueHonorList";
constexpr std::string_view kUserRankLab = "AnchorBottomRight/userRankBt/numLab";
constexpr std::string_view kGuildRankLab = "AnchorBottomRight/leagueRankBt/numLab";
constexpr float kCentreSeconds = 0.6F;
constexpr float kParallax = 0.25F;

// The ranks mix guilds of several servers, so the guild id must agree together with the server; a
// server_id of 0 counts as the player's own. The result is empty when the guild has no entry.
Ref<proto_guild_rank_info> ownGuildEntry(const List<Ref<proto_guild_rank_info>>& ranks) {
  return ranks.find([](const auto& each) {
    return (each->server_id == 0 || each->server_id == Common::serverId) &&
           each->short_guild_info->guild_id == ownGuildId();
  });
}

}  // namespace

// The two anchors are read by showSchedule, countDown and showTeams of the base class, so they
// must be set before the first list is handled.
void BaseBattleWin::created() {
  scheduleAnchor = "AnchorTop";
  moneyAnchor = "AnchorTopRight";
  // Every request of the window goes to the index server, the first ones too.
  Common::isIndex = true;
  if (Map::Instance && Map::Instance->mapItemActBox) Map::Instance->mapItemActBox->hideActBox();
  dragBox = get("AnchorCenter/clickBox");
  bigBg = get("AnchorCenter/bigBg");
  movePanel = get("AnchorCenter/positionBox/movePanel");
  lineBox = movePanel->get("lineBox");
  positionBox = movePanel->get("positionBox");
  // The drag layer moves the map without bounds; the wheel is left to the zoom.
  const Handle<ScrollView> view = get("AnchorCenter/positionBox")->attach<ScrollView>();
  view->axes = ScrollView::Axes::Both;
  view->bounded = false;
  dragBox->attach<DragScroll>(view);

  onClick("AnchorTopRight/closeBt", [this] { clickCloseWin(); });
  onTap("AnchorBottomLeft/chatBt", [] { openWindow(WinName::ChatWin); });
  onTap("AnchorBottomLeft/repairTipBt", [] { openWindow(WinName::RepairWin); });
  onTap("AnchorBottomRight/userRankBt", [this] { showRanks(true); });
  onTap("AnchorBottomRight/leagueRankBt", [this] { showRanks(false); });
  onTap("AnchorBottomRight/buyPowerBt", [this] { buyFirePower(); });
  onTap("AnchorCenter/infoBox/seeTeamBt", [this] {
    if (nowBaseItem) sendMembers(*nowBaseItem);
    setActive(kInfoBox, false);
  });
  onTap("AnchorCenter/infoBox/warBt", [this] { openWarWin(); });
  onTap("AnchorCenter/infoBox/closeBt", [this] { IncClass::closeMiniWin(*get("AnchorCenter/infoBox/closeBt")); });
  onTap("AnchorCenter/honorListBox/clickBox", [this] { setActive(kRankBox, false); });
  onTap("AnchorCenter/honorListBox/closeBt", [this] { setActive(kRankBox, false); });
}

// A row's id is the base plus the number in its node's name: at civilizationLv 3 the node
// "position12" becomes 3012. Records find their rows by this id, and a record whose id matches no
// row is passed over.
void BaseBattleWin::started() {
  SoundAction::PlayMusic("battle");
  setUpPositions<ItemBaseBattlePositionList>(*positionBox, Common::civilizationLv * 1000);
  for (const std::string_view box : {kRankBox, kInfoBox}) setActive(box, false);
  // Both schedule labels and the money stay hidden until the first list tells whether the battle
  // is ahead, running or over.
  setActive("AnchorTop/startTime", false);
  setActive("AnchorTop/endTime", false);
  setActive("AnchorTopRight/leagueMoney", false);
  // The last chat line is copied from the main HUD, so that the window does not wait for the next
  // message to show one.
  if (const auto hud = Main::Instance->node().find<Label>("SysWin/AnchorBottomLeft/chatBt/chatTxt")) {
    showChatLine(hud->text());
  }
  IncClass::refreshRedPoint();
}

// The first power reply also starts the polling in fireCool, so this one request is enough to keep
// the number fresh.
void BaseBattleWin::refreshData() {
  BaseUI::refreshData();
  Net::send(send_get_battle_fort_list{.is_index = Common::isIndex});
  Net::send(send_get_battle_fort_power{.is_index = Common::isIndex});
}

void BaseBattleWin::requestList() { Net::send(send_get_battle_fort_list{.is_index = Common::isIndex}); }

// The team push carries only the count in use, so the maximum is the one kept from the last list.
void BaseBattleWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_get_battle_fort_list& reply) { getBaseInfo(reply); },
      [this](const recv_battle_fort_lib_get_user_list& reply) { getMemberList(reply); },
      [this](const recv_battle_fort_lib_ref_battle_fort_info& push) { refreshBaseInfo(push); },
      [this](const recv_ref_team_num& push) { showTeams(maxShipNum, push.now_num); },
      [this](const recv_get_battle_fort_power& reply) { fireCool(reply); });
}

// The order matters here: showSchedule sets isOpen, which updateRows hands to each row, and
// loadLine ends by applying the front rule to the rows just filled. gotoTip comes last because it
// looks for a row that already has its record.
void BaseBattleWin::getBaseInfo(const recv_get_battle_fort_list& reply) {
  // What the lists hold absent is left out.
  infoVo = reply;
  infoVo.battle_fort_list = present(reply.battle_fort_list);
  infoVo.guild_rank_list = present(reply.guild_rank_list);
  infoVo.user_rank_list = present(reply.user_rank_list);
  const auto own = infoVo.user_rank_list.find([](const auto& each) { return each->user_id == Common::userId; });
  // Without an own entry the earlier amount stays, so a list that leaves the player out does not
  // reset it to zero.
  if (own) nowMyGameMoney = own->game_money;
  maxShipNum = reply.max_num;
  showTeams(reply.max_num, reply.now_num);
  minRank = reply.min_rank;
  maxRank = reply.max_rank;
  // Both labels show one less than the rank sent: a min_rank of 5 reads as 4.
  setText("AnchorTop/limitStar/minRankLab", reply.min_rank - 1);
  setText("AnchorTop/limitStar/maxRankLab", reply.max_rank - 1);
  // Times are padded to two digits, so a battle from 9:05 to 10:30 reads "09:05-10:30".
  const auto clock = [](int time) {
    const DateTime at = IncClass::LiunxTimeToDateTime(time);
    return fmt::format("{:02}:{:02}", at.hour, at.minute);
  };
  showSchedule(reply.begin_time, reply.end_time,
               Inter(text::FortBattleSchedule, concat(clock(reply.begin_time), "-", clock(reply.end_time))));
  // A whole list shows both places again, "-" for a missing one, though a push may have hidden them.
  const auto ownGuild = ownGuildEntry(infoVo.guild_rank_list);
  setText(kGuildRankLab, ownGuild ? rankText(ownGuild->rank) : "-");
  setText(kUserRankLab, ownRankText(infoVo.user_rank_list));
  setActive(kGuildRankLab, true);
  setActive(kUserRankLab, true);
  updateRows(infoVo.battle_fort_list);
  loadLine();
  gotoTip();
}

// Adds a line for each pair of joined positions. It runs again with every whole list, so it must
// add only what is not there yet.
void BaseBattleWin::loadLine() {
  const float longest = std::trunc(glm::length(Vec2(Common::MapWidth, Common::MapHeight)));
  for (const auto& row : itemList) {
    for (const int front : row->needIdArr) {
      const auto other = rowOf(front);
      if (!other) continue;
      // Two positions may name each other as fronts, so the line is looked for under both orders
      // of its name. This also stops a later list from drawing it a second time.
      if (lineBox->find(concat(row->id, "_", front)) || lineBox->find(concat(front, "_", row->id))) continue;
      const Vec2 from = row->node().position();
      const Vec2 way = other->node().position() - from;
      const Handle<Node> line = addTemplate("ItemLeagueBaseLine", *lineBox);
      line->setName(concat(row->id, "_", front));
      line->setPosition(from);
      // The line is stretched to the distance between the two positions and turned towards the
      // second: a way of (300, 400) gives a length of 500 and about 53 degrees. The length never
      // exceeds the map's diagonal.
      line->setSize({std::min(std::trunc(glm::length(way)), longest), line->size().y});
      line->setRotation(std::atan2(way.y, way.x) * 180.0F / std::numbers::pi_v<float>);
      lineList.push_back(line->get<Sprite>());
    }
  }
  setPositionIsEnable();
}

// Handles a change during the event. Every part of the push is optional, and a part that is absent
// or empty leaves what is shown as it was.
void BaseBattleWin::refreshBaseInfo(const recv_battle_fort_lib_ref_battle_fort_info& push) {
  const auto guildRanks = present(push.guild_rank_list);
  const auto userRanks = present(push.user_rank_list);
  const auto own = userRanks.find([](const auto& each) { return each->user_id == Common::userId; });
  if (own) nowMyGameMoney = own->game_money;
  // A push with both times set announces a new schedule, so the whole list is asked for and the
  // rest of this push is dropped; the reply brings the positions and ranks anew.
  if (push.begin_time >= 1 && push.end_time >= 1) return requestList();
  if (push.battle_fort_info) {
    if (const auto row = rowOf(push.battle_fort_info->id)) {
      row->initData(push.battle_fort_info, isOpen);
      if (push.atk_guild_id > 0) showAttackTip(*row, push.atk_guild_id == ownGuildId());
    }
  }
  if (!guildRanks.empty()) {
    infoVo.guild_rank_list = guildRanks;
    const auto ownGuild = ownGuildEntry(guildRanks);
    // A new rank list without the own guild hides the place, where a whole list would show "-".
    setActive(kGuildRankLab, static_cast<bool>(ownGuild));
    if (ownGuild) setText(kGuildRankLab, rankText(ownGuild->rank));
  }
  if (!userRanks.empty()) {
    infoVo.user_rank_list = userRanks;
    const auto ownUser = ownEntry(userRanks);
    setActive(kUserRankLab, static_cast<bool>(ownUser));
    if (ownUser) setText(kUserRankLab, rankText(ownUser->rank));
  }
  // The holder of the position may have changed, which can open or close its neighbours and change
  // the lit lines.
  setPositionIsEnable();
}

// With a maximum of 1000 and 300 used, 700 is left to send. An open dispatch window is told at
// once, so that its number agrees with this one.
void BaseBattleWin::fireCool(const recv_get_battle_fort_power& reply) {
  powerVo = reply;
  usedPower = reply.use_power;
  allowPower = reply.max_power - reply.use_power;
  setText("AnchorBottomRight/powerNum",
          Inter(text::FortFirePowerLeft, IncClass::showGroupedOf(allowPower, reply.max_power)));
  if (auto* war = opened<WarWin>()) war->refreshBattlePoint();
  // Each reply arms one further ask after kPowerPollSeconds. The test keeps a reply that arrives
  // while an ask is pending from starting a second loop beside the first.
  if (!isTimerPending(kPowerTimer)) {
    after(kPowerTimer, kPowerPollSeconds, [] { Net::send(send_get_battle_fort_power{.is_index = Common::isIndex}); });
  }
}

void BaseBattleWin::buyFirePower() {
  if (powerVo.now_num == powerVo.max_num) return IncClass::tipTextWin(Inter(text::FortNoPurchasesLeft));
  IncClass::confirmWin(Inter(text::FortBuyPowerAsk, powerVo.need_money, IncClass::showGrouped(powerVo.buy_power)),
                       {this, [] { Net::send(send_buy_battle_fort_power{.is_index = Common::isIndex}); }});
}

void BaseBattleWin::sendMembers(const FortPosition& row) {
  Net::send(send_battle_fort_lib_get_user_list{.is_index = true, .battle_fort_id = row.id});
}

// The box is opened first, because the holder's data can be given only to a window that
// opened<IMemberBoxWin> finds. The ships are summed over the rig list: entries of 3 and 2 give 5.
void BaseBattleWin::getMemberList(const recv_battle_fort_lib_get_user_list& reply) {
  IncClass::showMemberBoxWin(reply.guild_list);
  if (!nowBaseItem || !nowBaseItem->dataVo) return;
  const proto_battle_fort_info& fort = *nowBaseItem->dataVo;
  int ships = 0;
  for (const auto& each : fort.rig_list) ships += each->num;
  if (auto* box = opened<IMemberBoxWin>()) {
    box->initNpcData(fort.short_guild_info->guild_icon_id, holderName(*fort.short_guild_info), ships, fort.power);
  }
}

// Needs a position with a record, since dataVo is read without a test; showInfo turns away rows
// without one.
void BaseBattleWin::showEnemyBox(FortPosition& row) {
  if (row.battleId >= 1) return IncClass::tipTextWin(Inter(text::FortNotAttackable));
  setActive(kInfoBox, true);
  setActive("AnchorCenter/infoBox/enemyBox", true);
  const Handle<Node> box = get(kInfoBox);
  box->get<Label>("leagueMoneyNum")->setText(IncClass::showGrouped(row.gameMoney));
  box->get<Label>("firePowerLab")->setText(IncClass::showGrouped(row.dataVo->power));
  box->get<Label>("leagueName")->setText(holderName(*row.dataVo->short_guild_info));
  // A position that the player's guild holds is not one to attack.
  setActive("AnchorCenter/infoBox/warBt", !isMine(row));
  const Handle<Node> ships = box->get("enemyBox/enemyListBox/enemyGridBox/enemyList");
  // The box is reused for every position, so the rows of the one shown before are removed first,
  // here and for the goods below.
  ships->destroyChildren();
  for (const auto& each : row.rigList) addRow<ItemEnemyList>(*ships, each, true);
  ships->get<Grid>()->reposition();
  const Handle<Node> goodsGrid = box->get("enemyBox/goodsList");
  goodsGrid->destroyChildren();
  // Two stable sorts: by rank, highest first, then by sort id, so that equal sort ids keep the higher rank first.
  row.goodsList.sortByDescending([](const auto& goods) { return goods->rank; });
  row.goodsList.sortBy([](const auto& goods) { return goods->sort_id; });
  for (const auto& goods : row.goodsList) addRow<ItemGoods>(*goodsGrid, goods)->hideNum();
  goodsGrid->get<Grid>()->reposition();
}

// Reached from the box's button and straight from a click on a position, so it hides the box in
// either case. The target and the battle type are stored before the window opens.
void BaseBattleWin::openWarWin() {
  setActive(kInfoBox, false);
  if (!isOpen) return IncClass::tipTextWin(Inter(text::FortNotAttackable));
  if (!nowBaseItem) return;
  Common::battleBaseId = nowBaseItem->id;
  Common::battleTypeClient = BattleType::BaseBattle;
  openWindow(WinName::WarWin);
}

int BaseBattleWin::battleType() const { return BattleType::BaseBattle; }

// A position that has no record yet is not the guild's, even if the ids agree, and so opens none
// of its neighbours.
bool BaseBattleWin::isMine(const FortPosition& row) const { return row.holderId() == ownGuildId() && row.dataVo; }

// Called at the end of setPositionIsEnable, so the label follows every list and push.
void BaseBattleWin::showGuildMoney() { setText("AnchorTopRight/leagueMoney", IncClass::showGrouped(nowMyGameMoney)); }

// The rows are built from infoVo at each opening, so they show the ranks of the latest list or
// push.
void BaseBattleWin::showRanks(bool isUsers) {
  setActive(kRankBox, true);
  const Handle<Node> box = get(kRankBox);
  for (const std::string_view part : {"userLabel", "userTitle"}) box->get(part)->setActive(isUsers);
  for (const std::string_view part : {"leagueLabel", "leagueTitle"}) box->get(part)->setActive(!isUsers);
  const Handle<Node> grid = get(kRankGrid);
  grid->destroyChildren();
  for (const auto& entry : isUsers ? infoVo.user_rank_list : infoVo.guild_rank_list) {
    const auto row = addRowFrom<ItemBaseBattleRankList>("ItemBaseBattleWinHonorList", *grid);
    isUsers ? row->initUserRank(entry) : row->initLeagueRank(entry);
  }
  box->get<ScrollView>("honorClip/honorBox")->scrollToStart();
  grid->get<Grid>()->reposition();
}

void BaseBattleWin::gotoTip() {
  if (Common::autoOpenBaseBattlePosition < 1) return;
  const int wanted = Common::autoOpenBaseBattlePosition;
  // Cleared before the search, so a wanted position is used up even when no row matches and does
  // not move the map again with the next list.
  Common::autoOpenBaseBattlePosition = 0;
  const auto row = itemList.find([&](const auto& each) { return each->dataVo && each->dataVo->id == wanted; });
  if (!row) return;
  const Vec2 centre = get("AnchorCenter/positionBox")->position();
  // The panel moves against both the row's place and the container's drag. At scale 1, a row at x
  // 200 in a container at x 50 sends the panel to -250, and 50 - 250 + 200 brings the row to 0.
  tween::move(*movePanel, (-row->node().position() - centre) * scaleNum, kCentreSeconds);
  IncClass::buttonTip(row->node());
}

void BaseBattleWin::onUpdate() {
  if (isClosing()) return;
  // The background follows at a quarter of the drag for depth: 100 units of map move it by 25.
  bigBg->setPosition(get("AnchorCenter/positionBox")->position() * kParallax);
  scaleNum = FortZoom::wheeled(scaleNum, stage().input().wheel());
  const InputRouter& input = stage().input();
  const bool isPinching = input.pointer().down && input.secondTouch().down;
  // With two fingers down the drag layer takes no hits, otherwise the pinch would also drag the
  // map.
  dragBox->setHittable(!isPinching);
  if (isPinching) {
    // The scale changes only in frames where both fingers moved.
    if (input.pointer().delta != Vec2{0} && input.secondTouch().delta != Vec2{0}) {
      scaleNum = zoom.pinched(scaleNum, input.pointer().position, input.secondTouch().position);
    }
  } else {
    zoom.release(scaleNum);
  }
  applyZoom();
}

// Lines and positions are separate containers, so both need the same scale or the lines would
// leave their ends.
void BaseBattleWin::applyZoom() {
  lineBox->setScale(scaleNum);
  positionBox->setScale(scaleNum);
}

void BaseBattleWin::clickCloseWin() {
  BaseUI::clickCloseWin();
  Common::battleTypeClient = 0;
}

// Runs while Common::isIndex is still true, so the log-out goes to the index server like the other
// requests. Cancelling the timer ends the power loop.
void BaseBattleWin::closing() {
  Net::send(send_battle_fort_lib_log_out{.is_index = Common::isIndex});
  playLeavingMusic();
  cancelTimer(kPowerTimer);
}

void BaseBattleWin::destroyed() { Common::isIndex = false; }

}  // namespace pelundo
