/*
 * Shows the result of a battle: the server is asked for it, absent entries are taken out of the
 * reply's lists, and one of two panels is filled. started() sends the request through
 * getBattleReport(), and a reply that is not ready makes it go out again. A reply about one player
 * ends in showMyBattleReport(), one about all sides in showBattleReport(). Both swap the waiting
 * box for their panel and start a timer that keeps writing the resource totals into the battle
 * window. closing() stops the timers and hands on the goods that showGoodsWon() collected.
 */
#include "social/report/battle_report_win.h"

#include "app/constants/battle.h"
#include "app/constants/goods.h"
#include "app/contracts/battle.h"
#include "app/contracts/modes.h"
#include "app/item_goods.h"
#include "app/main.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/sound_name.h"
#include "app/state/battle.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "protocol/113_battle_report.h"
#include "protocol/present.h"
#include "protocol/proto_report_info.h"
#include "protocol/proto_user_report_info.h"
#include "social/report/report_rows.h"

namespace pelundo {
namespace {

// The values of Common::openBattleType.
constexpr int kLive = 1;
constexpr int kReplay = 2;

constexpr float kRetrySeconds = 1;
constexpr float kCounterSeconds = 0.1F;
constexpr std::string_view kCounterTimer = "fixResNumTimer";

/// Losing one of these does not lead to the advice on getting stronger.
const List<int> kContests = {BattleType::Arena, BattleType::BaseBattle, BattleType::Chess, BattleType::LeagueBase};

void playFanfare(std::string_view sound) {
  SoundAction::StopMusic();
  SoundAction::PlayUISound(sound);
}

/// A player's report without the ships, goods and captains that its lists hold absent.
Ref<proto_user_report_info> presentPlayer(const proto_user_report_info& player) {
  auto kept = makeRef(player);
  kept->harm_list = present(player.harm_list);
  kept->hit_list = present(player.hit_list);
  kept->goods_list = present(player.goods_list);
  kept->hero_list = present(player.hero_list);
  kept->plunder_list = present(player.plunder_list);
  return kept;
}

List<Ref<proto_user_report_info>> presentPlayers(const List<Ref<proto_user_report_info>>& players) {
  List<Ref<proto_user_report_info>> kept;
  for (const auto& player : present(players)) kept.push_back(presentPlayer(*player));
  return kept;
}

/// The report of all sides without the guilds and players that its lists hold absent, nor what theirs hold.
proto_report_info presentReport(const proto_report_info& report) {
  // Only the two lists are replaced in this copy, so the reply itself keeps its absent entries.
  proto_report_info kept = report;
  kept.guild_list = present(report.guild_list);
  kept.user_list = presentPlayers(report.user_list);
  return kept;
}

// Adds the amounts of all kinds alike: 500 of one kind and 20 of another count as 520.
std::int64_t countOfGoodsWon(const Ref<proto_user_report_info>& player) {
  std::int64_t count = 0;
  for (const auto& goods : player->goods_list) count += goods->num;
  return count;
}

}  // namespace

void BattleReportWin::created() {
  for (const char* path : {"waitBox/closeBt", "pvpReportPanel/closeBt", "gvgReportPanel/btList/btBox2/closeBt"}) {
    onClick(path, [this] { clickCloseWin(); });
  }
  // The handler may keep the bare pointer in box after the loop, since it points to a string
  // literal, which lives as long as the program.
  for (const char* box : {"damageBox", "damageInfoBox", "resourceBox"}) {
    onTap(concat(box, "/closeBt"), [this, box] { setActive(box, false); });
  }
  onTap("gvgReportPanel/btList/btBox1/damageBt", [this] { setActive("damageBox", true); });
  onTap("pvpReportPanel/damageBt", [this] { setActive("damageInfoBox", true); });
  onTap("pvpReportPanel/resBt",
        [this] { Net::send(send_get_plunder_report{.is_index = isIndex, .battle_id = Common::battleId}); });
}

void BattleReportWin::started() {
  Windows::close(WinName::RaidInvadeSkillWin);
  getBattleReport();
}

void BattleReportWin::closing() {
  cancelTimers();
  if (Windows::isActive(WinName::Battle)) Windows::close(WinName::Battle);
  // Only showGoodsWon() fills showGoodsVos, so nothing is added after a report of all sides or
  // when the window closes before a reply.
  Main::Instance->getGoodsMovieList.append(showGoodsVos);
}

// Lists pass through present() here or in getBattleReport(reply) before a display method gets
// them. Those methods and the rows dereference the entries without a check, so a new reply needs
// the same step.
void BattleReportWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_get_battle_report& reply) { getBattleReport(reply); },
      [this](const recv_get_video_report& reply) {
        if (reply.report_info) showBattleReport(presentReport(*reply.report_info));
      },
      [this](const recv_get_plunder_report& reply) { getResourceInfo(presentPlayers(reply.user_list)); });
}

