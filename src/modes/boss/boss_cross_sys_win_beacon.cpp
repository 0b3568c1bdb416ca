// The beacon box: the guild's members in the area, who calls for help and who is sent to help, and the cool-down
// of transfers.

#include "modes/boss/boss_cross_sys_win.h"

#include "app/amounts.h"
#include "app/dialogs.h"
#include "app/map_location.h"
#include "app/names.h"
#include "app/navigation.h"
#include "app/rows.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "engine/tween.h"
#include "protocol/194_event_huds.h"
#include "protocol/present.h"
#include "protocol/proto_boss_member_info.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_user_info.h"
#include "texts/hud/hud.h"
#include "texts/modes/boss.h"
#include "ui/widget_tweens.h"

namespace pelundo {
namespace {

constexpr char kCoolClock[] = "cool";
constexpr char kBeaconBox[] = "AnchorCenter/beaconBox";
constexpr char kMemberList[] = "AnchorCenter/beaconBox/memberBox/memberListBox/memberGridBox/memberList";
constexpr char kCoolBt[] = "AnchorCenter/beaconBox/leftBox/coolBt";
constexpr char kCoolTips[] = "AnchorCenter/beaconBox/leftBox/tipsLab";
constexpr char kCoolPulse[] = "AnchorCenter/beaconBox/leftBox/animationImg";

}  // namespace

// Fills the row and may run again on the same row with a newer record. _isFreeTransfer has to be
// set beforehand, since the buttons are chosen by it here.
void ItemBossCrossSysWinMemberList::initData(Ref<proto_boss_member_info> member, BossCrossSysWin* owner) {
  dataVo = std::move(member);
  hud = owner;
  const proto_boss_member_info& me = *dataVo;
  const bool isOwn = me.user_id == Common::userId;
  // At most one of these four is visible. The player's own row shows the waiting note or the call
  // button; another's shows support if he calls, else transfer if it is free. During the cool-down
  // a member who does not call has none.
  setActive("waitTips", isOwn && me.is_help);
  setActive("sosBt", isOwn && !me.is_help);
  setActive("transferBt", !isOwn && _isFreeTransfer && !me.is_help);
  setActive("supportBt", !isOwn && me.is_help);
  setSprite("headImg", me.user_pic);
  setText("nameLab", IncClass::getUserName(me.short_user_name));
  setText("powerPointLab", IncClass::showGrouped(me.power));
  setText("coordinateLab", concat("[u]", IncClass::showMapLocationX(static_cast<float>(me.x)), ",",
                                  IncClass::showMapLocationY(static_cast<float>(me.y)), "[/u]"));
  onTap("sosBt", [this] {
    // The call button stays visible during the cool-down, so the refusal is made here.
    if (!_isFreeTransfer) return IncClass::tipTextWin(text::TransferCooling);
    Net::send(send_ask_for_help{});
  });
  const auto transfer = [this](int question) {
    // The id is taken when the question opens: the row may be given another record before the
    // answer.
    const std::int64_t target = dataVo->user_id;
    IncClass::confirmWin(Inter(question), {this, [this, target] {
                                             Net::send(send_delivery_boss_user{.tuser_id = target, .is_help = false});
                                             if (hud) hud->hideBeaconBox();
                                           }});
  };
  onTap("transferBt", [transfer] { transfer(text::ConfirmTransfer); });
  onTap("supportBt", [transfer] { transfer(text::ConfirmSupport); });
  onTap("coordinateLab", [this] {
    IncClass::gotoMoveToMap(Common::mapAreaId, dataVo->x, dataVo->y);
    if (hud) hud->hideBeaconBox();
  });
}

void BossCrossSysWin::bindBeaconBox() {
  onTap(concat(kBeaconBox, "/closeBt"), [this] { hideBeaconBox(); });
  onTap("AnchorBottomRight/beaconBt", [this] { showBeaconBox(); });
  onTap(kCoolBt, [this] { confirmCoolHelp(); });
  setActive(kCoolBt, false);
  setActive(kBeaconBox, false);
}

void BossCrossSysWin::hideBeaconBox() { setActive(kBeaconBox, false); }

void BossCrossSysWin::showChatLine(const std::string& text) {
  setText("AnchorBottomLeft/chatBt/chatTxt", text);
  setActive("AnchorBottomLeft/chatBt/chatHint", text.empty());
}

void BossCrossSysWin::showBeaconBox() {
  if (Common::userVo->short_guild_info->guild_id == 0) return IncClass::tipTextWin(text::NeedsGuild);
  setActive(kBeaconBox, true);
  // Clears the price of the last visit until getSupportInfo brings the new one.
  setText(concat(kCoolBt, "/needNumLab"), "");
  Net::send(send_get_boss_guild_info{});
}

// Rebuilds the whole box from the reply. The cool-down is stored first, because the rows' free
// state is worked out from it.
void BossCrossSysWin::getSupportInfo(const recv_get_boss_guild_info& reply) {
  _needMoney = reply.need_help_money;
  _needTimeNum = reply.delivery_last_time;
  // The old rows are destroyed below, so their handles are dropped with them.
  memberItemList.clear();
  setText(concat(kCoolBt, "/needNumLab"), reply.need_help_money);
  setActive(kBeaconBox, true);
  const Handle<Node> grid = get(kMemberList);
  grid->destroyChildren();
  // Members that the list holds absent are left out.
  auto members = present(reply.user_list);
  // The keys put the player first with 0, those who call for help next with 1, and the rest last
  // with 2.
  members.sortBy([](const auto& each) { return each->user_id == Common::userId ? 0 : each->is_help ? 1 : 2; });
  for (const auto& member : members) {
    const auto row = addRow<ItemBossCrossSysWinMemberList>(grid);
    row->_isFreeTransfer = _needTimeNum < 1;
    row->initData(member, this);
    memberItemList.push_back(row);
  }
  showCoolDown();
}

void BossCrossSysWin::refreshMembers(const recv_ref_boss_guild_info& push) {
  // A closed box needs no update, as opening it asks for the full list again.
  if (!get(kBeaconBox)->active()) return;
  for (const auto& member : present(push.user_list)) {
    for (const auto& row : memberItemList) {
      // Updates the rows already there: a member without a row is not added, and the row keeps its
      // _isFreeTransfer.
      if (row && row->dataVo && row->dataVo->user_id == member->user_id) row->initData(member, this);
    }
  }
}

void BossCrossSysWin::askHelpBack(const recv_ask_for_help& reply) {
  if (!IncClass::getBackResult(reply.result)) return;
  for (const auto& row : memberItemList) {
    // Only the record changes here; showCoolDown redraws the row through refillMembers.
    if (row && row->dataVo && row->dataVo->user_id == Common::userId) row->dataVo->is_help = reply.is_help;
  }
  _needTimeNum = reply.delivery_last_time;
  showCoolDown();
}

void BossCrossSysWin::refillMembers() {
  // Each row is filled again from the record it already has, so a change made in the record shows
  // as well.
  for (const auto& row : memberItemList) {
    if (!row || !row->dataVo) continue;
    row->_isFreeTransfer = _needTimeNum < 1;
    row->initData(row->dataVo, this);
  }
}

// Call it after every change of _needTimeNum. It redraws the rows, then either puts the box into
// its finished state or starts the pulse and the clock.
void BossCrossSysWin::showCoolDown() {
  refillMembers();
  if (_needTimeNum < 1) {
    cancelTimer(kCoolClock);
    // The pulse may be stopped halfway through a fade, so the alpha has to be set back to full.
    tween::stopAll(*get(kCoolPulse));
    get(kCoolPulse)->setAlpha(1);
    setActive(kCoolBt, false);
    setText(kCoolTips, Inter(text::TransferReady));
    return;
  }
  tween::fade(*get(kCoolPulse), 0.3F, 0.8F, {.repeat = Repeat::BackAndForth});
  // A clock that already runs is kept, so repeated calls do not start it anew. The cool-down
  // button and the remaining time are shown by its ticks.
  if (!isTimerPending(kCoolClock)) every(kCoolClock, 0, 1, [this] { tickCoolDown(); });
}

void BossCrossSysWin::tickCoolDown() {
  // Tests the value before the decrement: from 2 it shows 1, from 1 it shows 0, and from 0 it goes
  // on to the finished state. The number is then set back from -1 to 0.
  const int before = _needTimeNum--;
  if (before < 1) {
    _needTimeNum = 0;
    return showCoolDown();
  }
  setActive(kCoolBt, true);
  setText(kCoolTips, Inter(text::TransferIn, IncClass::secondToTime(_needTimeNum)));
}

void BossCrossSysWin::confirmCoolHelp() {
  // The price is the one that came with the last member list.
  IncClass::confirmWin(Inter(text::ClearTransferCooling, _needMoney),
                       {this, [] { Net::send(send_clear_boss_time{}); }});
}

}  // namespace pelundo
