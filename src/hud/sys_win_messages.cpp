// What the server tells the HUD, and the push rows that come of it.

#include "app/constants/goods.h"
#include "app/constants/platform.h"
#include "app/contracts/login.h"
#include "app/contracts/modes.h"
#include "app/contracts/social.h"
#include "app/dialogs.h"
#include "app/fun_id.h"
#include "app/item_data.h"
#include "app/main.h"
#include "app/names.h"
#include "app/names/modes.h"
#include "app/names/quests.h"
#include "app/names/social.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/sound_name.h"
#include "app/state/build.h"
#include "app/state/payment.h"
#include "app/state/player.h"
#include "app/store.h"
#include "app/unlock.h"
#include "app/window.h"
#include "hud/buffs/item_buff_icon.h"
#include "hud/rows/item_main_task.h"
#include "hud/rows/push_rows.h"
#include "hud/rows/push_stack.h"
#include "hud/sys_win.h"
#include "platform/device.h"
#include "protocol/131_hud.h"
#include "protocol/170_guild_help.h"
#include "protocol/188_guild_join.h"
#include "protocol/present.h"
#include "protocol/proto_user_info.h"
#include "texts/hud/hud.h"
#include "ui/button.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/markup.h"

namespace pelundo {
namespace {

// A push row is named by its key, so that there is only one of each.
constexpr std::string_view kFriendRowPrefix = "pushFriend";
// The id that follows a prefix is part of the key: user 42 gets "pushFriend42". So there can be
// one row for each user or guild, while the keys below without a prefix allow one row in total.
constexpr std::string_view kGuildRowPrefix = "pushJoinGuild";
constexpr std::string_view kGuildHelpRow = "pushLeagueHelp";
constexpr std::string_view kRoomRow = "pushInviteRaidRoom";
constexpr std::string_view kTeamCallRow = "pushInviteRaidRoomWorld";
constexpr std::string_view kWarningRow = "pushBattleWarning";

/// The server takes the answer to an invitation under this id, not under that of the request's class.
constexpr MessageId kAcceptGuildInvitation = 12203;

// Both the cancel and the new start in refreshTeamRaidState go by this name, so at most one
// request for the raid state is waiting.
constexpr std::string_view kRaidStateTimer = "getTeamRaidTeamTimer";
// Spaces out the requests while the server keeps answering with an end time that has already
// passed.
constexpr int kRaidStateRetrySeconds = 5;

// Dropping these would break more than the view. createOrder is what hides the wait window after a
// pay reply, getTaskInfo also refreshes TaskWin, and refreshTeamRaidState sets the next timed
// request, so a lost reply would end that chain.
constexpr IdList<MessageId, 3> kHeardWhileHidden{recv_task_navigate_list::kId, recv_pay_moeny::kId,
                                                 recv_ref_index_room::kId};

// The name set here is what later calls to find and removePushRow look for. The caller must have
// checked that the key is free, since nothing here looks for a standing row.
Handle<Node> addPushRow(Grid& list, PushStack& stack, std::string_view templateName, std::string_view key) {
  const Handle<Node> row = addTemplate(templateName, list);
  row->setName(std::string(key));
  stack.admit(*row);
  return row;
}

/// The row that stands under `key`, brought forward as the newest, else a new one.
template <class Row>
Handle<Row> ensurePushRow(Grid& list, PushStack& stack, std::string_view key) {
  // The class name of Row doubles as the template name, so renaming such a class means renaming
  // its template too. A standing row keeps its old contents until the caller fills it again.
  const Handle<Row> standing = list.find<Row>(key);
  if (!standing) return addPushRow(list, stack, className<Row>(), key)->template attach<Row>();
  stack.bringForward(standing->node());
  return standing;
}

void describeAsker(ItemData& data, const proto_user_ask_info& ask) {
  data.userId = ask.user_id;
  data.userName = IncClass::getUserName(ask.short_user_name);
  data.userPic = ask.user_pic;
  data.userVipLv = ask.vip_lv;
  data.firePower = ask.user_power;
  data.leagueIconId = ask.short_guild_info->guild_icon_id;
  data.leagueName = IncClass::getGuildName(ask.short_guild_info);
}

void confirmAddFriend(Node& row) {
  // Taken by value, because the row is destroyed next and the window is filled from the copy.
  const ItemData asker = *row.get<ItemData>();
  row.destroy();
  openWindow<IApplyFriendWin>([asker](IApplyFriendWin& window) { window.initData(asker); });
}

void confirmJoinGuild(Node& row) {
  const Handle<ItemData> invitation = row.get<ItemData>();
  // The request and the question are both built while the row still stands, since the invitation
  // is attached to it. The callback then holds its own copy of the request and needs nothing from
  // the row.
  const send_app_join_guild request{.user_guild_id = invitation->leagueId};
  // Names are escaped so that markup characters in them show as plain text in the question.
  const std::string question =
      Inter(text::GuildInvitation, escapeMarkup(invitation->userName), escapeMarkup(invitation->leagueName));
  row.destroy();
  IncClass::confirmWin(question, Callback<>::unowned([request] { Net::send(kAcceptGuildInvitation, request); }));
}

// Each path has to end the wait: a failed result, a desktop device or an order id below 1 hides
// the window and starts no payment.
void createOrder(const recv_pay_moeny& reply) {
  const platform::DeviceKind device = platform::device().kind;
  if (!IncClass::getBackResult(reply.result) || device == platform::DeviceKind::Desktop || reply.pay_id < 1) {
    return IncClass::hideWaitWin();
  }
  // Stored before either way of paying starts, because neither showBuyRmbWin nor pay is handed the
  // id.
  Common::orderId = reply.pay_id;
  // That store closes the wait window itself.
  if (device == platform::DeviceKind::Ios && PlatCode::AppStoreList.contains(Common::PlatCode))
    return IncClass::showBuyRmbWin();
  IncClass::hideWaitWin();
  if (auto* sdk = service<ISdkClass>()) sdk->pay();
}

// Opens nothing by itself; the finished line is only added to the shared leagueHelpList.
void tipLeagueHelp(const recv_push_build_help_user& push) {
  const std::string helper = escapeMarkup(IncClass::getUserName(push.short_user_name));
  Main::Instance->leagueHelpList.push_back(Inter(text::GuildHelpReceived, helper));
}

void getRaidRoomList(Ref<recv_get_room_push_list> rooms) {
  openWindow<IRaidConfirmWin>([rooms](IRaidConfirmWin& window) { window.initData(rooms); });
}

/// Empty for a buff that has no icon.
std::string_view buffTemplate(int goodsId) {
  // The views point at string literals, so they stay valid after the return.
  switch (goodsId) {
    case GoodsIdEum::BuffRepair: return "ItemSysWinBuffListRepair";
    case GoodsIdEum::BuffRes: return "ItemSysWinBuffListResQuick";
    default: return {};
  }
}

}  // namespace

void SysWin::requestData(const ServerData& frame) {
  // While the HUD is inactive, a message outside the short list is dropped, not queued for later.
  if (!activeAndEnabled() && !kHeardWhileHidden.contains(frame.HeadData)) return;
  handle(
      frame, [this](const recv_task_navigate_list& reply) { getTaskInfo(reply); },
      [this](const recv_cctv_move& push) { getSystemTip(push); },
      [](const recv_pay_moeny& reply) { createOrder(reply); },
      [this](const recv_friend_ask& reply) { pushAddFriend(reply); },
      [this](const recv_guild_ask& push) { pushJoinGuild(push); },
      [this](const recv_get_guild_eff_list& reply) { getBuffList(reply); },
      [this](const recv_push_build_help&) { pushLeagueHelp(); },
      [this](Ref<recv_room_please> push) { inviteRaidRoom(push); },
      [](const recv_push_build_help_user& push) { tipLeagueHelp(push); },
      [this](const recv_ref_index_room& reply) { refreshTeamRaidState(reply); },
      [this](const recv_room_push&) { inviteRaidRoomWorld(); },
      [](Ref<recv_get_room_push_list> reply) { getRaidRoomList(reply); },
      [this](const recv_check_room_push_list& reply) {
        // Only takes the row away. A reply that still reports rooms leaves things as they are and
        // adds no row.
        if (!reply.is_room_list) removePushRow(kTeamCallRow);
      });
}

void SysWin::getTaskInfo(const recv_task_navigate_list& reply) {
  // An open chat window keeps the task box from being switched on, but the task item below is
  // filled all the same.
  if (!Windows::isOpen(WinName::ChatWin)) taskBox->setActive(true);
  mainTaskItem->hideLine();
  for (const auto& task : present(reply.task_list)) mainTaskItem->initData(task);
  Windows::refresh(WinName::TaskWin);
}

void SysWin::getBuffList(const recv_get_guild_eff_list& reply) {
  // Works in two passes: icons whose buff has left eff_id_list go first, then each listed buff
  // updates its icon or gets a new one. The exile icon is passed over in both, because
  // refreshExile and exileTimer drive it and this reply does not list it.
  for (const auto& icon : rowsOf<ItemBuffIcon>(buffListBox)) {
    if (!icon->isExile() && !reply.eff_id_list.contains(icon->dataVo->goods_id)) icon->node().destroy();
  }
  for (const auto& buff : present(reply.guild_eff_list)) {
    const std::string_view templateName = buffTemplate(buff->goods_id);
    if (templateName.empty()) continue;
    // Looked up anew for each buff, so a goods id that comes twice updates the icon made for the
    // first instead of adding another.
    auto icon = rowsOf<ItemBuffIcon>(buffListBox).find([&](const auto& each) {
      return !each->isExile() && each->dataVo->goods_id == buff->goods_id;
    });
    if (!icon) icon = addRowFrom<ItemBuffIcon>(templateName, buffListBox);
    icon->initData(buff);
  }
}

void SysWin::refreshTeamRaidState(const recv_ref_index_room& reply) {
  const int now = Common::userVo->system_time;
  // Both ends are exclusive: with a raid from 1000 to 1600, the times 1001 to 1599 count, but 1000
  // and 1600 do not.
  const bool isRaidTime = reply.fb_begin_time < now && now < reply.fb_end_time;
  teamBt->sprite()->setOn(reply.is_open);
  teamBt->setActive("redPoint", isFunOpen(FunId::isOpenRaidTeam) && isRaidTime && !reply.is_open);

  // The reply replaces whatever was planned. An end time below 1 therefore leaves no request
  // waiting.
  cancelTimer(kRaidStateTimer);
  const bool hasEnd = reply.fb_end_time >= 1;
  const bool isOutdated = hasEnd && reply.fb_end_time <= now;
  // The exchange stands left of the && so that it runs on each reply and the flag is always
  // stored. A reply that is not outdated thus resets it.
  const bool isOutdatedAgain = std::exchange(wasRaidStateOutdated, isOutdated) && isOutdated;
  const auto askAgain = [] { Net::send(send_ref_index_room{}); };
  // At time 1000, an end of 1060 asks again in 60 seconds. An end of 1000 is outdated: the first
  // such reply asks at once, and a second in a row waits 5 seconds, so that a stale answer cannot
  // cause a rapid loop of requests.
  if (isOutdatedAgain) {
    after(kRaidStateTimer, kRaidStateRetrySeconds, askAgain);
  } else if (isOutdated) {
    askAgain();
  } else if (hasEnd) {
    after(kRaidStateTimer, reply.fb_end_time - now, askAgain);
  }
}

void SysWin::pushAddFriend(const recv_friend_ask& reply) {
  const auto asks = present(reply.ask_list);
  // Sounds once for the whole reply, however many asks it holds, and even when all their rows
  // already stand.
  if (!asks.empty()) SoundAction::PlayUISound(SoundName::NewMail);
  for (const auto& ask : asks) {
    const std::string key = concat(kFriendRowPrefix, ask->user_id);
    // A repeated ask leaves the standing row as it is, without moving it forward.
    if (pushMessageList->find(key)) continue;
    const Handle<Node> row = addPushRow(pushMessageList, *pushStack, "ItemSysWinPushApplyFriend", key);
    const Handle<ItemData> asker = row->attach<ItemData>();
    describeAsker(asker, *ask);
    row->get<Label>("nameLab")->setText(asker->userName);
    onTap(*row, [row] { confirmAddFriend(row); });
  }
}

void SysWin::pushJoinGuild(const recv_guild_ask& push) {
  // An invitation that names no inviter or no guild has nothing to join.
  if (!push.user_ask_info || !push.guild_info) return;
  // Keyed by the guild and not by the inviter, so a second member of the same guild adds no row
  // while the first invitation stands.
  const std::string key = concat(kGuildRowPrefix, push.user_ask_info->short_guild_info->guild_id);
  if (pushMessageList->find(key)) return;
  const proto_user_guild_info& guild = *push.guild_info;
  const Handle<Node> row = addPushRow(pushMessageList, *pushStack, "ItemSysWinPushInviteLeague", key);
  const Handle<ItemData> invitation = row->attach<ItemData>();
  invitation->userName = IncClass::getUserName(push.user_ask_info->short_user_name);
  // confirmJoinGuild reads these fields back on the tap, so they must be filled before the row can
  // be answered.
  invitation->leagueId = guild.id;
  invitation->leagueName = IncClass::getGuildName(guild.short_guild_name);
  onTap(*row, [row] { confirmJoinGuild(row); });
}

void SysWin::pushLeagueHelp() {
  SoundAction::PlayUISound(SoundName::Sound_Tip);
  // The sound above repeats with each call, but the row does not.
  if (pushMessageList->find(kGuildHelpRow)) return;
  onTap(*addPushRow(pushMessageList, *pushStack, "ItemSysWinPushLeagueHelp", kGuildHelpRow), [this] {
    Net::send(send_build_help{});
    // The row goes as soon as the request is sent, without waiting for an answer. The next push
    // can then add it again.
    removeLeagueHelpRow();
  });
}

void SysWin::removeLeagueHelpRow() { removePushRow(kGuildHelpRow); }

void SysWin::inviteRaidRoom(Ref<recv_room_please> push) {
  SoundAction::PlayUISound(SoundName::Sound_Tip);
  // Filled on each push, so the single row shows the latest invitation and replaces an unanswered
  // one.
  ensurePushRow<ItemSysWinPushRaidInvite>(pushMessageList, *pushStack, kRoomRow)->initData(push);
}

void SysWin::inviteRaidRoomWorld() {
  // With either raid window open, the call is ignored altogether, without sound or row.
  if (Windows::isOpen(WinName::RaidTeamWin) || Windows::isOpen(WinName::RaidRoomWin)) return;
  SoundAction::PlayUISound(SoundName::Sound_Tip);
  ensurePushRow<ItemSysWinPushRaidTeamInvite>(pushMessageList, *pushStack, kTeamCallRow);
}

void SysWin::pushBattleWarning(Ref<recv_battle_open> push) {
  SoundAction::PlayUISound(SoundName::Sound_Tip);
  // A new warning overwrites the one on show and comes forward, so warnings do not pile up.
  ensurePushRow<ItemSysWinPushBattleWarning>(pushMessageList, *pushStack, kWarningRow)->initData(push);
}

void SysWin::removePushRow(std::string_view key) {
  // Does nothing when no row has this key, so callers need not check first.
  if (const auto row = pushMessageList->find(key)) row->destroy();
}

}  // namespace pelundo
