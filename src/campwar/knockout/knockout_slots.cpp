// The eight slots as the challenge and the support show them: who holds each, the challenge for one, the view of its
// fight, its records, and the support of a holder.

#include <string>

#include "app/constants/battle.h"
#include "app/constants/guild.h"
#include "app/dialogs.h"
#include "app/names.h"
#include "app/names/war.h"
#include "app/rules.h"
#include "app/sound.h"
#include "app/sound_name.h"
#include "app/state/battle.h"
#include "app/state/player.h"
#include "app/tips.h"
#include "campwar/knockout/camp_knockout_win.h"
#include "campwar/knockout/knockout_paths.h"
#include "protocol/142_camp_knockout.h"
#include "protocol/proto_guild_sign_up_info.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_user_info.h"
#include "texts/campwar/camp_knockout_win.h"
#include "texts/results/fleets.h"

namespace pelundo {

using namespace knockout;

namespace {

constexpr char kBattleScene[] = "Battle";

}  // namespace

void CampKnockoutWin::showChallenge() {
  // A guild that has not signed up is told so first, and one that holds a slot may not take
  // another. The last case alone names the attempts left: 5 allowed and 2 used give 3.
  if (!isMyGuildSign) {
    setText(kInfoLab, Inter(text::KnockoutNotSignedUp));
  } else if (isHaveMyGuild) {
    setText(kInfoLab, Inter(text::KnockoutHoldingSlot));
  } else {
    setText(kInfoLab, Inter(text::KnockoutChallengeInfo, IncClass::postsWithPower(LeaguePower::AttackCampKnockout),
                            infoVo->atk_max_num - infoVo->atk_num));
  }
  // Rows past the end of the list, or whose entry is absent, keep this empty state.
  for (const auto& row : challengeGuildItemList) row->clearData();
  const auto& slots = infoVo->sign_up_list;
  for (int index = 0; index < challengeGuildItemList.size() && index < slots.size(); ++index) {
    if (slots[index]) challengeGuildItemList[index]->initData(slots[index]);
  }
}

void CampKnockoutWin::showSupport() {
  setText(kInfoLab, Inter(isHaveMyGuild ? text::KnockoutSupportCounts : text::KnockoutSupportInfo));
  for (const auto& row : supportGuildItemList) row->clearData();
  const auto& slots = infoVo->sign_up_list;
  for (int index = 0; index < supportGuildItemList.size() && index < slots.size(); ++index) {
    if (slots[index]) supportGuildItemList[index]->initData(slots[index]);
  }
}

void CampKnockoutWin::supportBack(const recv_support_world_camp& reply) {
  // The supporter counts and the guild supported come with the full list, so a success asks for it
  // again; a refusal changes nothing here.
  if (IncClass::getBackResult(reply.result)) refreshData();
}

// What both kinds of slot row do.

std::string KnockoutSlotRow::holderBox() const {
  // Reads dataVo, so a record must have been set; showHolder stores it before calling this.
  return dataVo->def_short_guild_info->guild_id == Common::userVo->short_guild_info->guild_id ? "myBox" : "otherBox";
}

void KnockoutSlotRow::showHolder(const Ref<proto_guild_sign_up_info>& slot) {
  dataVo = slot;
  isEmpty = slot->def_short_guild_info->guild_id == 0;
  // Both boxes are hidden first because the slot may have passed between the player's guild and
  // another since it was last drawn.
  setActive("myBox", false);
  setActive("otherBox", false);
  const std::string box = holderBox();
  // An empty slot has guild id 0. Its name and emblem are still written below, into a box that
  // stays hidden while emptyBox shows.
  setActive(box, !isEmpty);
  setActive("emptyBox", isEmpty);
  setText(box + "/guildNameLab", IncClass::getGuildName(slot->def_short_guild_info));
  setSprite(box + "/guildIconImg", concat("league", slot->def_short_guild_info->guild_icon_id));
}

void KnockoutSlotRow::clearData() {
  setActive("emptyBox", true);
  setActive("myBox", false);
  setActive("otherBox", false);
}

// The challenge's rows.

void ItemCampKnockoutWinChallengeGuildList::setUp(CampKnockoutWin& owner) {
  // The row reads the window's flags and reply later on, so setUp has to run before the first
  // initData.
  window = &owner;
  setActive("myBox", false);
  setActive("otherBox", false);
  for (const char* box : {"myBox", "otherBox"}) onClick(concat(box, "/battleReportBt"), [this] { showReportBox(); });
  // An empty slot is taken with a button of its own, by the same rules as a held one.
  for (const char* box : {"emptyBox", "otherBox"}) onClick(concat(box, "/battleBt"), [this] { readyBattle(); });
}

void ItemCampKnockoutWinChallengeGuildList::initData(const Ref<proto_guild_sign_up_info>& slot) {
  showHolder(slot);
  // A guild may challenge if it has signed up and holds no slot. Both buttons are set, since the
  // holder decides which box is visible.
  const bool mayChallenge = window->isMyGuildSign && !window->isHaveMyGuild;
  setActive("otherBox/battleBt", mayChallenge);
  setActive("emptyBox/battleBt", mayChallenge);
}

void ItemCampKnockoutWinChallengeGuildList::readyBattle() {
  SoundAction::PlayUISound(SoundName::AllButton);
  // A slot with a fight is watched instead, which needs neither the guild power nor a remaining
  // attempt.
  if (dataVo->battle_id > 0) {
    Common::battleTypeClient = BattleType::CampKnockout;
    Common::openBattleType = 1;
    Common::battleId = dataVo->battle_id;
    Common::isIndex = false;
    return openScene(kBattleScene);
  }
  if (!IncClass::checkLeaguePower(Common::userVo->guild_post, LeaguePower::AttackCampKnockout, true)) return;
  // The counts are those of the last reply; 5 used of 5 allowed is refused, 4 of 5 goes on.
  if (window->infoVo->atk_num >= window->infoVo->atk_max_num) return IncClass::tipTextWin(text::ArenaNoChallenges);
  // Copied now, because a reply can give the row another record while the question is open.
  const int posi = dataVo->posi;
  IncClass::confirmWin(Inter(isEmpty ? text::KnockoutTakeEmptySlot : text::KnockoutChallengeSlot),
                       {this, [posi] { Net::send(send_world_camp_guild_sign_up{posi}); }});
}

void ItemCampKnockoutWinChallengeGuildList::showReportBox() {
  SoundAction::PlayUISound(SoundName::AllButton);
  // The answer goes to the window, whose getBattleReportList fills the record box.
  Net::send(send_world_camp_report_list{Common::userVo->world_camp_id, dataVo->posi});
}

// The support's rows.

void ItemCampKnockoutWinSupportGuildList::setUp(CampKnockoutWin& owner) {
  window = &owner;
  setActive("myBox", false);
  setActive("otherBox", false);
  onClick("otherBox/supportBt", [this] { openWarWin(); });
}

void ItemCampKnockoutWinSupportGuildList::initData(const Ref<proto_guild_sign_up_info>& slot) {
  showHolder(slot);
  const std::string box = holderBox();
  const std::int64_t supported = window->infoVo->support_guild_id;
  setText(box + "/numLab", Inter(text::KnockoutSupporters, slot->support_num));
  setActive(box + "/numLab", window->isHaveMyGuild || supported > 0);
  // For a guild without a slot, a support_guild_id of 0 shows this button and hides the counts; 42
  // does the reverse and tags the slot that guild 42 holds.
  setActive("otherBox/supportBt", !window->isHaveMyGuild && supported == 0);
  // Without the first test, the 0 of no support would match the guild id 0 of an empty slot.
  setActive("otherBox/backedTag", supported > 0 && supported == slot->def_short_guild_info->guild_id);
}

void ItemCampKnockoutWinSupportGuildList::openWarWin() {
  SoundAction::PlayUISound(SoundName::AllButton);
  const int posi = dataVo->posi;
  // The type and position are written to Common on confirmation, not before, so a declined
  // question leaves them as they were.
  IncClass::confirmWin(Inter(text::KnockoutSupportConfirm), {this, [posi] {
                                                               Common::battleTypeClient =
                                                                   BattleType::CampKnockoutSupport;
                                                               Common::battleCampKnockoutPosition = posi;
                                                               openWindow(WinName::WarWin);
                                                             }});
}

}  // namespace pelundo
