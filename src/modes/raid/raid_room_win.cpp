/*
 * Runs the room in which a raid team gathers, with the host in seat 1 and the members in the seats
 * after it. The window asks for the room when it starts; showRoom then draws it whole, and
 * mergeMembers works later changes into it. Both store the seats and the player's own record, then
 * call refreshButtons, which derives from them what the player may press. Most taps only send a
 * request, and the server's answers come back through requestData. The lock, the score asked for
 * and the wait between calls for members are kept beside the seats.
 */
#include "modes/raid/raid_room_win.h"

#include "app/amounts.h"
#include "app/constants/battle.h"
#include "app/dialogs.h"
#include "app/hints.h"
#include "app/names.h"
#include "app/names/war.h"
#include "app/openers.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/state/battle.h"
#include "app/state/player.h"
#include "app/tips.h"
#include "app/windows.h"
#include "fleet/cards/item_rig_hero.h"
#include "protocol/187_raid_room.h"
#include "protocol/present.h"
#include "protocol/proto_hero_info.h"
#include "protocol/proto_index_fb_info.h"
#include "protocol/proto_rig_info.h"
#include "protocol/proto_room_user_info.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_user_convey_info.h"
#include "protocol/proto_user_info.h"
#include "support/random.h"
#include "tables/fb_type_config.h"
#include "texts/hud/hud.h"
#include "texts/modes/raid_room.h"
#include "ui/button.h"