// Also called by the retry, so it reads the battle type and ids afresh each time. For a type other
// than kLive and kReplay nothing is sent.
void BattleReportWin::getBattleReport() {
  if (Common::openBattleType == kLive) {
    Net::send(send_get_battle_report{.is_index = isIndex, .battle_id = battleId});
  } else if (Common::openBattleType == kReplay) {
    Net::send(send_get_video_report{.is_index = isIndex,
                                    .battle_id = Common::battleId,
                                    .chapter_level_id = Common::battleStoryLevelId,
                                    .parent_fb_id = Common::raidTypeId,
                                    .hard = Common::nowCHooseRaidHard});
  }
}

void BattleReportWin::getBattleReport(const recv_get_battle_report& reply) {
  // A negative battle_id means that the result is not there yet; 0 already counts as ready. Once
  // ready, the report of one player takes precedence over the one of all sides if the reply holds
  // both.
  const bool isReady = reply.battle_id >= 0;
  if (!isReady) {
    after(kRetrySeconds, [this] { getBattleReport(); });
  } else if (reply.user_report_info) {
    // Only this type of battle offers the button that asks for the plunder report.
    setActive("pvpReportPanel/resBt", reply.battle_type_id == BattleType::Server_MapCity);
    showMyBattleReport(*presentPlayer(*reply.user_report_info));
  } else if (reply.report_info) {
    showBattleReport(presentReport(*reply.report_info));
  }
}

/// Until then the waiting box holds the way out.
void BattleReportWin::showPanel(std::string_view name) {
  setActive("waitBox", false);
  setActive(name, true);
}

void BattleReportWin::showMyBattleReport(const proto_user_report_info& report) {
  showPanel("pvpReportPanel");
  // A draw is shown as a loss on this panel: even with is_win set, is_draw makes hasWon false, so
  // the losing image appears and no fanfare plays.
  const bool hasWon = report.is_win && !report.is_draw;
  setActive("pvpReportPanel/battleWinImg", hasWon);
  setActive("pvpReportPanel/battleLoseImg", !hasWon);
  if (hasWon) {
    playFanfare(SoundName::Win_PVP);
  } else if (!kContests.contains(Common::battleTypeClient)) {
    Common::isTipStronger = true;
  }

  const auto panel = get("pvpReportPanel");
  fillRows<ItemBattleReportWinHeroExpList>(panel->get("heroExpBox/heroExpListGridBox/heroExpList"), report.hero_list);
  fillRows<ItemBattleReportWinKillArmyList>(panel->get("killArmyBox/killArmyListBox/killArmyList"), report.hit_list);
  showGoodsWon(report.goods_list);
  holdResourceCounters(report.goods_list);
  // The rows are filled now because damageBt only makes the box visible and loads nothing.
  listDamageByShip(report.harm_list);
}

void BattleReportWin::showGoodsWon(const List<Ref<proto_goods_info>>& goods) {
  const auto list = get("pvpReportPanel/rewardGoodsListBox/rewardGoodsListGridBox/rewardGoodsList");
  const auto listed = goods.filter([](const auto& entry) { return entry->goods_sort_id != GoodsSort::Wanted; });
  // Starts afresh, so that goods of an earlier report are not handed on a second time at closing.
  showGoodsVos.clear();
  for (const auto& icon : fillRows<ItemGoods>(list, listed)) {
    icon->showNum();
    const auto& won = icon->goodsVo;
    // Taken from the row, which already holds the Goods object that the list needs. A score of 0
    // or below is still listed in the panel but not announced.
    if (won->goodsSortId == GoodsSort::ArenaScore && won->num > 0) showGoodsVos.push_back(won);
  }
}

