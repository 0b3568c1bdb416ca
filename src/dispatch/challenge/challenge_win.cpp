/*
 * Shows the famous captains and keeps their rows in step with the server. Opening the window asks
 * for the list, and the reply builds the rows; later replies change single rows or the count of
 * attempts. Buttons only send requests or open other windows, so what is shown changes when the
 * server answers.
 */
#include "dispatch/challenge/challenge_win.h"

#include "app/constants/battle.h"
#include "app/dialogs.h"
#include "app/item_data.h"
#include "app/names.h"
#include "app/names/fleet.h"
#include "app/names/war.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/state/battle.h"
#include "app/tips.h"
#include "app/window.h"
#include "protocol/139_famous_captains.h"
#include "protocol/present.h"
#include "texts/dispatch/challenge.h"
#include "ui/scroll_view.h"

namespace pelundo {
namespace {

// The friendliness at which recruiting opens, and the full length of the bar.
constexpr int kFullFriendliness = 100;

}  // namespace

// Sets what stays the same for a captain, then leaves the rest to `refresh`. `isHave` must be set
// before that call, which picks the buttons by it.
void ItemChallengeWinChallengeList::initData(const Ref<proto_hero_info>& captain) {
  id = captain->hero_id;
  isHave = captain->is_have;
  setText("heroName", IncClass::getHeroName(captain));
  setSprite("heroImg", captain->hero_pic);
  setText("heroQuality1", captain->hero_captain);
  setText("heroQuality2", captain->hero_control);
  setText("heroQuality3", captain->hero_perceive);
  setText("generalSkill", IncClass::getRigTypeName(captain->rig_type_id));
  onPress("skillImg", [this](bool isPressed) { IncClass::desTipWin(*get("skillImg"), isPressed); });
  onClick("employBt", [this] { Net::send(send_recruito_famous{id}); });
  onTap("battleBt", [this] {
    // The captain and the battle type are stored before the window opens. `clickCloseWin` sets the
    // type back to 0.
    Common::battleChallengeId = id;
    Common::battleTypeClient = BattleType::Challenge;
    openWindow(WinName::WarWin);
  });
  onTap("giftBt", [this] {
    Common::userGeneralId = id;
    openWindow(WinName::GeneralWin);
  });
  refresh(captain);
}

void ItemChallengeWinChallengeList::refresh(const Ref<proto_hero_info>& captain) {
  // Kept so that `markRecruited` can draw the row again without a new record from the server.
  dataVo = captain;
  const int friendliness = captain->good_num;
  setOn("", friendliness > 0);
  setText("heroGrowthNum", int{captain->growing_value});
  setText("friendlyNum", toText(friendliness) + "/" + toText(kFullFriendliness));
  // The cast comes before the division: as whole numbers, 40 / 100 would be 0 and not 0.4.
  setFill("friendlyBar", static_cast<float>(friendliness) / kFullFriendliness);
  const auto skills = present(captain->passive_skill_list);
  setActive("skillImg", !skills.empty());
  // Only the first passive skill is shown. `front` needs a list that is not empty.
  if (!skills.empty()) {
    const int skillId = skills.front()->skill_id;
    get("skillImg")->ensure<ItemData>()->id = skillId;
    setSprite("skillImg", "Skill_" + toText(skillId));
  }
  // For a captain not yet owned, friendliness 0 shows the lock, 40 the battle and gift buttons,
  // and 100 the employ button. An owned one shows only the owned tip, whatever the number.
  const bool isCourted = !isHave && friendliness > 0 && friendliness < kFullFriendliness;
  setActive("lockBg", !isHave && friendliness <= 0);
  setActive("battleBt", isCourted);
  setActive("giftBt", isCourted);
  setActive("employBt", !isHave && friendliness >= kFullFriendliness);
  setActive("haveEmployTip", isHave);
}

void ChallengeWin::started() {
  onTap("AnchorCenter/addChallengeTime", [this] {
    // The price is read at the tap, so it is the one from the latest list reply. Nothing is sent
    // until the player confirms.
    IncClass::confirmWin(Inter(text::AskBuyChallenges, buyChallengeNeedMoney),
                         {this, [] { Net::send(send_buy_atk_hero_famous::kId); }});
  });
  Net::send(send_get_hero_famous_list{});
}

void ChallengeWin::clickCloseWin() {
  Common::battleTypeClient = 0;
  closeWin();
}

void ChallengeWin::closing() { playButtonSound(); }

void ChallengeWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_get_hero_famous_list& reply) { showList(reply); },
      [this](const recv_buy_atk_hero_famous& reply) {
        // This reply carries the new total of attempts, not the number added; the used ones stay
        // as the list reply gave them.
        if (IncClass::getBackResult(reply.result)) showAttempts(reply.atk_num);
      },
      [this](const recv_recruito_famous& reply) {
        if (IncClass::getBackResult(reply.result)) markRecruited(reply.hero_id);
      },
      [this](const recv_ref_hero_famous_list& reply) {
        for (const auto& captain : present(reply.hero_list)) {
          // A captain who has no row in the list is passed over.
          if (const auto row = rowOf(captain->hero_id)) row->refresh(captain);
        }
      });
}

void ChallengeWin::showList(const recv_get_hero_famous_list& reply) {
  // Must be set before `showAttempts`, which subtracts it: 5 allowed and 2 used shows 3.
  nowAtkNum = reply.now_atk_num;
  buyChallengeNeedMoney = reply.need_money;
  showAttempts(reply.max_atk_num);
  const auto view = get<ScrollView>("AnchorCenter/challengeListBox/challengeListGridBox");
  // Captains that the list holds absent are left out.
  const auto captains = present(reply.hero_list);
  allHeroVos = fillRows<ItemChallengeWinChallengeList>(view->get("challengeList"), captains);
  view->scrollToStart();
  // One captain is enough. With a `need_good_num` of 100, a friendliness of 1 to 99 counts, while
  // 0 and 100 do not.
  const bool canChallenge =
      captains.any([](const auto& each) { return each->good_num >= 1 && each->good_num < each->need_good_num; });
  setActive("AnchorCenter/challengeTime", canChallenge);
  setActive("AnchorCenter/addChallengeTime", canChallenge);
}

void ChallengeWin::showAttempts(int allowed) {
  maxAtkNum = allowed;
  setText("AnchorCenter/challengeTime", maxAtkNum - nowAtkNum);
}

void ChallengeWin::markRecruited(int heroId) {
  SoundAction::PlayUISound("sound_EmployHero");
  if (const auto row = rowOf(heroId)) {
    // `refresh` does not take ownership from the record, so the flag is set here first; the stored
    // record then redraws the row as owned.
    row->isHave = true;
    row->refresh(row->dataVo);
  }
}

Handle<ItemChallengeWinChallengeList> ChallengeWin::rowOf(int heroId) const {
  return allHeroVos.find([&](const auto& row) { return row->id == heroId; });
}

}  // namespace pelundo
