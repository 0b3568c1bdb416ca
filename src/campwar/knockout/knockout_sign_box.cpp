// The sign-up panel: the player's own fleet of five cards with its fire power, the way to sign it up or change it,
// and the guildmates who have signed up theirs.

#include <cstdint>

#include "app/amounts.h"
#include "app/constants/battle.h"
#include "app/names.h"
#include "app/names/war.h"
#include "app/sound.h"
#include "app/sound_name.h"
#include "app/state/battle.h"
#include "campwar/knockout/camp_knockout_win.h"
#include "campwar/knockout/knockout_paths.h"
#include "engine/resources.h"
#include "fleet/cards/item_rig_hero.h"
#include "protocol/142_camp_knockout.h"
#include "protocol/present.h"
#include "protocol/proto_guild_member_sign_up_info.h"
#include "protocol/proto_hero_info.h"
#include "protocol/proto_rig_info.h"
#include "ui/grid.h"
#include "ui/sprite.h"

namespace pelundo {

using namespace knockout;

namespace {

/// The fire power of the captains that have a ship.
std::int64_t powerOf(const List<Ref<proto_hero_info>>& captains) {
  // An entry may be absent, since the member rows pass their list unfiltered. Powers of 1200 and
  // 800 with an absent or shipless captain between them give 2000.
  std::int64_t sum = 0;
  for (const auto& captain : captains) {
    if (captain && captain->user_rig_info) sum += captain->user_rig_info->power;
  }
  return sum;
}

}  // namespace

// warBt and resetBt lead to the same window; isMyJoined decides which of the two is visible.
void CampKnockoutWin::bindSignBox() {
  onClick(concat(kMemberBox, "/closeBt"), [this] { showAdjustBox(true); });
  onClick(concat(kButtonList, "/warBt"), [this] { openWarWin(); });
  onClick(concat(kButtonList, "/resetBt"), [this] { openWarWin(); });
  onClick(concat(kButtonList, "/memberBt"), [this] { showJoinBox(); });
}

void CampKnockoutWin::showAdjustBox(bool isClicked) {
  if (isClicked) SoundAction::PlayUISound(SoundName::AllButton);
  setActive(kMemberBox, false);
  setActive(kAdjustBox, true);
  const List<Ref<proto_hero_info>> none;
  // With no reply yet or no team signed up, the empty list clears the cards and brings the power
  // to 0.
  showMyRigList(infoVo && infoVo->team_info ? infoVo->team_info->hero_list : none, true);
  setActive(concat(kButtonList, "/warBt"), !isMyJoined);
  setActive(concat(kButtonList, "/resetBt"), isMyJoined);
  get<Grid>(kButtonList)->reposition();
}

void CampKnockoutWin::showMyRigList(const List<Ref<proto_hero_info>>& fleet, bool isShowBox) {
  // Dropping absent captains first lets the cards fill without gaps: a captain, an absent one and
  // another take the first two cards. Captains beyond the last card are not drawn, but their power
  // still counts in the sum.
  const auto captains = present(fleet);
  if (isShowBox) setActive(kAdjustBox, true);
  for (const auto& card : myTeamItemList) card->clearData();
  for (int index = 0; index < captains.size() && index < myTeamItemList.size(); ++index) {
    const auto& card = myTeamItemList[index];
    card->initData(captains[index]);
    // The card is shown at full hull: nowHp is taken from maxHp after initData and before
    // refreshData.
    card->nowHp = static_cast<float>(card->maxHp);
    card->refreshData();
  }
  setText(concat(kAdjustBox, "/allBattlePoint"), IncClass::showGrouped(powerOf(captains)));
}

void CampKnockoutWin::openWarWin() {
  SoundAction::PlayUISound(SoundName::AllButton);
  // openWindow is given just the window's name, so the battle type is left in Common before it
  // opens.
  Common::battleTypeClient = BattleType::CampKnockout;
  openWindow(WinName::WarWin);
}

void CampKnockoutWin::signUpBack(const recv_guild_sign_up& reply) {
  if (!IncClass::getBackResult(reply.result)) return;
  // Keeping the team in infoVo lets showAdjustBox draw the new fleet later without another
  // request. A refused sign-up has returned above with nothing changed.
  if (infoVo) infoVo->team_info = reply.team_info;
  // The sign-up is the player's now: the panel offers to change it rather than to make it.
  isMyJoined = true;
  setActive(concat(kButtonList, "/warBt"), !isMyJoined);
  setActive(concat(kButtonList, "/resetBt"), isMyJoined);
  get<Grid>(kButtonList)->reposition();
  // Passing false leaves adjustBox as it is, so a reply that arrives while the member list is open
  // does not bring the fleet up with it.
  if (reply.team_info) showMyRigList(reply.team_info->hero_list, false);
}

void CampKnockoutWin::showJoinBox() {
  SoundAction::PlayUISound(SoundName::AllButton);
  setActive(kAdjustBox, false);
  setActive(kMemberBox, true);
  // The box opens before its rows are known; getMemberList fills it when the reply arrives.
  Net::send(send_get_guild_sign_up_list{});
}

void CampKnockoutWin::getMemberList(const recv_get_guild_sign_up_list& reply) {
  setActive(kMemberBox, true);
  const auto list = get<Grid>(kMemberList);
  fillRows<ItemCampKnockoutWinMemberList>(*list, present(reply.member_list));
  list->reposition();
}

void ItemCampKnockoutWinMemberList::initData(const Ref<proto_guild_member_sign_up_info>& member) {
  dataVo = member;
  // Another player's portrait names one of ours, or nothing.
  get<Sprite>("headImg")->setPicture(resources::findPicture(member->user_pic));
  setText("battlePoint", IncClass::showGrouped(powerOf(member->hero_list)));
  setText("nameLab", IncClass::getUserName(member->short_user_name));
}

}  // namespace pelundo