namespace pelundo {
namespace {

using User = Ref<proto_room_user_info>;

constexpr int kCards = 5;
constexpr int kMostCode = 99999;
constexpr char kCallTimer[] = "call";
constexpr char kInviteList[] = "AnchorCenter/inviteBox/inviteListBox/inviteListGridBox/inviteList";
constexpr char kLock[] = "AnchorCenter/lockRoomBt";

// Seats count from 1, while the seats list counts from 0, so seat n is kept at n − 1. Seat 1 has a
// box of its own; seat 3 gives "AnchorCenter/playerList/playerBox3".
std::string seatPath(int seat) {
  return seat == 1 ? std::string("AnchorCenter/teamLeaderBox") : concat("AnchorCenter/playerList/playerBox", seat);
}

/// A fleet's power is that of its ships.
int fleetPower(const proto_room_user_info& user) {
  // The sum is kept in 64 bits and capped only at the end, so that a huge fleet cannot wrap to a
  // negative power: two ships of 1,500,000,000 give 2,147,483,647. A captain without a ship adds
  // nothing.
  std::int64_t power = 0;
  for (const auto& captain : present(user.hero_list))
    power += captain->user_rig_info ? captain->user_rig_info->power : 0;
  return static_cast<int>(std::min<std::int64_t>(power, std::numeric_limits<int>::max()));
}

}  // namespace

void ItemRaidRoomWinInviteList::initData(Ref<proto_user_convey_info> player, RaidRoomWin* room) {
  setSprite("headImg", player->user_pic);
  setText("nameLab", IncClass::getUserName(player->short_user_name));
  const auto& guild = player->short_guild_info;
  const bool hasGuild = guild->guild_id > 0;
  setActive("leagueNameLab", hasGuild);
  if (hasGuild) {
    setText("leagueNameLab", IncClass::getGuildName(guild));
    setSprite("leagueNameLab/leagueIconImg", concat("league", guild->guild_icon_id));
  }
  const std::int64_t userId = player->user_id;
  // The handler keeps a plain pointer to the window, so a row must not outlive it. Nothing in the
  // row turns the button on again, which limits a player to one invitation per row.
  onTap("inviteBt", [this, room, userId] {
    room->invite(userId);
    get<Button>("inviteBt")->setEnabled(false);
  });
}

void RaidRoomWin::created() { placeWindow<ITeamChatWin>(*get("AnchorBottomLeft/chatBox")); }

void RaidRoomWin::started() {
  // The code starts at 1 because 0 stands for an open room. It is drawn once per start and used
  // when the host locks the room, unless showRoom finds a code already set and takes that one
  // over.
  lockCode = Random::shared().range(1, kMostCode + 1);
  onTap("AnchorBottomRight/setShipBt", [this] { showOwnFleet(); });
  onTap("AnchorBottomRight/readyBt", [this] { setReady(true); });
  onTap("AnchorBottomRight/cancelReadyBt", [this] { setReady(false); });
  onClick("AnchorBottomRight/startBt", [this] { start(); });
  onClick("AnchorCenter/adjustBox/reconfigureBt", [this] {
    playButtonSound();
    editFleet();
  });
  onTap(seatPath(1), [this] { lookAtSeat(seatPath(1)); });
  for (int seat = kFirstMemberSeat; seat <= kLastSeat; ++seat) {
    onTap(seatPath(seat), [this, seat] { lookAtSeat(seatPath(seat)); });
    onTap(seatPath(seat) + "/infoBox/kickOutBt", [this, seat] {
      // The seat is read at the tap, not when the handler is bound, so the message names whoever
      // sits there now, and an empty seat sends nothing.
      if (const User& member = seats[seat - 1])
        Net::send(send_room_kick_member{.room_id = roomId, .user_id = member->user_id});
    });
  }
  onTap(kLock, [this] { toggleLock(); });
  onTap("AnchorCenter/settingBt", [this] {
    setActive("AnchorCenter/settingBox", true);
    refreshButtons();
  });
  onTap("AnchorCenter/settingBox/addBt", [this] { changeScore(kScoreStep); });
  onTap("AnchorCenter/settingBox/reduceBt", [this] { changeScore(-kScoreStep); });
  onTap("AnchorCenter/inviteBt", [this] { openInvite(); });
  onClick("AnchorCenter/inviteBox/inviteFriendBt", [this] { showInviteTab(false, true); });
  onClick("AnchorCenter/inviteBox/inviteLeagueBt", [this] { showInviteTab(true, true); });
  onTap("AnchorCenter/inviteBox/inviteTeamBt", [this] { callForMembers(); });
  onTap("AnchorCenter/exitBt", [this] { askExit(); });
  for (const char* box : {"adjustBox", "inviteBox", "settingBox"}) {
    // The handler may keep `box`, since it points to a string literal that outlives the loop.
    onTap(concat("AnchorCenter/", box, "/closeBt"), [this, box] { setActive(concat("AnchorCenter/", box), false); });
    setActive(concat("AnchorCenter/", box), false);
  }
  // Which of these buttons fit depends on the player's role and fleet, unknown until the room
  // arrives, so they start hidden. refreshButtons shows them later, except for reconfigureBt,
  // which showFleet controls.
  for (const char* hidden :
       {"AnchorBottomRight/cancelReadyBt", "AnchorCenter/settingBt", "AnchorBottomRight/startBt",
        "AnchorBottomRight/readyBt", "AnchorCenter/adjustBox/reconfigureBt", "AnchorCenter/inviteBt"}) {
    setActive(hidden, false);
  }
  Net::send(send_get_room_info_list{.room_id = roomId});
}

// The answers to getting ready and to kicking only report their result here; the seats change when
// the server pushes the members to mergeMembers.
void RaidRoomWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_get_room_info_list& reply) { showRoom(reply); },
      [this](const recv_ref_room_user_info& push) { mergeMembers(push); },
      [](const recv_room_user_ok& reply) { IncClass::getBackResult(reply.result); },
      [](const recv_room_kick_member& reply) { IncClass::getBackResult(reply.result); },
      [this](const recv_room_open_battle& reply) { startReply(reply); },
      [this](const recv_set_room_pwd& reply) { lockReply(reply); },
      [this](const recv_get_room_please_user_list& reply) { showInvitable(reply); });
}

