// The knockout window itself: what it finds when it is made, the phase that each reply brings, the countdown to the
// phase's end, the pushes of slot changes, and the closing.

#include "campwar/knockout/camp_knockout_win.h"

#include <array>

#include "app/dialogs.h"
#include "app/names/campwar.h"
#include "app/state/battle.h"
#include "app/state/player.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "campwar/knockout/knockout_paths.h"
#include "fleet/cards/item_rig_hero.h"
#include "protocol/142_camp_knockout.h"
#include "protocol/present.h"
#include "protocol/proto_guild_member_sign_up_info.h"
#include "protocol/proto_guild_sign_up_info.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_user_info.h"
#include "tables/world_camp_config.h"
#include "texts/campwar/camp_knockout_win.h"
#include "texts/guild/fort.h"
#include "ui/sprite.h"

namespace pelundo {

using namespace knockout;

namespace {

constexpr std::array kPanels = {kSignBox, kChallengeBox, kSupportBox, kWarBox};
constexpr char kCountdown[] = "timer";

std::int64_t myGuildId() { return Common::userVo->short_guild_info->guild_id; }

}  // namespace

// The order of the child nodes matters: showChallenge and showSupport give list entry i to row i,
// so moving a row in the layout changes the slot that it shows. The fleet's cards are found by
// name instead, numbered from 1, so itemChangeRigList1 becomes myTeamItemList[0].
void CampKnockoutWin::created() {
  for (int card = 1; card <= kTeamCards; ++card) {
    const auto item = get(concat(kAdjustBox, "/itemChangeRigList", card))->ensure<ItemRigHero>();
    item->deleteAllState();
    myTeamItemList.push_back(item);
  }
  for (const Handle<Node>& child : get(concat(kChallengeBox, "/", kGuildList))->children()) {
    const auto row = child->attach<ItemCampKnockoutWinChallengeGuildList>();
    row->setUp(*this);
    challengeGuildItemList.push_back(row);
  }
  for (const Handle<Node>& child : get(concat(kSupportBox, "/", kGuildList))->children()) {
    const auto row = child->attach<ItemCampKnockoutWinSupportGuildList>();
    row->setUp(*this);
    supportGuildItemList.push_back(row);
  }
  setUpBracket();
}

void CampKnockoutWin::started() {
  onClick(concat(kRecordBox, "/closeBt"), [this] { IncClass::closeMiniWin(*get(concat(kRecordBox, "/closeBt"))); });
  bindSignBox();
  for (const char* panel : kPanels) bindBoxHelp(concat(panel, "/AnchorTopLeft/helpBt"));

  // A camp missing from the table leaves the picture as it is and shows a dash for its name.
  const auto camp = world_camp_config::find(Common::userVo->world_camp_id);
  if (camp) {
    const auto image = get<Sprite>("AnchorTopLeft/campImg");
    image->setSprite(camp->CampSmallImg);
    image->useNativeSize();
  }
  setText("AnchorTopLeft/campNameLab", camp ? camp->Name() : "-");
}

// The drawing waits for the reply, which getPositionList takes. timer() and supportBack come
// through here too.
void CampKnockoutWin::refreshData() {
  Window::refreshData();
  Net::send(send_get_world_camp_sign_up_list{Common::userVo->world_camp_id});
}

void CampKnockoutWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const Ref<recv_get_world_camp_sign_up_list>& reply) { getPositionList(reply); },
      [this](const recv_guild_sign_up& reply) { signUpBack(reply); },
      [this](const recv_get_guild_sign_up_list& reply) { getMemberList(reply); },
      [this](const recv_ref_world_camp_sign_up_list& push) { refreshPosition(push); },
      [this](const recv_world_camp_report_list& reply) { getBattleReportList(reply); },
      [this](const recv_support_world_camp& reply) { supportBack(reply); });
}

