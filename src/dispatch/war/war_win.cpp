/*
 * Runs the dispatch window from opening to closing. started builds the information box, binds the
 * controls and sends the first requests; requestData hands the replies to their handlers. The
 * start button leads through readyGoBattle, where the checks, the full-fleet question and the
 * shield question may each stop it, to goBattle, which sends the order and closes the window.
 * closing then refreshes the windows beneath before it resets the battle context in `Common`, on
 * which all earlier steps rely.
 */
#include "dispatch/war/war_win.h"

#include "app/amounts.h"
#include "app/battle_context.h"
#include "app/constants/battle.h"
#include "app/constants/map.h"
#include "app/contracts/dispatch.h"
#include "app/dialogs.h"
#include "app/names/campwar.h"
#include "app/names/fleet.h"
#include "app/prefs_name.h"
#include "app/rows.h"
#include "app/rules.h"
#include "app/state/battle.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "app/tips.h"
#include "app/window.h"
#include "platform/preferences.h"
#include "protocol/200_main.h"
#include "protocol/proto_user_info.h"
#include "tables/active_remind_type_config.h"
#include "tables/planet_config.h"
#include "texts/dispatch/war.h"
#include "texts/map/orders.h"
#include "ui/widgets.h"

namespace pelundo {
namespace {

using namespace BattleType;

// Row of active_remind_type_config whose name heads the list of gates.
constexpr int kBossEventId = 2;
/// The raiders that are meant to be met with five ships.
constexpr int kFullFleetEnemy = 111;

// The value becomes part of the template's name: kCollectBox loads "ItemWarWinInfoBox_4".
// Reordering the kinds would load the wrong boxes.
enum InfoBoxKind { kAttackBox = 1, kErrandBox, kPlainBox, kCollectBox, kGateBox };

// The order of the tests decides. The battle type comes before the target's sort, so a Raid gets
// the plain box even if the sort names a deposit, and a deposit comes before the gate box.
InfoBoxKind infoBoxKind() {
  if (isBattleType({Trading, BattleType::Event, FortressEvent, LeagueBusiness})) return kErrandBox;
  if (isBattleType({March, Raid, Arena, Challenge, Story, ArenaSet, BaseBattle, CityDef, Invade, Chess, Sneak,
                    LeagueBase, RaidTeam, RaidTeamEdit, AncientRelic, CampKnockout}))
    return kPlainBox;
  if (isDepositTarget()) return kCollectBox;
  return isBattleType({BossCross}) ? kGateBox : kAttackBox;
}

// Missing city data counts as no shield. The shield must end later than the current system time:
// with the time at 900, an end at 1000 asks the player, an end at 900 does not.
bool wouldEndOwnShield() {
  if (!isTargetSort({MapItemSort::City, MapItemSort::ArmyTeam, MapItemSort::Planet})) return false;
  if (isBattleType({LeagueBusiness}) || !Common::myCityVo || !Common::myCityVo->city_info) return false;
  return Common::myCityVo->city_info->shield_time > Common::userVo->system_time;
}

// Returns false so that a check can show its reason and fail in one statement.
bool refuse(int textId) {
  IncClass::tipTextWin(textId);
  return false;
}

}  // namespace

void WarWin::started() {
  // A sort above 0 marks a target on the map; the listed types count as map battles even without
  // one.
  isMapBattle = Common::battleMapSortId > 0 || isBattleType({LeagueBusiness, Stand, Trading, AttackLocation});
  toAreaId = Common::battleAreaId;
  // The helpers setInfo, showInfo and setToggle use infoBox without testing it, so the box must
  // exist before any step that writes into it.
  makeInfoBox();
  bindCaptainList();
  bindSlots();
  bindCostControls();
  bindFormationBox();
  onTap("AnchorBottomRight/startBt", [this] { readyGoBattle(); });
  setActive("AnchorBottomRight/startBt/tradingLabel", isBattleType({Trading}));
  setActive("AnchorBottomRight/startBt/warLabel", !isBattleType({Trading}));
  onTap("mapSkillBt", [this] { setActive("mapSkillBox", true); });
  for (const char* way : {"mapSkillBox/closeBt", "mapSkillBox/clickBox"}) {
    onTap(way, [this] { setActive("mapSkillBox", false); });
  }
  showTarget();
  setTeamMode(false);
  // For these battle types the player cannot switch to the parked teams.
  setActive("switchTeamBt", !isBattleType({ArenaSet, CityDef, BaseBattle, Challenge, Invade, March, Raid, Story,
                                           Trading, LeagueBusiness, LeagueBase, FortressEvent, Sneak}));
  Net::send(send_team_get_battle_res{.is_index = IncClass::checkIsIndexArea(Common::battleAreaId),
                                     .mission_id = isBattleType({Sigle}) ? 0 : Common::missionId,
                                     .state = isBattleType({Trading}) ? 1 : 0});
  Net::send(send_get_team_formation_list{});
}

void WarWin::makeInfoBox() {
  const InfoBoxKind kind = infoBoxKind();
  hasPlainBox = kind == kPlainBox;
  infoBox = addTemplate(concat("ItemWarWinInfoBox_", static_cast<int>(kind)), get("AnchorTopRight/infoBox"));
  setInfo("targetNameLab", Common::battleTUserName);
  setInfo("capacityLab", Inter(text::CarryCapacity, "-"));
  setInfo("collectionLab", Inter(text::CollectionSpeed, IncClass::showPerSecond("-")));
  showInfo("warNumLab", isMapBattle || isBattleType({BaseBattle, LeagueBase, RaidTeam, RaidTeamEdit}));
  // One text holds all names, split at "|" and indexed by battle type. With three names, type 2
  // shows the last, while type 3 leaves the label as the template has it.
  const auto typeNames = split(Inter(text::BattleTypeNames), "|");
  const int type = Common::battleTypeClient;
  if (type >= 0 && type < typeNames.size()) setInfo("battleStateLab", typeNames[type]);

  // This choice is stored at every tap and read back at the next opening, unlike the stand-by
  // toggle below.
  setToggle("keepFormationBt", platform::preferences().getInt(PrefsName::IsKeepFormation) == 1);
  onTap(*infoBox->get("keepFormationBt"), [this] {
    const bool isOn = !isToggled("keepFormationBt", true);
    setToggle("keepFormationBt", isOn);
    platform::preferences().setInt(PrefsName::IsKeepFormation, isOn ? 1 : 0);
  });
  // Not every box has this toggle. Sort 0, no target on the map, also offers it.
  if (const auto standBy = infoBox->find("setStandBt")) {
    standBy->setActive(
        isTargetSort({0, MapItemSort::NPC, MapItemSort::Battle, MapItemSort::ArmyTeam, MapItemSort::StandArmy}));
    onTap(*standBy, [this] { setToggle("setStandBt", !isToggled("setStandBt", false)); });
  }
  if (kind == kGateBox) listGates();
}

void WarWin::listGates() {
  setInfo("chooseBox/titleLab", active_remind_type_config::GetObj(kBossEventId)->Name());
  const int areaId = Common::civilizationLv == 0 ? MapAreaId::BossCross0 : MapAreaId::BossCross1;
  int count = 0;
  for (const auto planet : planet_config::GetList()) {
    if (planet->Map_Sort_Id != MapItemSort::SafeGate || planet->Map_Area_Id != areaId) continue;
    // count rises for matching gates alone, so the buttons fill up in table order without gaps.
    // The list ends when the template has no further button.
    const Handle<Node> button = infoBox->find(concat("chooseBox/stargateBt_", ++count));
    if (!button) return;
    button->setActive(true);
    button->get<Label>("nameLab")->setText(planet->Name());
    // Marks the tapped gate and clears the mark on its siblings, so one gate is chosen at a time.
    // The id is captured by value because the loop moves on.
    const auto chooseGateItem = [this, button, id = planet->Id] {
      for (const auto& other : button->parent()->children()) {
        if (const auto mark = other->find("chooseImg")) mark->setActive(other == button);
      }
      nowChooseGatePlanetId = id;
    };
    onTap(*button, chooseGateItem);
    // The first gate is chosen at once, so an order can name a gate without a tap.
    if (count == 1) chooseGateItem();
  }
}

void WarWin::setInfo(std::string_view name, const std::string& text) {
  if (const auto label = infoBox->find<Label>(name)) label->setText(text);
}

void WarWin::showInfo(std::string_view name, bool isShown) {
  if (const auto part = infoBox->find(name)) part->setActive(isShown);
}

void WarWin::setToggle(std::string_view name, bool isOn) {
  if (const auto toggle = infoBox->find<Button>(name)) toggle->sprite()->setOn(isOn);
}

// ifAbsent answers for a box without the toggle: goBattle passes true for keeping the formation
// and false for standing by.
bool WarWin::isToggled(std::string_view name, bool ifAbsent) const {
  const auto toggle = infoBox->find<Button>(name);
  return toggle ? toggle->sprite()->state() == LookState::On : ifAbsent;
}

void WarWin::requestData(const ServerData& frame) {
  // Replies write into the box, so frames that arrive before it is built are dropped.
  if (!infoBox) return;
  // The expedition reply is wrapped as an ordinary captain list. Its counts keep their defaults,
  // which is harmless for March because getHeroList replaces the maximum there.
  handle(
      frame, [this](const recv_team_hero_list& reply) { getHeroList(reply); },
      [this](const recv_team_expedition_hero_list& reply) { getHeroList({.hero_list = reply.hero_list}); },
      [this](const recv_team_get_battle_res& reply) { getNeedBattleRes(reply); },
      [this](const recv_team_over_repair_rig& reply) { finishRepair(reply); },
      [this](const recv_team_ref_team& push) { refreshHero(push); },
      [this](const recv_get_team_list& reply) { getOutsideTeam(reply); },
      [this](Ref<recv_get_team_formation_list> reply) { getFormationList(reply); },
      [this](const recv_team_not_set& push) {
        if (!IncClass::getBackResult(push.result)) return;
        IncClass::tipWin(text::GatheringCalledOff);
        closeWin();
      });
}

void WarWin::refreshData() {
  BaseUI::refreshData();
  if (get("quickWarBox")->active()) getQuickWarItemList();
}

// Ids come in slot order. Empty slots and captains who cannot go are skipped, so the size may be
// smaller than the number of filled slots.
List<std::int64_t> WarWin::getGoBattleHeroArrStr() const {
  List<std::int64_t> ids;
  for (const Card& slot : slots) {
    if (slot->fromHero && slot->fromHero->canGo()) ids.push_back(slot->fromHero->dataVo->user_hero_id);
  }
  return ids;
}

// Each check that stops the start has already shown its own message. The shield question goes on
// to goBattle later, from the dialog.
void WarWin::readyGoBattle() {
  if (!passesChecks() || asksForFullFleet()) return;
  if (!wouldEndOwnShield()) return goBattle();
  IncClass::confirmWin(Inter(text::AttackEndsCityShield), {this, [this] { goBattle(); }});
}

// The first failing check reports and ends the test, so the player sees one reason at a time.
bool WarWin::passesChecks() {
  if (const auto limit = powerLimit(); limit && limit->refuses(firePower())) {
    IncClass::tipTalkWin(
        Inter(limit->isMinimum ? text::FirePowerTooLow : text::FirePowerTooHigh, IncClass::showGrouped(limit->power)));
    return false;
  }
  if (const Card locked = slots.find([](const Card& slot) { return slot->fromHero && slot->fromHero->isLock(); })) {
    IncClass::tipWin(locked->fromHero->lockTipsStr);
    return false;
  }
  // Owning exactly the price is enough: a need of 100 with 100 in stock passes.
  if (needParticle > Common::userVo->particle) return refuse(text::TooFewParticlesToMarch);
  if (needGameMoney > Common::userVo->game_money) return refuse(text::TooFewCreditsToMarch);
  const int going = getGoBattleHeroArrStr().size();
  // A chosen parked team stands in for captains in the slots.
  if (going == 0 && !nowTeam) return refuse(text::ChooseACaptain);
  // Captains already out count too. With a maximum of 5, three going and two out pass; a third one
  // out refuses the start.
  if (going + nowWarHeroNum > maxWarHeroNum) return refuse(text::TooManyCaptainsOut);
  if (going < kSlots && isBattleType({ArenaSet, FortressEvent, RaidTeam, RaidTeamEdit, AncientRelic})) {
    return refuse(text::LineUpNeedsFive);
  }
  return true;
}

// True means that a question is on screen and this start ends, whatever the answer. False lets it
// go on, also with fewer than five ships when no captain could be repaired or recalled.
bool WarWin::asksForFullFleet() {
  if (!isTargetSort({MapItemSort::NPC}) || !Common::mapDataVo || getGoBattleHeroArrStr().size() == kSlots) return false;
  const auto target =
      Common::mapDataVo->map_list.find([](const auto& each) { return each->id == Common::battleMapId; });
  if (!target || target->res_id != kFullFleetEnemy) return false;
  // Repair is offered before recall; the second question appears when no ship is lost or under
  // repair.
  if (allHeroVos.any([](const Card& row) { return row->isRepairing() || row->ship().is_kill; })) {
    IncClass::confirmWin(Inter(text::AskRepairBeforeAttack), {this, [this] { leaveFor(WinName::RepairWin); }});
    return true;
  }
  if (!allHeroVos.any([](const Card& row) { return !row->isFree(); })) return false;
  IncClass::confirmWin(Inter(text::AskRecallBeforeAttack), {this, [this] { leaveFor(WinName::BattleListWin); }});
  return true;
}

void WarWin::leaveFor(std::string_view window) {
  openWindow(window);
  closeWin();
}

void WarWin::goBattle() {
  // A dialog's answer may arrive when the window is already closing; a second order must not
  // follow.
  if (isClosing()) return;
  // Must be set before closeWin, because closing reads it to decide whether the challenge id
  // survives.
  hasSentChallenge = isBattleType({Challenge});
  sendOrder({.heroIds = getGoBattleHeroArrStr(),
             .formationId = nowFormationId,
             .keepsFormation = isToggled("keepFormationBt", true),
             .teamId = nowTeam ? nowTeam->team_id : 0,
             .itemId = readyUseItem ? readyUseItem->goodsId : 0,
             .route = roadList,
             .standsBy = isToggled("setStandBt", false),
             .gatePlanetId = nowChooseGatePlanetId});
  closeWin();
}

void WarWin::closing() {
  Net::send(send_team_log_out{});
  // Must come before the reset: the requests sent here take battleMapId and battleArenaType from
  // the context.
  refreshOpeners();
  Common::resetBattleTarget();
  // The battle that follows a challenge tells it by this id; any other battle must not.
  if (!hasSentChallenge) Common::battleChallengeId = 0;
  Windows::close(WinName::EventWin);
  Windows::close(WinName::FortressEventWin);
}

}  // namespace pelundo