void RaidRoomWin::showRoom(const recv_get_room_info_list& reply) {
  pwd = reply.pwd;
  if (pwd > 0) lockCode = pwd;
  raidVo = reply.fb_info;
  // A negative score means that none is given, and the one known so far stays.
  if (reply.need_socre >= 0) needScore = reply.need_socre;
  showLock();
  pushCoolTimeNum = reply.last_time;
  runCallCountdown();

  if (raidVo) {
    const auto kind = fb_type_config::GetObj(raidVo->fb_type_id);
    const std::string box = "AnchorCenter/raidInfoBox/";
    setSprite(box + "rankImg", concat("RankIcon_", raidVo->hard));
    setText(box + "raidNameLab", kind->Name());
    setText(box + "raidInfoLabBox/raidInfoLabGridBox/raidInfoLab", kind->Info());
    // The stars shown are one below the stored ranks: ranks 1 to 6 read as 0 to 5.
    setText(box + "starMinNumLab", raidVo->min_rank - 1);
    setText(box + "starMaxNumLab", raidVo->max_rank - 1);
    setText(box + "playerNumLab", concat(raidVo->min_member, "~", raidVo->max_member));
  }
  // The member seats are emptied before the reply is drawn, or somebody who has left would stay
  // visible. With max_member 3, seats up to 3 wait for players and those above are closed; without
  // raid data every seat counts as open.
  const int seatsOpen = raidVo ? raidVo->max_member : kLastSeat;
  for (int seat = kFirstMemberSeat; seat <= kLastSeat; ++seat) {
    seats[seat - 1] = nullptr;
    setActive(seatPath(seat) + "/infoBox", false);
    setActive(seatPath(seat) + "/waitTips", seat <= seatsOpen);
    setActive(seatPath(seat) + "/closeTips", seat > seatsOpen);
  }
  const auto members = present(reply.user_list);
  // This must be settled before the loop, because showMember reads isHost to decide on the kick
  // button, and the host's own record may come after those of the members.
  isHost = members.any([](const User& each) { return each->user_id == Common::userId && each->is_room_host; });
  for (const User& user : members) {
    if (user->user_id == Common::userId) myInfoVo = user;
    user->is_room_host ? showHost(user) : showMember(user);
  }
  refreshButtons();
}

void RaidRoomWin::mergeMembers(const recv_ref_room_user_info& push) {
  const auto members = present(push.user_list);
  // A push may leave the player out, so his absence says nothing about his role, and isHost is
  // only ever raised here. showRoom sets it either way.
  if (members.any([](const User& each) { return each->user_id == Common::userId && each->is_room_host; })) {
    isHost = true;
  }
  for (const User& user : members) {
    // An id of 0 marks an empty seat, which must not be taken for the player while his own id is
    // still 0.
    if (user->user_id == Common::userId && user->user_id != 0) {
      myInfoVo = user;
      if (get("AnchorCenter/adjustBox")->active()) showOwnFleet();
    }
    user->is_room_host ? showHost(user) : showMember(user);
  }
  refreshButtons();
}

// The host goes to seat 1 whatever `posi` says, and his box gets no ready mark and no kick button
// here.
void RaidRoomWin::showHost(const User& host) {
  seats[0] = host;
  const std::string box = seatPath(1) + "/infoBox/";
  setActive(seatPath(1) + "/infoBox", true);
  setText(box + "nameLab", IncClass::getUserName(host->short_user_name));
  setSprite(box + "headImg", host->user_pic);
  setText(box + "scoreNumLab", host->fb_score);
  setText(box + "battlePointNumLab", IncClass::showGrouped(fleetPower(*host)));
}

void RaidRoomWin::showMember(const User& member) {
  const int seat = member->posi;
  // A seat that the room does not have is nobody's.
  if (seat < kFirstMemberSeat || seat > kLastSeat) return;
  // A record without a user empties its seat: null is stored, the waiting hint returns, and the
  // early return leaves the name and the fleet unread.
  const bool isTaken = member->user_id > 0;
  seats[seat - 1] = isTaken ? member : nullptr;
  const std::string box = seatPath(seat) + "/infoBox/";
  setActive(seatPath(seat) + "/waitTips", !isTaken);
  setActive(seatPath(seat) + "/infoBox", isTaken);
  if (!isTaken) return;
  setActive(box + "readyImg", member->is_ok);
  setText(box + "nameLab", IncClass::getUserName(member->short_user_name));
  setSprite(box + "headImg", member->user_pic);
  const int power = fleetPower(*member);
  setText(box + "battlePointNumLab", power < 1 ? Inter(text::NoFleetSet) : IncClass::showGrouped(power));
  setText(box + "scoreNumLab", member->fb_score);
  setActive(box + "kickOutBt", isHost);
}