void CampKnockoutWin::getPositionList(const Ref<recv_get_world_camp_sign_up_list>& reply) {
  // Slots that the list holds absent are left out where they are drawn: each row of the challenge and the support
  // stands for the slot of its place in the list, which its number shows.
  infoVo = reply;
  // These flags have to be set before the panels are drawn, because showChallenge, showSupport and
  // their rows read them to choose texts and buttons.
  isMyGuildSign = reply->is_sign;
  isHaveMyGuild = present(reply->sign_up_list).any([](const auto& slot) {
    return slot->def_short_guild_info->guild_id == myGuildId();
  });
  isMyJoined = static_cast<bool>(reply->team_info);
  beginTime = reply->begin_time;
  endTime = reply->end_time;
  activeType = reply->active_remind_type_id;
  // timer() cancels the countdown when the end has passed, and the next reply starts it again
  // here. The check keeps a reply that comes while it still runs from adding a second one.
  if (!isTimerPending(kCountdown)) every(kCountdown, 0, 1, [this] { timer(); });

  if (activeType == 0) {
    IncClass::tipWin(text::FortNotAttackable);
    closeWin();
  }
  showPanel();
  switch (activeType) {
    case kChallenge: showChallenge(); break;
    case kSupport: showSupport(); break;
    case kWar: showWar(); break;
    case kSignUp:
      setText(kInfoLab, Inter(text::KnockoutSignUpInfo));
      showAdjustBox(false);
      break;
    default: break;
  }
  showStages();
}

// Each panel has its own comparison, so a type that is none of the four hides them all.
void CampKnockoutWin::showPanel() {
  setActive(kSignBox, activeType == kSignUp);
  setActive(kChallengeBox, activeType == kChallenge);
  setActive(kSupportBox, activeType == kSupport);
  setActive(kWarBox, activeType == kWar);
}

void CampKnockoutWin::showStages() {
  struct Stage {
    int phase;
    int name;
  };
  // The order is that of the places in the KnockoutStages text, not that of the numbers: sign-up
  // is 22 but stands first. With activeType 18, the second name alone gets the colour tags.
  constexpr Stage kStages[] = {{kSignUp, text::KnockoutStageSignUp},
                               {kChallenge, text::KnockoutStageChallenge},
                               {kSupport, text::KnockoutStageSupport},
                               {kWar, text::KnockoutStageWar}};
  List<std::string> names;
  for (const Stage& stage : kStages) {
    const std::string name = Inter(stage.name);
    names.push_back(stage.phase == activeType ? concat("[E8CB57]", name, "[-]") : name);
  }
  setText(kStageLab, Inter(text::KnockoutStages, names[0], names[1], names[2], names[3]));
}

void CampKnockoutWin::timer() {
  if (beginTime < 1 || endTime < 1) return;
  const std::int64_t now = Common::userVo->system_time;
  // With an end at 1000, a tick at 990 shows 10 seconds; the tick at 1000 finds 0 left, hides the
  // label and asks for the slots and phase again.
  const std::int64_t left = endTime - now;
  setText(kCountdownLab, IncClass::secondToDayTime(left));
  setActive(kCountdownLab, left > 0);
  if (left >= 1) return;
  // A reply whose end has passed starts the countdown again; the next tick asks once more, so a phase that the
  // server has not moved on yet is asked about once a second, not as fast as it answers.
  if (lastOverdueAsk >= 0 && now - lastOverdueAsk < 1) return;
  // The countdown stops before the request, so no tick asks again while the reply is awaited. If a
  // reply at 1000 brings the same end, a tick at 1000 returns above and the one at 1001 asks.
  lastOverdueAsk = now;
  cancelTimer(kCountdown);
  refreshData();
}

void CampKnockoutWin::refreshPosition(const recv_ref_world_camp_sign_up_list& push) {
  // Slots that the push holds absent are left out.
  for (const auto& entry : present(push.sign_up_list)) {
    // Entries are matched by posi, not by their place in the list as in a full reply. A row
    // without a record has no posi to compare and is passed over.
    switch (activeType) {
      case kWar:
        for (const auto& slot : positionItemList) {
          if (slot->dataVo && slot->dataVo->posi == entry->posi) slot->initData(entry);
        }
        // A new record can decide its opponent's match too, so the lines and replay buttons are
        // worked out again from the records of all the slots.
        refreshFireOrReplay();
        break;
      case kSupport:
        for (const auto& row : supportGuildItemList) {
          if (row->dataVo && row->dataVo->posi == entry->posi) row->initData(entry);
        }
        break;
      case kChallenge:
        for (const auto& row : challengeGuildItemList) {
          if (row->dataVo && row->dataVo->posi == entry->posi) row->initData(entry);
        }
        break;
      default: break;
    }
  }
}

void CampKnockoutWin::clickCloseWin() {
  Window::clickCloseWin();
  // Cleared when the player closes the window; closing() itself leaves the type that a battle or
  // WarWin was opened with.
  Common::battleTypeClient = 0;
}

void CampKnockoutWin::closing() { Net::send(send_out_guild_sign_up{}); }

}  // namespace pelundo
