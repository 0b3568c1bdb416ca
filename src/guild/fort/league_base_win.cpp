/*
 * Runs the map of the guild fort battle: it asks for the list of positions, fills the rows from
 * the reply and then follows the server's pushes. isLoaded separates the two phases, since a push
 * can change rows and ranks only after the first list. The chosen position, nowBaseItem, ties the
 * rest together: the member reply opens the holder box for it, and the war window takes its id.
 * The ranks come from the copy in infoVo, which both replies and pushes update.
 */
#include "guild/fort/league_base_win.h"

#include "app/amounts.h"
#include "app/common.h"
#include "app/constants/battle.h"
#include "app/contracts/hud.h"
#include "app/dialogs.h"
#include "app/item_goods.h"
#include "app/main.h"
#include "app/names.h"
#include "app/names/fleet.h"
#include "app/names/social.h"
#include "app/names/war.h"
#include "app/red_points.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/tips.h"
#include "dispatch/item_enemy_list.h"
#include "guild/fort/fort_ranks.h"
#include "map/windows/item_member_array_list.h"
#include "platform/preferences.h"
#include "protocol/present.h"
#include "protocol/proto_guild_atk_info.h"
#include "protocol/proto_user_atk_info.h"
#include "texts/guild/fort.h"
#include "texts/shop/active_center_win.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

constexpr std::string_view kEnemyBox = "AnchorCenter/enemyBox";
constexpr std::string_view kRankBox = "AnchorCenter/leagueHonorListBox";
constexpr std::string_view kRankButton = "AnchorBottomRight/userRankBt";
constexpr std::string_view kMembers = "memberArrayListBox/memberArrayGridBox/memberArrayList";

}  // namespace

void LeagueBaseWin::created() {
  scheduleAnchor = "AnchorBottomRight";
  moneyAnchor = "AnchorBottomRight";
  closesAtOnce = true;
  onTap("AnchorBottomLeft/chatBt", [] { openWindow(WinName::ChatWin); });
  onTap("AnchorBottomLeft/repairTipBt", [] { openWindow(WinName::RepairWin); });
  onTap(kRankButton, [this] { showRanks(); });
  onTap("AnchorCenter/enemyBox/warBt", [this] { openWarWin(); });
  onTap("AnchorCenter/enemyBox/closeBt", [this] { IncClass::closeMiniWin(*get("AnchorCenter/enemyBox/closeBt")); });
  onTap("AnchorCenter/leagueHonorListBox/closeBt", [this] { setActive(kRankBox, false); });
}

void LeagueBaseWin::started() {
  SoundAction::PlayMusic("battle");
  // The front lines are part of the map, so their sprites are collected here instead of being
  // created. They start dark, and lineList keeps them in the order of the children.
  for (const Handle<Node>& line : get("AnchorCenter/lineBox")->children()) {
    const Handle<Sprite> sprite = line->get<Sprite>();
    sprite->setSprite(darkLine());
    lineList.push_back(sprite);
  }
  setUpPositions<ItemLeagueBasePositionList>(*get("AnchorCenter/positionBox"), 0);
  for (const std::string_view box : {kRankBox, kEnemyBox}) setActive(box, false);
  for (const std::string_view label : {"startTime", "endTime", "leagueMoney"}) {
    setActive(concat("AnchorBottomRight/", label), false);
  }
  // Copies the line that the main screen's chat button shows at this moment, so the window does
  // not open with an empty chat line. Without that label nothing is copied.
  if (const auto hud = Main::Instance->node().find<Label>("SysWin/AnchorBottomLeft/chatBt/chatTxt")) {
    showChatLine(hud->text());
  }
  showHelpOnce();
  IncClass::refreshRedPoint();
}

// Once per device. The help that every window shows on its first opening may have come already.
void LeagueBaseWin::showHelpOnce() {
  const std::string key = concat(getWinName(), "HelpWin");
  if (platform::preferences().getInt(key) == 1) return;
  // The mark is set before the check for an open help window, so help that is already on screen
  // counts as shown and does not come up a second time.
  platform::preferences().setInt(key, 1);
  if (!Windows::isOpen(WinName::HelpWin)) IncClass::showHelpWin(getWinName(), "");
}

