// The player's orders. They are drawn and sent here; what the ships then do comes back as action records.

#include "app/constants/battle.h"
#include "app/contracts/quests.h"
#include "app/hints.h"
#include "app/prefs_name.h"
#include "app/state/player.h"
#include "app/tips.h"
#include "app/unlock.h"
#include "app/window.h"
#include "battle/battle.h"
#include "battle/hud/battle_settings.h"
#include "battle/hud/item_battle_hero_head.h"
#include "battle/scene/battle_camera.h"
#include "battle/units/rig.h"
#include "engine/input_router.h"
#include "engine/stage.h"
#include "platform/preferences.h"
#include "protocol/present.h"
#include "protocol/proto_user_info.h"
#include "support/numbers.h"
#include "texts/battle/scene.h"
#include "ui/button.h"

namespace pelundo {
namespace {

constexpr float kPickRadius = 70;
constexpr float kMoveGuardSeconds = 3;
/// Up to this much experience a player is shown the switch for automatic skills.
constexpr int kNewcomerExp = 999;

namespace MoveType {
constexpr int AutoBattle = 1;
constexpr int ToPoint = 5;
constexpr int Formation = 6;
}  // namespace MoveType

/// A button of the command panel, whose look is its state.
struct Switch {
  std::string_view name;

  void set(Node& panel, bool isOn) const { panel.get<Button>(name)->sprite()->setOn(isOn); }
  bool isOn(Node& panel) const { return panel.get<Button>(name)->sprite()->state() == LookState::On; }
};
constexpr Switch kChooseAll{"battleActionBt2"};
constexpr Switch kAutoBattle{"battleActionBt1"};
constexpr Switch kAutoSkill{"autoBattleBt"};
constexpr Switch kKeepFormation{"keepFormationBt"};

}  // namespace

void Battle::bindCommands() {
  onClick("dragLayer/eventLayer", [this] { onMapClick(); });
  onTap(heroActBox->get(kChooseAll.name), [this] { chooseMyAllRig(!isAllOrder); });
  onTap(heroActBox->get(kAutoBattle.name), [this] { changeAutoBattle(); });
  onTap(heroActBox->get(kAutoSkill.name), [this] { changeAutoUseSkill(); });
  onTap(heroActBox->get(kKeepFormation.name), [this] { changeKeepFormation(); });
}

void Battle::resetCommands() {
  isAllOrder = false;
  isAllowSendMove = true;
  kChooseAll.set(heroActBox, false);
  kAutoSkill.set(heroActBox, BattleSettings::isAutoSkill());
  heroActBox->get(kKeepFormation.name)->setActive(isFunOpen(FunId::isOpenFormation));
  const bool isNewcomer = Common::userVo->new_step == 0 && Common::userVo->exp <= kNewcomerExp;
  if (isNewcomer && !BattleSettings::isAutoSkill()) IncClass::buttonTip(heroActBox->get(kAutoSkill.name));
}

void Battle::showOrderSwitches(const recv_get_battle_info& reply) {
  kAutoBattle.set(heroActBox, reply.battle_info->battle_type != BattleType::Server_RealTimeArena);
  kKeepFormation.set(heroActBox, reply.is_team);
}

void Battle::showOrderButtons(bool isShown) {
  for (const Switch& button : {kAutoBattle, kAutoSkill}) heroActBox->get(button.name)->setActive(isShown);
  setActive("BattleWin/Center/settingBox/settingListBox/settingListGridBox/settingList/rangeBt", isShown);
}

List<Handle<Rig>> Battle::livingCaptains() const {
  return myRigList.filter([](const Handle<Rig>& rig) { return rig && rig->isHero && rig->nowHp > 0; });
}

void Battle::onMapClick() {
  if (isReplay()) return;
  const Vec2 point = camera->mapPointAt(stage().input().pointer().position);
  // The tutorial's ring takes a tap anywhere on what it draws, and sends the ships to its middle: the ship counts as
  // arrived only well inside its band, and a captain's ship that happens to be within it would take the tap instead.
  const auto* guide = opened<INewGuideWin>();
  if (const Handle<Node> ring = guide ? guide->moveMarker() : nullptr;
      ring && ring->parent() == rigLayer && glm::distance(ring->position(), point) <= ring->size().x / 2) {
    return moveChosenTo(ring->position());
  }
  const Handle<Rig> picked = allRigList.find([&](const Handle<Rig>& rig) {
    return rig && (rig->isHero || rig->isBuild) && glm::distance(rig->position(), point) < kPickRadius;
  });
  picked ? chooseMoveTarget(picked) : moveChosenTo(point);
}

void Battle::moveChosenTo(Vec2 point) {
  const auto send = [&](const List<Handle<Rig>>& captains) {
    send_battle_move_x_y order{.x = toInt(point.x), .y = toInt(point.y), .type = MoveType::ToPoint};
    for (const Handle<Rig>& captain : captains) {
      captain->showPointLine(point);
      order.bid_list.push_back(captain->teamId);
    }
    if (!captains.empty()) sendMoveTeam(std::move(order));
  };
  if (isAllOrder) {
    messageBox->setActive(false);
    send(livingCaptains());
  }
  if (nowTeamHead && nowTeamHead->rig) send({nowTeamHead->rig});
  kAutoBattle.set(heroActBox, false);
}

void Battle::chooseMoveTarget(Rig& target) {
  if (target.isCommanded()) {
    chooseMyAllRig(false);
    if (const auto head = headOf(target.id)) head->chooseHero();
  } else if (target.camps != userCamps) {
    if (isAllOrder) sendAgainst(livingCaptains(), target);
    if (nowTeamHead) sendAgainst({selectRig(nowTeamHead->teamId)}, target);
  }
}

void Battle::sendAgainst(const List<Handle<Rig>>& captains, Rig& target) {
  send_battle_move_tid order{.is_index = isIndex, .battle_id = battleId, .tid = target.id};
  for (const Handle<Rig>& captain : captains) {
    if (!captain || captain->moveTarget.get() == &target) continue;
    captain->showTargetLine(target);
    order.bid_list.push_back(captain->id);
  }
  if (!order.bid_list.empty()) Net::send(order);
}

// One order at a time. Those that come meanwhile are dropped, and the first of them limits the wait for the reply.
void Battle::sendMoveTeam(send_battle_move_x_y order) {
  order.battle_id = battleId;
  order.is_index = isIndex;
  if (std::exchange(isAllowSendMove, false)) {
    Net::send(order);
  } else if (!isTimerPending("allowSendTimer")) {
    after("allowSendTimer", kMoveGuardSeconds, [this] { isAllowSendMove = true; });
  }
}

void Battle::moveActionBack(const recv_battle_move_x_y& reply) {
  if (!IncClass::getBackResult(reply.result)) return;
  if (reply.type == MoveType::Formation) kKeepFormation.set(heroActBox, reply.is_formation);
  isAllowSendMove = true;
}

void Battle::getSkillNum(const recv_battle_skill_hit& reply) {
  // Charges that the list holds absent are left out.
  for (const auto& charges : present(reply.skill_list)) {
    if (const auto head = selectRig(charges->id) ? headOf(charges->id) : nullptr) {
      head->takeSkillReply(*charges, reply.result);
    }
  }
}

void Battle::chooseMyAllRig(bool isAll) {
  isAllOrder = isAll;
  kChooseAll.set(heroActBox, isAll);
  if (!isAll) {
    nowTeamHead = nullptr;
    for (const auto& head : myHeroHeadList) head->cancelChoose();
  }
  showMessage(text::AllFleetsChosen, isAll);
  for (const Handle<Rig>& captain : livingCaptains()) isAll ? captain->chooseTeam() : captain->cancelChoose();
}

// The server ends automatic battle by itself at the next order, so switching it off sends nothing.
void Battle::changeAutoBattle() {
  const bool isOn = !kAutoBattle.isOn(heroActBox);
  kAutoBattle.set(heroActBox, isOn);
  if (isOn) sendMoveTeam({.type = MoveType::AutoBattle});
  showMessage(text::AutoBattleOn, isOn);
  for (const Handle<Rig>& captain : livingCaptains()) captain->deleteMoveLine();
}

// The request carries the state as it is; the reply brings the new one.
void Battle::changeKeepFormation() {
  if (!myHeroHeadList.any([](const auto& head) { return head->leadsFormation(); })) {
    return IncClass::tipTextWin(text::NoFormationLeader);
  }
  sendMoveTeam({.is_formation = kKeepFormation.isOn(heroActBox), .type = MoveType::Formation});
}

void Battle::changeAutoUseSkill() {
  const bool isOn = !BattleSettings::isAutoSkill();
  if (isOn) {
    for (const auto& head : myHeroHeadList) head->restartAutoSkill();
  }
  setAutoSkill(isOn);
}

void Battle::closeAutoSkill() { setAutoSkill(false); }

void Battle::setAutoSkill(bool isOn) {
  platform::preferences().setInt(PrefsName::ofPlayer(PrefsName::AutoUseSkill), isOn ? 1 : 0);
  kAutoSkill.set(heroActBox, isOn);
  Net::send(send_battle_skill_hit{.is_index = isIndex, .battle_id = battleId, .is_auto = isOn});
}

}  // namespace pelundo
