// The planet's lord, handing the planet to another guild, and giving it up.

#include "app/amounts.h"
#include "app/common.h"
#include "app/dialogs.h"
#include "app/names.h"
#include "app/rows.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "galaxy/manor/manor_win.h"
#include "protocol/present.h"
#include "protocol/proto_guild_member_info.h"
#include "protocol/proto_user_guild_info.h"
#include "protocol/proto_user_info.h"
#include "texts/galaxy/manor.h"
#include "texts/guild/league_win.h"
#include "ui/markup.h"

namespace pelundo {
namespace {

constexpr std::string_view kLordBox = "AnchorCenter/setLordBox";
constexpr std::string_view kMembers = "AnchorCenter/setLordBox/memberListBox/memberListGridBox/memberList";
constexpr std::string_view kChooseBox = "AnchorCenter/chooseBox";
constexpr std::string_view kGuilds = "AnchorCenter/chooseBox/leagueListBox/leagueListGridBox/leagueList";

// Deadlines in this file are absolute times compared with this clock from the player's record, so
// a wait in seconds is the deadline minus now().
int now() { return Common::userVo->system_time; }

}  // namespace

// The row starts unmarked, because choosing is the window's job: the tap looks the window up at
// that moment and hands it this row, and chooseMemberItem moves the mark.
void ItemManorWinSetLordBoxMemberList::initData(Ref<proto_guild_member_info> member) {
  dataVo = member;
  setSprite("headImg", member->user_pic);
  setText("nameLab", IncClass::getUserName(member->short_user_name));
  setText("weekHonorNumLab", Inter(text::WeekHonorOf, IncClass::showGrouped(member->week_honor)));
  setActive("chooseImg", false);
  onTap(node(), [this] {
    if (auto* window = ManorWin::Instance.get()) window->chooseMemberItem(*this);
  });
}

void ItemManorWinSetLordBoxMemberList::choose(bool isChosen) { setActive("chooseImg", isChosen); }

// Works like the member row, but the tap goes to chooseTransferLeagueItem, which also reveals the
// confirm button.
void ItemManorWinChooseLeagueList::initData(Ref<proto_user_guild_info> guild) {
  dataVo = guild;
  setSprite("leagueIcon", concat("league", guild->icon_id));
  setText("leagueLv", IncClass::showLevel(guild->lv));
  setText("leagueName", IncClass::getGuildName(guild->short_guild_name));
  setText("leagueCivilization", IncClass::showGrouped(guild->now_civilization_num));
  setText("leaderName", IncClass::getUserName(guild->short_user_name));
  setText("manorNum", guild->planet_num);
  setActive("chooseImg", false);
  onTap(node(), [this] {
    if (auto* window = ManorWin::Instance.get()) window->chooseTransferLeagueItem(*this);
  });
}

void ItemManorWinChooseLeagueList::choose(bool isChosen) { setActive("chooseImg", isChosen); }

void ManorWin::bindLord() {
  onTap("AnchorCenter/adminBox/setLordBt", [this] { showSetLordBox(); });
  onTap(concat(kLordBox, "/infoBox/confirmBt"), [this] { sendSetLord(); });
  onTap(concat(kLordBox, "/infoBox/cancelBt"), [this] { sendCancelLord(); });
  onTap("AnchorCenter/infoBox/transferBt", [this] { showChooseLeagueList(); });
  onTap(concat(kChooseBox, "/transferConfirmBt"), [this] { sendTransferPlanet(); });
  onTap("AnchorCenter/infoBox/giveUpBt", [this] { sendGiveUpManor(); });
}

void ManorWin::showSetLordBox() { Net::send(send_get_planet_member_list{}); }

// Builds the member list from the reply and opens the box. The buttons and the tip are hidden
// first because an empty list chooses nobody; otherwise chooseMemberItem decides about them again
// for the first row.
void ManorWin::getSetLordMemberList(const recv_get_planet_member_list& reply) {
  setActive(kLordBox, true);
  for (const auto child : {"confirmBt", "cancelBt", "tipsLab"}) setActive(concat(kLordBox, "/infoBox/", child), false);
  Node& list = *get(kMembers);
  list.destroyChildren();
  // The former choice pointed at a row that has just been destroyed, so it is dropped with the
  // rows. sendSetLord relies on this being empty when nobody is chosen.
  nowChooseMemberItem = {};
  // A planet that came only by a push has no rows looked up, so no area to weigh the members or word the tip by.
  if (!hasPlanet() || !mapAreaConfigVo) return;
  const int area = planetAreaId();
  for (const auto& member : reply.member_list) {
    if (!member) continue;
    // While the planet has a lord, his is the only row kept, so the box can only offer his
    // dismissal. With user_id 42 just member 42 passes; with user_id 0 every member goes on to the
    // next test.
    if (nowVo->user_id >= 1 && member->user_id != nowVo->user_id) continue;
    // A member who governs a planet elsewhere cannot govern this one too.
    if (member->planet_map_area_id >= 1 && member->planet_map_area_id != area) continue;
    addRowFrom<ItemManorWinSetLordBoxMemberList>("ItemSetLordBoxMemberList", list, member);
  }
  const auto rows = rowsOf<ItemManorWinSetLordBoxMemberList>(list);
  if (!rows.empty()) chooseMemberItem(*rows.front());
}

// Fills the detail side from the chosen row and works out both waits anew. It reads nowVo and
// mapAreaConfigVo unchecked, so rows may exist only while both are set, which getSetLordMemberList
// sees to before it adds any.
void ManorWin::chooseMemberItem(ItemManorWinSetLordBoxMemberList& row) {
  chooseRow(nowChooseMemberItem, row);
  const proto_guild_member_info& member = *row.dataVo;
  // With a cool-down ending at 1000 and a clock of 940 this gives 60 seconds; zero or less means
  // the wait is over.
  setTimeNum = member.set_planet_cool_time - now();
  recallTimeNum = member.recall_time - now();
  const bool hasLord = nowVo->user_id > 0;
  // Appointing needs a planet without a lord, dismissing needs one with a lord, so the two buttons
  // are never switched on together here. With a lord and recallTimeNum at 30 neither shows, only
  // the tip.
  setActive(concat(kLordBox, "/infoBox/confirmBt"), !hasLord && setTimeNum < 1);
  setActive(concat(kLordBox, "/infoBox/cancelBt"), hasLord && recallTimeNum < 1);
  setActive(concat(kLordBox, "/infoBox/tipsLab"), setTimeNum >= 1 || recallTimeNum > 0);
  setSprite(concat(kLordBox, "/infoBox/headImg"), member.user_pic);
  setText(concat(kLordBox, "/infoBox/nameLab"), IncClass::getUserName(member.short_user_name));
  if (recallTimeNum < 1 && setTimeNum < 1) return;
  showLordTip();
  // The timers read the shared fields at each tick, so one that is already pending carries on with
  // the newly chosen member's seconds. Two timers on one field would take it down twice as fast.
  if (recallTimeNum > 0 && !isTimerPending("recallLordTimer"))
    every("recallLordTimer", 0, 1, [this] { recallLordTimer(); });
  if (setTimeNum > 0 && !isTimerPending("setLordTimer")) every("setLordTimer", 0, 1, [this] { setLordTimer(); });
}

// Words the tip at once on choosing, before the timers take over the label. The recall wait goes
// first when both run: with 90 seconds to recall and 300 to appoint, the tip speaks of the 90.
void ManorWin::showLordTip() {
  const std::string title = Inter(text::PlanetTitle, mapAreaConfigVo->Name());
  const std::string tip = recallTimeNum >= 1
                              ? Inter(text::LordRecallIn, IncClass::secondToDayTime(recallTimeNum), title)
                              : Inter(text::LordAppointIn, IncClass::secondToDayTime(setTimeNum), title);
  setText(concat(kLordBox, "/infoBox/tipsLab"), tip);
}

// Each cool-down counts down on its own: it ends one tick after it has shown its last second.
void ManorWin::setLordTimer() {
  // The old value decides and the lowered one is shown. Starting from 2, the ticks show 1, then 0,
  // and the third finds 0 and hides the tip.
  const int before = setTimeNum--;
  if (before < 1) {
    setActive(concat(kLordBox, "/infoBox/tipsLab"), false);
    // The lord is looked at again now, not when the row was chosen, since the planet's record may
    // have changed during the wait.
    setActive(concat(kLordBox, "/infoBox/confirmBt"), nowVo->user_id == 0);
    return;
  }
  setText(concat(kLordBox, "/infoBox/tipsLab"), Inter(text::LordAppointIn, IncClass::secondToDayTime(setTimeNum),
                                                      Inter(text::PlanetTitle, mapAreaConfigVo->Name())));
}

// The counterpart for dismissal: it counts recallTimeNum in the same way, but brings back the
// cancel button, and only while the planet has a lord.
void ManorWin::recallLordTimer() {
  const int before = recallTimeNum--;
  if (before < 1) {
    setActive(concat(kLordBox, "/infoBox/tipsLab"), false);
    setActive(concat(kLordBox, "/infoBox/cancelBt"), nowVo->user_id > 0);
    return;
  }
  setText(concat(kLordBox, "/infoBox/tipsLab"), Inter(text::LordRecallIn, IncClass::secondToDayTime(recallTimeNum),
                                                      Inter(text::PlanetTitle, mapAreaConfigVo->Name())));
}

// Keeps the member's record rather than the row, so the request names the person the question was
// about even if another row is chosen or the list is rebuilt while the dialog is open.
void ManorWin::sendSetLord() {
  if (!nowChooseMemberItem || !hasPlanet()) return;
  const auto member = nowChooseMemberItem->dataVo;
  IncClass::confirmWin(Inter(text::AppointAsk, escapeMarkup(IncClass::getUserName(member->short_user_name)),
                             Inter(text::PlanetTitle, mapAreaConfigVo->Name())),
                       {this, [this, member] {
                          Net::send(send_set_planet_chief{.planet_id = nowVo->id, .tuser_id = member->user_id});
                          setActive(kLordBox, false);
                        }});
}

void ManorWin::sendCancelLord() {
  if (!hasPlanet()) return;
  IncClass::confirmWin(Inter(text::DismissLordAsk, Inter(text::PlanetTitle, mapAreaConfigVo->Name())),
                       {this, [this] {
                          // Dismissal is the same request as appointment with user 0, matching the
                          // planet's record, where user_id 0 means that there is no lord.
                          Net::send(send_set_planet_chief{.planet_id = nowVo->id, .tuser_id = 0});
                          setActive(kLordBox, false);
                        }});
}

// Opens the guild list only when the planet may be handed over: the time lock is tested first,
// then whether a lord is still in office.
void ManorWin::showChooseLeagueList() {
  if (!hasPlanet()) return;
  // nowVo->time is the moment from which a transfer is allowed. With 5000 there and a clock of
  // 4400, the tip names the remaining 600 seconds.
  if (now() < nowVo->time)
    return IncClass::tipTextWin(Inter(text::TransferLaterTip, IncClass::secondToTime(nowVo->time - now())));
  if (nowVo->user_id > 0) return IncClass::tipTextWin(text::PlanetMustBeLordless);
  setActive(kChooseBox, true);
  // Hidden until chooseTransferLeagueItem runs, because the box opens before the list has arrived
  // and nothing is chosen yet.
  setActive(concat(kChooseBox, "/transferConfirmBt"), false);
  Net::send(send_get_transfer_guild_list{});
}

// Unlike the lord's list, no row is chosen in advance, so handing the planet over takes a
// deliberate pick. The old choice is dropped before the rows are filled again.
void ManorWin::getLeagueList(const recv_get_transfer_guild_list& reply) {
  setActive(kChooseBox, true);
  nowTransferLeagueItem = {};
  const auto guilds = present(reply.guild_list);
  fillRows<ItemManorWinChooseLeagueList>(*get(kGuilds), guilds);
  setActive(concat(kChooseBox, "/noTipsLab"), guilds.empty());
}

void ManorWin::chooseTransferLeagueItem(ItemManorWinChooseLeagueList& row) {
  chooseRow(nowTransferLeagueItem, row);
  setActive(concat(kChooseBox, "/transferConfirmBt"), true);
}

// The guild's record is held by the dialog's callback, so a later change of row does not alter who
// receives the planet. The box closes on sending, without waiting for the answer.
void ManorWin::sendTransferPlanet() {
  if (!nowTransferLeagueItem || !hasPlanet()) return;
  const auto guild = nowTransferLeagueItem->dataVo;
  IncClass::confirmYesWin(Inter(text::PlanetHandOverAsk, escapeMarkup(IncClass::getGuildName(guild->short_guild_name))),
                          {this, [this, guild] {
                             Net::send(send_transfer_planet{.planet_id = nowVo->id, .user_guild_id = guild->id});
                             setActive(kChooseBox, false);
                           }});
}

// The lord must be dismissed first, as for a transfer. Once confirmed, the window closes straight
// after sending, whatever the answer will be.
void ManorWin::sendGiveUpManor() {
  if (!hasPlanet()) return;
  if (nowVo->user_id > 0) return IncClass::tipTextWin(text::PlanetMustBeLordless);
  IncClass::confirmYesWin(concat(Inter(text::PlanetMustBeLordless), "\n", Inter(text::GiveUpPlanetAsk)),
                          {this, [this] {
                             Net::send(send_give_up_planet{.planet_id = nowVo->id});
                             closeWin();
                           }});
}

}  // namespace pelundo