void LeagueBaseWin::refreshData() {
  BaseUI::refreshData();
  requestList();
}

void LeagueBaseWin::requestList() { Net::send(send_get_guild_battle_fort_list{}); }

void LeagueBaseWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_get_guild_battle_fort_list& reply) { getBaseInfo(reply); },
      [this](const recv_guild_battle_fort_lib_get_user_list& reply) { getMemberList(reply); },
      [this](const recv_ref_guild_battle_fort_info& push) { refreshBaseInfo(push); },
      [this](const recv_ref_guild_battle_fort_team_num& push) { showTeams(maxShipNum, push.now_num); });
}

void LeagueBaseWin::getBaseInfo(const recv_get_guild_battle_fort_list& reply) {
  // What the lists hold absent is left out.
  infoVo = reply;
  // The assignment above copies the reply with its absent entries, so both lists are replaced by
  // filtered ones before other methods read infoVo.
  infoVo.battle_fort_list = present(reply.battle_fort_list);
  infoVo.user_rank_list = present(reply.user_rank_list);
  isLoaded = true;
  maxShipNum = reply.max_num;
  showTeams(reply.max_num, reply.now_num);
  showSchedule(reply.begin_time, reply.end_time, Inter(text::NotOpenYet));
  setText(concat(kRankButton, "/numLab"), ownRankText(infoVo.user_rank_list));
  updateRows(infoVo.battle_fort_list);
  // Comes after updateRows, so that it works on positions that already hold their new records;
  // refreshBaseInfo keeps the same order.
  setPositionIsEnable();
}

void LeagueBaseWin::refreshBaseInfo(const recv_ref_guild_battle_fort_info& push) {
  // A push with both times set is taken as a signal to fetch the whole list again, and the rest of
  // its content is not used. With one of the times at 0 the push is applied piece by piece below.
  if (push.begin_time > 0 && push.end_time > 0) return requestList();
  if (!isLoaded) return;
  if (push.battle_fort_info) {
    // A position that the map has no row for is passed over, while the ranks in the same push are
    // still taken.
    if (const auto row = rowOf(push.battle_fort_info->id)) {
      row->initData(push.battle_fort_info, isOpen);
      if (push.atk_user_id > 0) showAttackTip(*row, true);
    }
  }
  // Ranks that the push holds absent are left out, and a push of none but absent ones keeps the ranks there were.
  if (const auto ranks = present(push.user_rank_list); !ranks.empty()) {
    infoVo.user_rank_list = ranks;
    const auto own = ownEntry(ranks);
    // A player who is not in the new ranks loses the rank button. Its old text stays, but it is
    // rewritten before the button shows again through a push.
    setActive(kRankButton, static_cast<bool>(own));
    if (own) setText(concat(kRankButton, "/numLab"), rankText(own->rank));
  }
  setPositionIsEnable();
}

void LeagueBaseWin::sendMembers(const FortPosition& row) {
  // getMemberList fills the box for nowBaseItem, not for a position named in the reply, so
  // nowBaseItem has to be this row when the reply comes.
  Net::send(send_guild_battle_fort_lib_get_user_list{.battle_fort_id = row.id});
}

void LeagueBaseWin::getMemberList(const recv_guild_battle_fort_lib_get_user_list& reply) {
  // Has to come before the member rows are added, because showEnemyBox empties the member grid
  // when it fills the box.
  if (nowBaseItem) showEnemyBox(*nowBaseItem);
  // Guilds and members that the lists hold absent are left out.
  const auto own =
      present(reply.guild_list).find([](const auto& each) { return each->short_guild_info->guild_id == ownGuildId(); });
  // Without an entry for the player's guild the box keeps the holder, ships and goods but gets no
  // member rows.
  if (!own) return;
  const Handle<Node> grid = get(kEnemyBox)->get(kMembers);
  for (const auto& member : present(own->user_list)) {
    const auto row = addRowFrom<ItemMemberArrayList>("ItemLeagueBaseWinMemberArrayList", *grid);
    row->userName = IncClass::getUserName(member->short_user_name);
    row->isMyLeague = true;
    row->teamNum = member->num;
    row->type = ItemMemberArrayList::kGuildBattle;
    row->firePowerNum = member->power;
  }
  grid->get<Grid>()->reposition();
}