// Rights come from the player's own record, not from isHost. Until that record is known, the
// host's settings and lock and both ready buttons are hidden, and the early return leaves the rest
// as it was. Run this after any change to the seats, the score or that record.
void RaidRoomWin::refreshButtons() {
  setText("AnchorCenter/settingBox/scoreNumLab", needScore);
  setText("AnchorCenter/raidInfoBox/scoreNumLab", needScore);
  const bool isHostNow = myInfoVo && myInfoVo->is_room_host;
  setActive("AnchorCenter/settingBt", isHostNow);
  setActive(kLock, isHostNow);
  // Only a member with a fleet can get ready. Of the two buttons he sees the one that fits
  // `is_ok`; a host, or a member without captains, sees neither.
  const bool isMemberWithFleet = myInfoVo && !myInfoVo->is_room_host && !myInfoVo->hero_list.empty();
  setActive("AnchorBottomRight/readyBt", isMemberWithFleet && !myInfoVo->is_ok);
  setActive("AnchorBottomRight/cancelReadyBt", isMemberWithFleet && myInfoVo->is_ok);
  if (isMemberWithFleet && !myInfoVo->is_ok) IncClass::buttonTip(*get("AnchorBottomRight/readyBt"));
  if (!myInfoVo) return;
  setActive("AnchorBottomRight/startBt", isHostNow);
  setActive("AnchorCenter/exitBt", isHostNow);
  setActive("AnchorCenter/inviteBt", isHostNow);
  // The hint to invite is given once. As the exchange runs only for a host, a plain member does
  // not use it up before he becomes one.
  if (isHostNow && std::exchange(isFirst, false)) IncClass::buttonTip(*get("AnchorCenter/inviteBt"));
  if (myInfoVo->hero_list.empty()) IncClass::buttonTip(*get("AnchorBottomRight/setShipBt"));
  // Seat 1 is skipped, since the host need not be ready. Empty seats are null and hold nothing up,
  // so only a seated member who is not ready blocks the start.
  const bool isAnyoneUnready = std::ranges::any_of(
      seats.begin() + 1, seats.end(), [](const User& each) { return each && each->user_id > 0 && !each->is_ok; });
  get<Button>("AnchorBottomRight/startBt")->setEnabled(!isAnyoneUnready);
  // A player who is ready must cancel that before he can change his ships.
  get<Button>("AnchorBottomRight/setShipBt")->setEnabled(!myInfoVo->is_ok);
}

// The buttons turn at once, before the server answers. The stored record is left alone, so the
// next refreshButtons draws them from what the server last reported.
void RaidRoomWin::setReady(bool isReady) {
  Net::send(send_room_user_ok{.room_id = roomId, .is_ok = isReady});
  setActive("AnchorBottomRight/readyBt", !isReady);
  setActive("AnchorBottomRight/cancelReadyBt", isReady);
  get<Button>("AnchorBottomRight/setShipBt")->setEnabled(!isReady);
}

void RaidRoomWin::showOwnFleet() {
  playButtonSound();
  if (!myInfoVo || myInfoVo->hero_list.empty()) return editFleet();
  showFleet(myInfoVo);
}

