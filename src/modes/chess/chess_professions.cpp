// Professions, beacons, repair, coming back into play, effects and the score's rewards.

#include "app/amounts.h"
#include "app/dialogs.h"
#include "app/item_data.h"
#include "app/names.h"
#include "app/prefs_name.h"
#include "app/rows.h"
#include "app/state/player.h"
#include "app/store.h"
#include "app/text_utils.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "app/windows.h"
#include "modes/chess/chess_paths.h"
#include "modes/chess/chess_win.h"
#include "modes/raid/raid_battle_wins.h"
#include "platform/preferences.h"
#include "protocol/158_chess.h"
#include "protocol/present.h"
#include "protocol/proto_eff_info.h"
#include "protocol/proto_mystery_user_info.h"
#include "protocol/proto_prof_info.h"
#include "protocol/proto_user_info.h"
#include "support/numbers.h"
#include "tables/eff_config.h"
#include "texts/battle/scene.h"
#include "texts/modes/chess.h"
#include "ui/button.h"
#include "ui/scroll_view.h"

namespace pelundo {

using namespace chess;

namespace {

// Profession ids 1 to 5 double as button numbers; ids outside that range have no button and are
// skipped.
constexpr int kJobs = 5;
/// A buff that lasts this long or longer shows no clock.
constexpr int kLongBuffSeconds = 7200;
constexpr char kBuffClock[] = "buff";

std::string autoRepairKey() { return PrefsName::ofPlayer(PrefsName::IsAutoRepairInChess); }

Button& chooseButton(ChessWin& board) { return *board.get<Button>(concat(kJobInfo, "/chooseBt")); }

}  // namespace

// Professions.

void ChessWin::openJobBox(bool isChange) {
  isChangeMode = isChange;
  Net::send(send_get_prof_info_list{});
  setActive(kJobBox, true);
  setActive(concat(kJobBox, "/chooseTitleLab"), !isChange);
  setActive(concat(kJobBox, "/changeTitleLab"), isChange);
  setActive(concat(kJobBox, "/closeBt"), isChange);
}

void ChessWin::showJobs(const recv_get_prof_info_list& reply) {
  const auto jobs = present(reply.prof_list);
  if (isChangeMode) {
    for (const auto& job : jobs) {
      // Buttons shut off in an earlier change are opened again first, as the player's profession
      // may be another by now.
      if (job->id >= 1 && job->id <= kJobs) get<Button>(jobPath(job->id))->setEnabled(true);
    }
  }
  const int mine = myItem && myItem->dataVo ? myItem->dataVo->prof_id : 0;
  int first = 0;
  for (const auto& job : jobs) {
    if (job->id < 1 || job->id > kJobs) continue;
    const Handle<Node> button = get(jobPath(job->id));
    const Handle<ItemData> data = button->ensure<ItemData>();
    // The id and price are kept on the button itself, where showJob finds them when the button is
    // picked.
    data->id = job->id;
    data->num = job->need_money;
    setText(concat(jobPath(job->id), "/nameLab"), fb_mystery_prof_config::GetObj(job->id)->Name());
    // In a change, neither the empty profession nor the one already held can be picked.
    if (isChangeMode && (job->id == fb_mystery_prof_config_lib::none || job->id == mine)) {
      button->component<Button>()->setEnabled(false);
    }
    // The first button still enabled becomes the selection, so it must be tested after the lines
    // above have shut off the others. If none is left, no profession is shown.
    if (first == 0 && button->component<Button>()->enabled()) first = job->id;
  }
  if (first > 0) showJob(first);
}

void ChessWin::showJob(int button) {
  for (int job = 1; job <= kJobs; ++job) setActive(concat(jobPath(job), "/chooseImg"), job == button);
  const Handle<ItemData> data = get(jobPath(button))->ensure<ItemData>();
  // Until a list has put an id on the button, the button's own number serves as the id.
  _jobId = data->id > 0 ? data->id : button;
  // The price is the one that this profession's own button shows.
  _jobNeedMoney = data->num;
  const auto job = fb_mystery_prof_config::GetObj(_jobId);
  const std::string box = concat(kJobInfo, "/");
  setSprite(box + "jobIconImg", job->Job_Icon);
  setText(box + "jobNameLab", job->Name());
  // The maximum stands on both sides, because a profession on offer is shown with full energy.
  setText(box + "energyBox/numLab", concat(job->Max_Mp, "/", job->Max_Mp));
  setText(box + "beaconBox/numLab", concat(job->Posi_Num, "/", job->Posi_Num));
  setText(box + "skillBox/infoListBox/infoListGridBox/infoLab", job->Job_Skill());
  setText(box + "effBox/infoListBox/infoListGridBox/infoLab", job->Job_Eff());
  setActive(box + "chooseBt", !isChangeMode);
  setActive(box + "changeBt", isChangeMode);
  // Both buttons get the price, though only the one for the present mode is visible.
  for (const char* confirm : {"chooseBt", "changeBt"}) {
    setText(concat(box, confirm, "/moneyNumLab"), IncClass::showGrouped(_jobNeedMoney));
    setActive(concat(box, confirm, "/moneyNumLab"), _jobNeedMoney > 0);
  }
  setActive(box + "chooseBt/freeLab", _jobNeedMoney == 0);
  setActive(box + "changeBt/noChangeLab", _jobNeedMoney == 0);
}

// Ids below 2 are sent without a question; the others ask first, with the price in the text.
void ChessWin::confirmJob() {
  if (_jobId < 2) return sendJob();
  IncClass::confirmWin(Inter(text::BuyProfession, _jobNeedMoney), {this, [this] { sendJob(); }},
                       {this, [this] { chooseButton(*this).setEnabled(true); }});
}

void ChessWin::sendJob() {
  // The money is checked again on sending, after the question was answered. When it falls short
  // nothing is sent and the button is opened for another try.
  if (_jobId > 1 && Common::userVo->money < _jobNeedMoney) {
    IncClass::tipBuyRmbWin(_jobNeedMoney);
    return chooseButton(*this).setEnabled(true);
  }
  Net::send(send_set_prof{.tool_id = fbToolId, .prof_id = _jobId});
  // Stays shut until jobChosen gets the reply, so a second click cannot send the choice twice.
  chooseButton(*this).setEnabled(false);
}

void ChessWin::jobChosen(const recv_set_prof& reply) {
  // Opened whatever the result, so that a refused choice can be made again; the box closes only on
  // success.
  chooseButton(*this).setEnabled(true);
  if (IncClass::getBackResult(reply.result)) setActive(kJobBox, false);
}

// Beacons.

void ChessWin::placeBeacon() {
  if (!myItem || !myItem->dataVo) return;
  // Builds the answer to the dialog and sends nothing itself: the message goes out only when the
  // player agrees.
  const auto send = [this](bool withMoney) {
    return Callback<>{
        this, [this, withMoney] { Net::send(send_mystery_record_posi{.tool_id = fbToolId, .is_money = withMoney}); }};
  };
  // With no beacon left the question becomes one of buying, and the request is marked as paid with
  // money.
  if (myItem->dataVo->now_posi_num < 1) {
    return IncClass::confirmWin(Inter(text::BuyBeacon, _buyBeaconNeedMoney), send(true));
  }
  IncClass::confirmWin(Inter(text::PlaceBeacon), send(false));
}

// Repair.

void ChessWin::repairNow() { Net::send(send_repair_fb_mystery_rig{.tool_id = fbToolId, .need_met = _repairNeedMetal}); }

void ChessWin::switchAutoRepair() {
  const bool isOn = !isAutoRepair();
  platform::preferences().setInt(autoRepairKey(), isOn ? 1 : 0);
  setSprite(kRepairSwitch, isOn ? "repairBt_1" : "repairBt_0");
  // Switching on repairs at once if metal is needed, without waiting for the next draw.
  if (isOn && _repairNeedMetal > 0) repairNow();
}

void ChessWin::autoRepairOnDrawing() {
  if (!myItem || !myItem->dataVo || myItem->dataVo->team_state != 0) return;
  // Runs whenever the own token is drawn, so the metal is compared first; otherwise every draw
  // would send a request that the stock cannot cover.
  if (_repairNeedMetal >= 1 && isAutoRepair() && Common::userVo->metal >= _repairNeedMetal) repairNow();
}

// Coming back into play.

void ChessWin::relive() {
  if (Common::userVo->money < _reliveNeedMoney) return IncClass::tipBuyRmbWin(_reliveNeedMoney);
  IncClass::confirmWin(Inter(text::ConfirmRevive, _reliveNeedMoney),
                       {this, [this] { Net::send(send_mystery_relive_user{.tool_id = fbToolId}); }});
}

void ChessWin::startReliveClock() {
  every(kReliveClock, 0, 1, [this] { tickRelive(); });
}

// With 2 seconds left the label reads 1, then 0, and the next tick puts the repair switch back in
// place of the revival button. showOwnToken may set _userLastTime anew between ticks.
void ChessWin::tickRelive() {
  const int before = _userLastTime--;
  if (before > 0) {
    return setText(concat(kReliveBt, "/tipsLab"), Inter(text::ReliveIn, IncClass::secondToTime2(_userLastTime)));
  }
  setActive(kReliveBt, false);
  setActive(kRepairSwitch, true);
  cancelTimer(kReliveClock);
  // Repairs put off while the player was out of play are made up here.
  if (isAutoRepair() && _repairNeedMetal > 0) repairNow();
}

// Effects.

void ItemChessWinBuffList::initData(Ref<proto_eff_info> effect) {
  dataVo = std::move(effect);
  // The sign is dropped in the record itself; doing so again on a later showing changes nothing.
  dataVo->eff_num = std::abs(dataVo->eff_num);
  const auto row = eff_config::GetObj(dataVo->eff_id);
  setText("wayLab", row->Name());
  const std::string value =
      row->IsPro ? IncClass::showPercent(dataVo->eff_num * 100, 2) : IncClass::showNumber(dataVo->eff_num);
  setText("infoLab", IncClass::stringFormat(row->Info2(), {value}));
  // A count of uses always shows, a time only below two hours: 7199 seconds are shown, 7200 are
  // not.
  setActive("timeLab", dataVo->last_num > 0 || (dataVo->last_time >= 1 && dataVo->last_time < kLongBuffSeconds));
  // An effect counted in uses returns here and never starts a clock.
  if (dataVo->last_num >= 1) return setText("timeLab", Inter(text::NumberLeft, dataVo->last_num));
  if (dataVo->last_time < 1) return;
  setText("timeLab", Inter(text::BuffEndsIn, IncClass::secondToTime2(dataVo->last_time)));
  // Long effects run the clock too, behind their hidden label, so their rows are also removed at
  // the end.
  if (!isTimerPending(kBuffClock)) every(kBuffClock, 0, 1, [this] { tick(); });
}

// The row removes itself one tick after showing 0: from 2 it reads 1, then 0, and then it is
// destroyed.
void ItemChessWinBuffList::tick() {
  const int before = dataVo->last_time--;
  if (before < 1) {
    cancelTimer(kBuffClock);
    return node().destroy();
  }
  setText("timeLab", Inter(text::BuffEndsIn, IncClass::secondToTime2(dataVo->last_time)));
}

void ChessWin::showBuffs() {
  setActive(kBuffBox, true);
  const Handle<Node> grid = get(concat(kBuffBox, "/buffListBox/buffListGridBox/buffList"));
  // The rows are built anew on each opening; without this they would pile up. If the player has no
  // record yet, the box stays open but empty.
  grid->destroyChildren();
  if (!myItem || !myItem->dataVo) return;
  for (const auto& effect : myItem->dataVo->eff_list) addRow<ItemChessWinBuffList>(grid, effect);
}

// The score's rewards, shared out over the players of the board.

void ChessWin::showRewards() {
  if (Windows::isOpen(WinName::RaidRewardWin) || rewardVos.empty()) return;
  List<Ref<proto_mystery_user_info>> seats;
  // An empty seat is passed as null, not left out, so that an entry's index still tells its seat.
  for (const auto& token : playerList) seats.push_back(token ? token->dataVo : nullptr);
  if (auto* rewards = openWindow<RaidRewardWin>()) rewards->showRewardBox(seats, rewardVos);
}

void ChessWin::swapBoxes() {
  // Each box is flipped by itself, so the two take turns only as long as they start out opposite.
  setActive(kShipBox, !get(kShipBox)->active());
  setActive(kSkillBox, !get(kSkillBox)->active());
}

}  // namespace pelundo