void LeagueBaseWin::showEnemyBox(FortPosition& row) {
  // During a battle the player gets a tip, and the box keeps whatever content and visibility it
  // had.
  if (row.battleId > 0) return IncClass::tipTextWin(Inter(text::FortPositionInBattle));
  setActive(kEnemyBox, true);
  const Handle<Node> box = get(kEnemyBox);
  box->get(kMembers)->destroyChildren();
  box->get<Label>("leagueMoneyNum")->setText(IncClass::showGrouped(row.gameMoney));
  // A position that the player's guild holds is not one to attack.
  setActive("AnchorCenter/enemyBox/warBt", !isMine(row));
  if (const auto name = box->find<Label>("leagueName"); name && row.dataVo) {
    name->setText(holderName(*row.dataVo->short_guild_info));
  }
  const Handle<Node> ships = box->get("enemyListBox/enemyGridBox/enemyList");
  ships->destroyChildren();
  for (const auto& each : row.rigList) addRow<ItemEnemyList>(*ships, each, true);
  ships->get<Grid>()->reposition();
  const Handle<Node> goodsGrid = box->get("goodsList");
  goodsGrid->destroyChildren();
  // goodsList is the random choice that the row made when it took its record, at most 5 for these
  // positions, so opening the box again shows the same goods until a new record arrives.
  for (const auto& goods : row.goodsList) addRow<ItemGoods>(*goodsGrid, goods)->hideNum();
  goodsGrid->get<Grid>()->reposition();
}

void LeagueBaseWin::openWarWin() {
  // The box closes first, so it is gone even when the battle is not open and a tip is the only
  // result.
  setActive(kEnemyBox, false);
  if (!isOpen) return IncClass::tipTextWin(Inter(text::FortNotAttackable));
  if (!nowBaseItem) return;
  // The war window gets its target through Common, so the id and the type are set before it opens.
  Common::battleLeagueBaseId = nowBaseItem->id;
  Common::battleTypeClient = BattleType::LeagueBase;
  openWindow(WinName::WarWin);
}

int LeagueBaseWin::battleType() const { return BattleType::LeagueBase; }

// holderId gives 0 for a row without a record. The test of dataVo keeps such a row from counting
// as the player's own if the own guild id is 0 too.
bool LeagueBaseWin::isMine(const FortPosition& row) const { return row.dataVo && row.holderId() == ownGuildId(); }

void LeagueBaseWin::showGuildMoney() {
  // Summed in 64 bits, as the total of several int amounts can exceed an int. Own positions with
  // 300 and 450 beside a foreign one with 900 give 750.
  std::int64_t money = 0;
  for (const auto& row : itemList) {
    if (isMine(*row)) money += row->gameMoney;
  }
  setText("AnchorBottomRight/leagueMoney", IncClass::showGrouped(money));
}

void LeagueBaseWin::showRanks() {
  setActive(kRankBox, true);
  const Handle<Node> box = get(kRankBox);
  const Handle<Node> grid = box->get("leagueHonorGridBox/leagueHonorBox/leagueHonorList");
  // The rows are built anew at each opening, so ranks that a push brings while the box is open
  // appear the next time it is opened.
  grid->destroyChildren();
  for (const auto& entry : infoVo.user_rank_list) {
    addRowFrom<ItemLeagueBaseWinRankList>("ItemLeagueHonorList", *grid)->initData(entry);
  }
  box->get<ScrollView>("leagueHonorGridBox/leagueHonorBox")->scrollToStart();
  grid->get<Grid>()->reposition();
}

void LeagueBaseWin::clickCloseWin() {
  BaseUI::clickCloseWin();
  // Undoes the type that openWarWin set. closing does not reset it, so a close that bypasses this
  // method leaves the type in place.
  Common::battleTypeClient = 0;
}

void LeagueBaseWin::closing() {
  Net::send(send_guild_battle_fort_log_out{});
  playLeavingMusic();
}

}  // namespace pelundo