void RaidRoomWin::showFleet(const User& user) {
  setActive("AnchorCenter/adjustBox", true);
  setActive("AnchorCenter/adjustBox/reconfigureBt", user->user_id == Common::userId);
  setText("AnchorCenter/adjustBox/allPowerNumLab", IncClass::showGrouped(fleetPower(*user)));
  const auto captains = present(user->hero_list);
  for (int card = 1; card <= kCards; ++card) {
    const auto view = get(concat("AnchorCenter/adjustBox/itemRigList", card))->ensure<ItemRigHero>();
    // The cards are reused from one fleet to the next, so each is cleared first; after a fleet of
    // five, one of three would otherwise still show two old ships.
    view->clearData();
    // A fleet larger than the cards shows its first five.
    if (card <= captains.size()) view->initData(captains[card - 1]);
  }
}

void RaidRoomWin::editFleet() {
  if (!raidVo) return;
  // The raid and the kind of battle are handed over through shared state, so both must be set
  // before the window opens.
  Common::raidId = raidVo->id;
  Common::battleTypeClient = BattleType::RaidTeamEdit;
  openWindow(WinName::WarWin);
}

// Finds the seat's number by comparing the path with that of each seat. An empty seat opens
// nothing.
void RaidRoomWin::lookAtSeat(std::string_view seat) {
  for (int n = 1; n <= kLastSeat; ++n) {
    if (seatPath(n) != seat) continue;
    const User& user = seats[n - 1];
    if (user && user->user_id != 0) showFleet(user);
  }
}

void RaidRoomWin::toggleLock() {
  if (!myInfoVo || !myInfoVo->is_room_host) return;
  const bool isLocking = !isOn(kLock);
  setOn(kLock, isLocking);
  // One message carries both the code and the score, and the one that is not meant to change is
  // sent as −1; changeScore does the same with the code. A code of 0 opens the room. `pwd` itself
  // changes only in lockReply.
  Net::send(send_set_room_pwd{.room_id = roomId, .pwd = isLocking ? lockCode : 0, .need_socre = -1});
}

void RaidRoomWin::showLock() { setOn(kLock, pwd > 0); }

void RaidRoomWin::changeScore(int step) {
  // At either end the score stays put, so reducing from 0 gives 0 again, and the message is sent
  // all the same.
  needScore = std::clamp(needScore + step, 0, kMostScore);
  Net::send(send_set_room_pwd{.room_id = roomId, .pwd = -1, .need_socre = needScore});
  refreshButtons();
}

void RaidRoomWin::lockReply(const recv_set_room_pwd& reply) {
  if (IncClass::getBackResult(reply.result)) {
    if (reply.pwd >= 0) pwd = reply.pwd;
    if (reply.need_socre >= 0) needScore = reply.need_socre;
  }
  // The look follows the code that the server holds, so a refused change shows the room as it still is.
  showLock();
  refreshButtons();
}

void RaidRoomWin::start() {
  playButtonSound();
  // Turned off at once, so that a second tap does not send another start; refreshButtons decides
  // on it again.
  get<Button>("AnchorBottomRight/startBt")->setEnabled(false);
  Net::send(send_room_open_battle{.room_id = roomId});
}

void RaidRoomWin::startReply(const recv_room_open_battle& reply) {
  playButtonSound();
  // Joining needs the raid's type, so without raid data even a good answer leads nowhere.
  if (!IncClass::getBackResult(reply.result) || !raidVo) return;
  IncClass::joinRaidTeam(raidVo->fb_type_id, reply.tool_id);
}

void RaidRoomWin::openInvite() {
  setActive("AnchorCenter/inviteBox", true);
  IncClass::buttonTip(*get("AnchorCenter/inviteBox/inviteTeamBt"));
  showInviteTab(false, false);
}

void RaidRoomWin::showInviteTab(bool isGuild, bool withSound) {
  if (withSound) playButtonSound();
  // The return comes before the tabs are switched, so a player without a guild stays on the tab he
  // had, and no list is asked for.
  if (isGuild && Common::userVo->short_guild_info->guild_id == 0) return IncClass::tipTextWin(Inter(text::NeedsGuild));
  setOn("AnchorCenter/inviteBox/inviteFriendBt", !isGuild);
  setOn("AnchorCenter/inviteBox/inviteLeagueBt", isGuild);
  Net::send(send_get_room_please_user_list{.is_guild = isGuild, .fb_id = raidVo ? raidVo->id : 0});
}