void BattleReportWin::showBattleReport(const proto_report_info& report) {
  showPanel("gvgReportPanel");
  // This box holds damageBt, so the ranking by damage can be opened after a live battle but not
  // after a replay.
  setActive("gvgReportPanel/btList/btBox1", Common::openBattleType == kLive);
  showSides(report);
  listDamageByPlayer(report.user_list);
  const auto own = report.user_list.find([](const auto& player) { return player->user_id == Common::userId; });
  // A player who is not among the users gets an empty list, whose totals are all 0.
  holdResourceCounters(own ? own->goods_list : List<Ref<proto_goods_info>>{});
}

void BattleReportWin::showSides(const proto_report_info& report) {
  const auto list = get("gvgReportPanel/gvgReportListBox/gvgReportGridBox/gvgReportList");
  // Without guilds each player gets a line, otherwise each guild does; the type of the list picks
  // the matching initData().
  const auto lines = report.guild_list.empty() ? fillRows<ItemGvgReportList>(list, report.user_list, report)
                                               : fillRows<ItemGvgReportList>(list, report.guild_list, report);
  for (const auto& line : lines) {
    // Each own line moves to the top in turn, so of several the last one in the report ends up
    // first.
    if (line->isOwn) line->node().setSiblingIndex(0);
  }
  if (lines.any([](const auto& line) { return line->isOwn && line->isWin; })) playFanfare(SoundName::Win_GVG);
}

void BattleReportWin::listDamageByPlayer(List<Ref<proto_user_report_info>> players) {
  const auto list = get("damageBox/damageGridBox/damageList");
  IncClass::DisUiGrid(list);
  // The list was passed by value, so sorting leaves the order in the report alone. Equal damage
  // still gets different ranks, as the rank simply counts the rows.
  players.sortByDescending(harmDealtBy);
  int rank = 0;
  for (const auto& player : players) {
    // The handler holds its own reference to the player, whose ships are listed only when the
    // button is tapped. The box it fills is the one that the panel of a single player uses too.
    addRow<ItemBattleReportWinDamageList>(list, player, ++rank)->onTap("lookBt", [this, player] {
      setActive("damageInfoBox", true);
      listDamageByShip(player->harm_list);
    });
  }
}

void BattleReportWin::listDamageByShip(List<Ref<proto_report_rig_info>> ships) {
  // Ordered by the rate that the row shows as a percentage, not by the absolute damage.
  ships.sortByDescending([](const auto& ship) { return ship->atk_rate; });
  fillRows<ItemBattleReportWinDamageInfoList>(get("damageInfoBox/damageInfoGridBox/damageInfoList"), ships);
}

void BattleReportWin::getResourceInfo(List<Ref<proto_user_report_info>> players) {
  // The box opens when the reply arrives, not at the tap on resBt.
  setActive("resourceBox", true);
  const auto list = get("resourceBox/resourceGridBox/resourceList");
  IncClass::DisUiGrid(list);
  // The greatest haul ranks first; equal ones keep the order of the reply.
  players.sortByDescending(countOfGoodsWon);
  int rank = 0;
  for (const auto& player : players) addRow<ItemBattleReportWinResourceList>(list, player, ++rank);
}

/// The battle's own counters may still be rolling, so the totals are written again and again.
void BattleReportWin::holdResourceCounters(const List<Ref<proto_goods_info>>& gains) {
  // A second report would otherwise leave two timers writing different totals.
  cancelTimer(kCounterTimer);
  // The totals are summed once and captured by value, so the timer does not depend on the report.
  // The battle window is looked up at each tick because it may have closed meanwhile. The writing
  // goes on until closing() cancels it.
  every(kCounterTimer, 0, kCounterSeconds, [totals = ResourceTotals::of(gains)] {
    if (auto* battle = opened<IBattle>()) battle->showResNums(totals.gameMoney, totals.particle, totals.metal);
  });
}

}  // namespace pelundo
