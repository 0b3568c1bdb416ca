// The arena's entrance, its two ladders, the line-up, the attempts, the rank since the last visit and the clocks.

#include "modes/arena/arena_win.h"

#include "app/amounts.h"
#include "app/constants/battle.h"
#include "app/contracts/battle.h"
#include "app/dialogs.h"
#include "app/fun_id.h"
#include "app/names.h"
#include "app/names/modes.h"
#include "app/names/war.h"
#include "app/prefs_name.h"
#include "app/state/battle.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "app/unlock.h"
#include "app/windows.h"
#include "fleet/cards/item_rig_hero.h"
#include "modes/arena/arena_paths.h"
#include "platform/preferences.h"
#include "protocol/180_arena.h"
#include "protocol/present.h"
#include "protocol/proto_active_remind_type_info.h"
#include "protocol/proto_arena_service_info.h"
#include "protocol/proto_hero_info.h"
#include "protocol/proto_rig_info.h"
#include "protocol/proto_user_info.h"
#include "tables/arena_service_config.h"
#include "texts/modes/arena.h"
#include "texts/modes/raid_room.h"
#include "texts/modes/raids.h"
#include "ui/button.h"

namespace pelundo {

using namespace arena;

namespace {

// tickHonorOpen looks for the entry of this type in Common::activeList to learn when the honor
// ladder is open.
constexpr int kHonorEvent = 14;
// Clocks are addressed by name, so a later call can cancel or test one without keeping a handle.
constexpr char kSeasonClock[] = "season";
constexpr char kHonorOpenClock[] = "honorOpen";

std::string entryPath(int type) { return type == kChampions ? kChampionsEntry : kHonorEntry; }

// Adds up the power in 64 bits and caps the total at the largest int, so a huge line-up cannot
// wrap to a negative number. Absent captains add nothing but still use up a place of `most`: with
// most = 5 and the second place empty, four captains are summed and the sixth entry ends the loop.
int linePower(const List<Ref<proto_hero_info>>& lineUp, int most = 1 << 30) {
  std::int64_t power = 0;
  int counted = 0;
  for (const auto& captain : lineUp) {
    if (counted++ == most) break;
    if (captain && captain->user_rig_info) power += captain->user_rig_info->power;
  }
  return static_cast<int>(std::min<std::int64_t>(power, std::numeric_limits<int>::max()));
}

// Keeps saved values apart by ladder, division and player: "PreArenaRank__" with ladder 1,
// division 3 and user 42 gives "PreArenaRank__1_3_42".
std::string prefsKey(const char* what, int type, int interval) {
  return concat(what, type, "_", interval, "_", Common::userId);
}

}  // namespace

// A division without a row in the table gets an empty name, so callers need no check of their own.
std::string divisionName(int interval) {
  const auto row = arena_service_config::find(interval);
  return row ? row->RankName() : std::string();
}

void ArenaWin::created() {
  for (int slot = 1; slot <= kLineUp; ++slot) {
    get(concat(kAdjustBox, "/itemArenaChangeRigList", slot))->ensure<ItemRigHero>()->deleteAllState();
  }
}

void ArenaWin::started() {
  bindTaps();
  // The shop box is not in this list because backHome hides it along with both ladders.
  for (const char* box : {kChannelBox, kRankBox, kLogBox, kRankChangeBox, kAdjustBox, kRankGoodsBox}) {
    setActive(box, false);
  }
  // Whether the player has joined a ladder is known only from the list reply, so these buttons
  // stay hidden until getAraneTypeInfo picks which to show.
  for (const int type : {kChampions, kHonor}) {
    for (const char* button : {"previousBt", "nextBt", "chooseBt", "enterBt"}) {
      setActive(concat(entryPath(type), "/", button), false);
    }
  }
  backHome();
  nameRankTabs();
  // The ladder type outlives the window unless clickCloseWin clears it, so coming back from a
  // battle reopens that ladder. This must follow backHome, which shows the entrance and hides both
  // ladders, and whose list request supplies the division that getArenaInfo needs.
  if (Common::battleArenaType == kChampions || Common::battleArenaType == kHonor) enterLadder(Common::battleArenaType);
  if (Common::autoOpenArenaType == 1) {
    // The flag is cleared as it is used, so the shop opens by itself once and not on every later
    // visit.
    Common::autoOpenArenaType = 0;
    showShopBox();
  }
  refreshData();
}

void ArenaWin::bindTaps() {
  onTap(concat(kEntrance, "/closeBt"), [this] { clickCloseWin(); });
  onTap(concat(kEntrance, "/helpBt"), [] { IncClass::showHelpWin(WinName::ArenaWin, ""); });
  for (const int type : {kChampions, kHonor}) {
    const std::string entry = entryPath(type);
    onTap(entry + "/chooseBt", [this, type] { enterLadder(type); });
    onTap(entry + "/enterBt", [this, type] { enterLadder(type); });
    // The division is read at the tap, not at binding, because showHardInfo replaces it on every
    // step. Until the list has arrived there is none and the tap does nothing. Stepping past
    // either end is left to the clamp in showHardInfo.
    onTap(entry + "/previousBt", [this, type] {
      if (const auto& shown = type == kChampions ? nowChampionsHardVo : nowHonorHardVo)
        showHardInfo(type, shown->interval - 1);
    });
    onTap(entry + "/nextBt", [this, type] {
      if (const auto& shown = type == kChampions ? nowChampionsHardVo : nowHonorHardVo)
        showHardInfo(type, shown->interval + 1);
    });
    const std::string box = ladderPath(type);
    onTap(box + "/closeBt", [this] { backHome(); });
    onTap(box + "/rankBt", [this, type] {
      if (const auto& shown = type == kChampions ? nowChampionsHardVo : nowHonorHardVo) chooseRankType(shown->interval);
    });
    // The ladder comes from the name of the button's parent box, so renaming championsBox or
    // honorBox in the layout would make ladderOfBox return 0 here.
    onTap(box + "/fightLogBt", [this, box] { showLogBox(ladderOfBox(get(box + "/fightLogBt")->parent()->name())); });
    onTap(box + "/shopBt", [this] { showShopBox(); });
    onTap(box + "/playerBox/rigDeployBt", [this] { showChangeRigBox(); });
    onTap(box + "/abandonBt", [this, type] { exitLadder(type); });
  }
  onTap(concat(kChampionsBox, "/matchBt"), [this] { matchChampionsBattle(); });
  onTap(concat(kChampionsBox, "/matchBox/closeBt"), [this] { matchChampionsQuit(); });
  onTap(concat(kHonorBox, "/matchBt"), [this] { matchHonorBattle(); });
  onTap(concat(kHonorBox, "/matchBox/closeBt"), [this] { matchHonorQuit(); });
  onTap(concat(kChampionsBox, "/buyTimesBt"), [this] { confirmBuyBattle(); });
  onTap(concat(kAdjustBox, "/reconfigureBt"), [this] { reConfigDef(); });
  // Closing one of these boxes only hides it. The match boxes are bound separately above because
  // closing them must also stop their clocks.
  for (const char* box : {kAdjustBox, kLogBox, kRankBox, kShopBox, kRankGoodsBox, kChannelBox}) {
    onTap(concat(box, "/closeBt"), [this, box] { setActive(box, false); });
  }
  onClick(concat(kRankChangeBox, "/clickBox"), [this] { setActive(kRankChangeBox, false); });
  onTap(concat(kRankBox, "/rankGoodsBt"), [this] { showRankGoodsBox(); });
  for (int tab = 1; tab <= kDivisions; ++tab) {
    onTap(concat(kRankBox, "/typeBt", tab), [this, tab] { chooseRankType(tab); });
  }
  onTap(concat(kChannelBox, "/worldChatBt"), [this] { sendShareReport(0); });
  onTap(concat(kChannelBox, "/leagueChatBt"), [this] { sendShareReport(1); });
}

void ArenaWin::requestData(const ServerData& frame) {
  // The parameter type of each lambda decides which answer it takes, so a new answer needs its own
  // entry here.
  handle(
      frame, [this](const recv_get_arena_service_list& reply) { getAraneTypeInfo(reply); },
      [this](const recv_get_my_arena_service_info& reply) { getArenaInfo(reply); },
      [this](const recv_get_arena_service_rank& reply) { getArenaRankList(reply); },
      [this](const recv_get_my_arena_log_list& reply) { getArenaLog(reply); },
      [this](const recv_arena_server_star_match& reply) { matchBack(reply.result); },
      [this](const recv_arena_server_star_match_push& push) { getMatchInfo(push); },
      [this](const recv_get_arena_server_shop_list& reply) { getShopList(reply); },
      [this](const recv_buy_arena_server_shop& reply) { buyItemBack(reply); },
      [this](const recv_buy_arena_server_num& reply) { buyBack(reply); });
}

void ArenaWin::clickCloseWin() {
  Window::clickCloseWin();
  // Without this reset, started would find the old ladder type at the next opening and skip the
  // entrance.
  Common::battleTypeClient = 0;
  Common::battleArenaType = 0;
  Common::battleArenaIntervalId = 0;
}

// The entrance.

void ArenaWin::backHome() {
  setActive(kEntrance, true);
  // The ladders are hidden but the divisions and line-ups already received are kept. The request
  // below then refreshes the entrance, which matters after exitLadder has changed what the player
  // has joined.
  for (const char* box : {kShopBox, kLogBox, kChampionsBox, kHonorBox}) setActive(box, false);
  Common::battleArenaIntervalId = 0;
  Net::send(send_get_arena_service_list{});
}

void ArenaWin::getAraneTypeInfo(const recv_get_arena_service_list& reply) {
  // Divisions and reward bands that the lists hold absent are left out.
  arenaHardVos = present(reply.arena_list);
  rewardVos = present(reply.reward_rank_goods_list);
  const int now = Common::userVo->system_time;
  // Both times become seconds left from the server's present time, zero or less once past. With
  // neither ahead, no season clock is started.
  _beginTimeNum = reply.season_begin_time - now;
  _overTimeNum = reply.season_end_time - now;
  cancelTimer(kSeasonClock);
  if (_beginTimeNum > 0 || _overTimeNum > 0) every(kSeasonClock, 0, 1, [this] { tickSeason(); });
  for (const int type : {kChampions, kHonor}) {
    // Zero means the player has not joined this ladder and may browse and choose a division. Above
    // zero it is the joined division, and only the enter button is shown.
    const int joined = type == kChampions ? reply.type_interval_1 : reply.type_interval_2;
    const std::string entry = entryPath(type);
    for (const char* button : {"previousBt", "nextBt", "chooseBt"}) setActive(concat(entry, "/", button), joined == 0);
    setActive(entry + "/enterBt", joined > 0);
    const bool hasDot = type == kChampions && reply.num > 0;
    setActive(entry + "/chooseBt/redPoint", hasDot);
    setActive(entry + "/enterBt/redPoint", hasDot);
    // With joined at 0 the clamp shows division 1. The call relies on arenaHardVos having been
    // replaced above.
    showHardInfo(type, joined);
  }
}

// Shows one division at the entrance and remembers it as the ladder's current one, which the
// arrows, the rank button and getArenaInfo then use. The number is clamped to 1 through 4, so
// stepping on from 4 asks for 5 and stays at 4. If the list lacks the division, the one shown
// before remains.
void ArenaWin::showHardInfo(int type, int interval) {
  if (arenaHardVos.empty()) return;
  interval = std::clamp(interval, 1, kDivisions);
  const auto division =
      arenaHardVos.find([&](const auto& each) { return each->type == type && each->interval == interval; });
  if (!division) return;
  (type == kChampions ? nowChampionsHardVo : nowHonorHardVo) = division;
  const std::string entry = entryPath(type) + "/";
  const std::string name = divisionName(division->interval);
  setText(entry + "nameLab", name);
  // Both bounds are shown one lower than they are stored: 2 and 101 read as 1 and 100. The
  // ladder's info box does the same.
  setText(entry + "minNumLab", division->min_rank - 1);
  setText(entry + "maxNumLab", division->max_rank - 1);
  setText(entry + "maxPowerNumLab", IncClass::showGrouped(division->power));
  setText(entry + "rankNameLab", Inter(text::DivisionTitle, name));
}

// The honor ladder is refused while its function is locked. The box appears at once and
// getArenaInfo fills it when the answer comes. The request names the ladder but not the division.
void ArenaWin::enterLadder(int type) {
  if (type == kHonor && !IncClass::tipUnlockFun(FunId::isOpenRealTimeArena, 0)) return;
  setActive(kEntrance, false);
  setActive(ladderPath(type), true);
  Net::send(send_get_my_arena_service_info{.type = type});
}

// A ladder.

void ArenaWin::getArenaInfo(const recv_get_my_arena_service_info& reply) {
  // Kept for confirmBuyBattle, which takes the price of more attempts from it.
  arenaVo = makeRef(reply);
  Common::battleArenaType = reply.type;
  // A battle id means a fight is waiting, so the battle scene opens and the ladder is not filled
  // in. The ladder type is stored before this, which lets started return to the same ladder
  // afterwards.
  if (reply.battle_id >= 1) {
    Common::openBattleType = 1;
    Common::battleId = reply.battle_id;
    Common::isIndex = true;
    Common::battleTypeClient = BattleType::Arena;
    return openScene(WinName::Battle);
  }
  setText(concat(kRankChangeBox, "/getTokenNumLab"), IncClass::showGrouped(Common::userVo->arena_money));
  if (reply.type != kChampions && reply.type != kHonor) return;
  // The division is the one showHardInfo last stored. Without it there is nothing to label the
  // ladder with, so the rest is skipped.
  const auto& division = reply.type == kChampions ? nowChampionsHardVo : nowHonorHardVo;
  if (!division) return;
  const std::string box = ladderPath(reply.type) + "/";
  Common::battleArenaIntervalId = division->interval;
  setText(box + "rankBt/myRankNumLab", reply.my_rank);
  setText(box + "playerBox/userNameLab", Common::userVo->my_user_name);
  setSprite(box + "playerBox/headImg", Common::userVo->user_pic);
  const int power = linePower(reply.hero_list);
  setText(box + "playerBox/powerNumLab", power < 1 ? Inter(text::NoFleetSet) : IncClass::showGrouped(power));
  const std::string name = divisionName(division->interval);
  setText(box + "infoBox/nameLab", name);
  setText(box + "infoBox/minNumLab", division->min_rank - 1);
  setText(box + "infoBox/maxNumLab", division->max_rank - 1);
  setText(box + "infoBox/maxPowerNumLab", IncClass::showGrouped(division->power));
  setText(box + "divisionNameLab", Inter(text::DivisionTitle, name));
  (reply.type == kChampions ? arenaMyHeroList : honorMyHeroList) = reply.hero_list;
  // Fills the cards without opening the line-up box. The list stored just above is what
  // showChangeRigBox shows later and what matching checks for five captains.
  showDefRigList(reply.hero_list, false);
  showRankChange(reply, *division);
  _nowFightTime = reply.num;
  _maxFightTime = reply.max_num;
  if (reply.type == kChampions) return showAttempts();
  // Matching stays off until tickHonorOpen finds the event and sees that it is open.
  get<Button>(concat(kHonorBox, "/matchBt"))->setEnabled(false);
  setText(concat(kHonorBox, "/reTimeLab"), "");
  // Each visit to the ladder passes here, and the check keeps a second clock from being started
  // beside the first.
  if (!isTimerPending(kHonorOpenClock)) every(kHonorOpenClock, 0, 1, [this] { tickHonorOpen(); });
}

// _nowFightTime counts attempts used, so 3 of 5 shows "2/5". At 5 of 5 it shows "0/5", matching is
// disabled and the buy button appears. The floor of zero covers a used count above the limit.
void ArenaWin::showAttempts() {
  const std::string box = concat(kChampionsBox, "/");
  const int left = std::max(0, _maxFightTime - _nowFightTime);
  setText(box + "matchBt/matchNumLab", Inter(text::ArenaAttemptsLeft, concat(left, "/", _maxFightTime)));
  setActive(box + "buyTimesBt", _nowFightTime >= _maxFightTime);
  get<Button>(box + "matchBt")->setEnabled(_maxFightTime - _nowFightTime > 0);
}

// Compares rank and score with those saved at the last visit to the same ladder and division. The
// box opens only if one of them changed and both ranks are at least 1, so a player without an
// earlier or a present rank sees nothing.
void ArenaWin::showRankChange(const recv_get_my_arena_service_info& reply, const proto_arena_service_info& division) {
  auto& prefs = platform::preferences();
  const std::string rankKey = prefsKey("PreArenaRank__", reply.type, division.interval);
  const std::string scoreKey = prefsKey("PreArenaScore__", reply.type, division.interval);
  const int savedRank = prefs.getInt(rankKey);
  const int savedScore = prefs.getInt(scoreKey);
  if ((savedRank != reply.my_rank || savedScore != reply.score) && savedRank >= 1 && reply.my_rank >= 1) {
    const std::string box = concat(kRankChangeBox, "/");
    setActive(kRankChangeBox, true);
    setText(box + "divisionImg/divisionNameLab", divisionName(division.interval));
    setText(box + "rankNumLab", reply.my_rank);
    setActive(box + "changeNumLab", savedRank != reply.my_rank);
    setText(box + "changeNumLab", std::abs(reply.my_rank - savedRank));
    // A smaller rank is better: going from 12 to 8 shows 4 with the up arrow.
    setActive(box + "changeNumLab/myUpImg", reply.my_rank < savedRank);
    setActive(box + "changeNumLab/myDownImg", reply.my_rank > savedRank);
    setText(box + "cupNumLab", IncClass::showGrouped(reply.score));
    const int change = reply.score - savedScore;
    // A loss already carries its minus sign, so only gains get a "+": 1500 to 1480 shows -20 in
    // the colour markup.
    setText(box + "cupNumLab/cupChangeNumLab", change >= 0 ? concat("+", change) : concat("[CD3D3D]", change, "[-]"));
  }
  // Saved even when the box stayed closed, so the next visit compares with this one and a change
  // is not announced twice.
  prefs.setInt(rankKey, reply.my_rank);
  prefs.setInt(scoreKey, reply.score);
}

// The line-up.

void ArenaWin::showChangeRigBox() {
  if (Common::battleArenaType == kChampions) showDefRigList(arenaMyHeroList, true);
  if (Common::battleArenaType == kHonor) showDefRigList(honorMyHeroList, true);
}

void ArenaWin::showDefRigList(const List<Ref<proto_hero_info>>& lineUp, bool isShowBox) {
  if (isShowBox) setActive(kAdjustBox, true);
  for (int slot = 1; slot <= kLineUp; ++slot) {
    const auto card = get(concat(kAdjustBox, "/itemArenaChangeRigList", slot))->ensure<ItemRigHero>();
    // Cleared first, so a place that is now empty does not keep its former captain.
    card->clearData();
    // Each captain keeps the card of his place in the line-up: one that the list holds absent leaves his card empty.
    if (slot > lineUp.size() || !lineUp[slot - 1]) continue;
    card->initData(lineUp[slot - 1]);
    // Health is set to full after initData and before refreshData, which draws the card with it.
    card->nowHp = static_cast<float>(card->maxHp);
    card->refreshData();
  }
  // Limited to the five places that have cards, so the total matches what the box shows.
  setText(concat(kAdjustBox, "/allPowerNumLab"), IncClass::showGrouped(linePower(lineUp, kLineUp)));
}

void ArenaWin::reConfigDef() {
  // The type is set before the window opens, while the ladder and division stored by getArenaInfo
  // stay in place.
  Common::battleTypeClient = BattleType::ArenaSet;
  openWindow(WinName::WarWin);
}

// Attempts and leaving.

void ArenaWin::confirmBuyBattle() {
  // Before the ladder's data has arrived there is no price to quote. A price below 1 means that
  // attempts are not for sale.
  if (!arenaVo) return;
  if (arenaVo->need_money < 1) return IncClass::tipTextWin(text::NoRaidPurchases);
  IncClass::confirmWin(Inter(text::BuyArenaAttempts, arenaVo->need_money),
                       {this, [] { Net::send(send_buy_arena_server_num{}); }});
}

void ArenaWin::buyBack(const recv_buy_arena_server_num& reply) {
  if (!IncClass::getBackResult(reply.result)) return;
  // Only the limit changes. With 5 used and a new limit of 6, showAttempts shows "1/6" and enables
  // matching again.
  _maxFightTime = reply.max_atk_num;
  showAttempts();
}

void ArenaWin::exitLadder(int type) {
  IncClass::confirmWin(Inter(text::QuitArenaLadder), {this, [this, type] {
                                                        // Leaving is sent before backHome asks for the list,
                                                        // so the list request follows the departure.
                                                        Net::send(send_quit_arena_server{.type = type});
                                                        backHome();
                                                      }});
}

// The clocks.

void ArenaWin::tickSeason() {
  // The old value is tested and the lowered one shown: a count of 10 displays 9, and a count of 1
  // displays 0 before the next tick moves on.
  const int beginning = _beginTimeNum--;
  if (beginning >= 1) {
    return setText(kRetimeLab, Inter(text::ArenaSeasonBeginsIn, IncClass::secondToDayTime(_beginTimeNum)));
  }
  const int ending = _overTimeNum--;
  if (ending >= 1) return setText(kRetimeLab, Inter(text::ArenaSeasonEndsIn, IncClass::secondToDayTime(_overTimeNum)));
  setText(kRetimeLab, "--:--:--");
  cancelTimer(kSeasonClock);
}

void ArenaWin::tickHonorOpen() {
  const auto event = Common::activeList.find([](const auto& each) { return each->type == kHonorEvent; });
  if (!event) return;
  const int now = Common::userVo->system_time;
  // Both bounds are excluded: with 100 and 200 the ladder is open from 101 through 199. The
  // server's time is read afresh on each tick, so this clock keeps no count of its own.
  const bool isOpen = event->begin_time < now && now < event->end_time;
  get<Button>(concat(kHonorBox, "/matchBt"))->setEnabled(isOpen);
  setText(concat(kHonorBox, "/reTimeLab"),
          isOpen ? Inter(text::HonorLadderOpenFor, IncClass::secondToTime(event->end_time - now))
                 : Inter(text::HonorLadderOpensIn, IncClass::secondToTime(event->begin_time - now)));
}

}  // namespace pelundo