void RaidRoomWin::showInvitable(const recv_get_room_please_user_list& reply) {
  const auto list = get(kInviteList);
  list->destroyChildren();
  // Players that the list holds absent are left out, as is the player himself.
  for (const auto& player : present(reply.user_list)) {
    if (player->user_id != Common::userId) addRow<ItemRaidRoomWinInviteList>(list, player, this);
  }
  setActive("AnchorCenter/inviteBox/noTipsLab", list->children().empty());
}

// The invitation carries `pwd`, the code in force, which is 0 for an open room. lockCode would be
// wrong here, as it may never have been set on the room.
void RaidRoomWin::invite(std::int64_t userId) {
  Net::send(
      send_room_please{.user_id_list = {userId}, .room_id = roomId, .pwd = pwd, .fb_id = raidVo ? raidVo->id : 0});
}

void RaidRoomWin::callForMembers() {
  // The full wait starts without an answer from the server; a later showRoom replaces it with the
  // seconds that the room reports.
  pushCoolTimeNum = kCallCoolSeconds;
  Net::send(send_room_team_chat{.room_id = roomId});
  runCallCountdown();
  IncClass::tipTextWin(Inter(text::CalledForMembers));
}

// The button shows the whole wait at once and opens when the server takes a call again: 180 seconds after the
// last one, or the seconds left that the room reports.
void RaidRoomWin::runCallCountdown() {
  showCallWait();
  // A running timer needs no restart, because each tick reads pushCoolTimeNum anew and so takes up
  // a changed wait.
  if (!isTimerPending(kCallTimer)) every(kCallTimer, 1, 1, [this] { tickCall(); });
}

void RaidRoomWin::tickCall() {
  // With 2 seconds left the ticks leave 1 and then 0, which opens the button. The third finds 0,
  // puts the count back from −1 to 0 and ends the timer.
  const int before = pushCoolTimeNum--;
  if (before < 1) {
    pushCoolTimeNum = 0;
    cancelTimer(kCallTimer);
  }
  showCallWait();
}

void RaidRoomWin::showCallWait() {
  const std::string button = "AnchorCenter/inviteBox/inviteTeamBt/";
  if (pushCoolTimeNum > 0) setText(button + "timeLab", pushCoolTimeNum);
  setActive(button + "timeLab", pushCoolTimeNum > 0);
  setActive(button + "btLab", pushCoolTimeNum < 1);
  get<Button>("AnchorCenter/inviteBox/inviteTeamBt")->setEnabled(pushCoolTimeNum < 1);
}

void RaidRoomWin::askExit() {
  IncClass::confirmWin(Inter(text::AskCloseRoom),
                       {this, [this] {
                          // The id is copied because the window closes before the message is sent,
                          // and its own field should not be read after that.
                          const std::int64_t room = roomId;
                          closeWin();
                          Net::send(send_room_out_member{.room_id = room, .is_trusteeship = false});
                        }});
}

// Before the player's own record is known, the window just closes and no message is sent. A host
// or a ready member is asked first and leaves with is_trusteeship true. A member who is not ready
// leaves without a question and with false, as the host does through askExit.
void RaidRoomWin::clickCloseWin() {
  if (!myInfoVo) return BaseUI::clickCloseWin();
  const std::int64_t room = roomId;
  const auto leaveKeepingSeat = [this, room] {
    Net::send(send_room_out_member{.room_id = room, .is_trusteeship = true});
    BaseUI::clickCloseWin();
  };
  if (myInfoVo->is_room_host) return IncClass::confirmWin(Inter(text::AskLeaveAsHost), {this, leaveKeepingSeat});
  if (myInfoVo->is_ok) return IncClass::confirmWin(Inter(text::AskLeaveWhenReady), {this, leaveKeepingSeat});
  Net::send(send_room_out_member{.room_id = room, .is_trusteeship = false});
  BaseUI::clickCloseWin();
}

}  // namespace pelundo
