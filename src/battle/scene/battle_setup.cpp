// Laying the map out from the server's description of a battle.

#include "app/constants/battle.h"
#include "app/contracts/login.h"
#include "app/rows.h"
#include "app/state/player.h"
#include "battle/battle.h"
#include "battle/hud/invasion_panel.h"
#include "battle/hud/plunder_box.h"
#include "battle/scene/battle_camera.h"
#include "battle/units/rig.h"
#include "protocol/present.h"
#include "support/log.h"
#include "support/numbers.h"
#include "tables/battle_type_config.h"
#include "tables/map_battle_config.h"
#include "tables/map_battle_obstacle_config.h"
#include "tables/skill_config.h"

namespace pelundo {
namespace {

// On this map the station is shown even if the battle type's row does not ask for it.
constexpr int kBaseDefenceMap = 10;
/// The player who owns this ship is the one being plundered.
constexpr int kHomeStationRig = 1000;

/// The rules that are marked on the field.
namespace RuleId {
// The text is split at commas, and its second and third parts are the place: "1,250,400" marks
// (250, 400). `HoldPlace` is read the same way.
constexpr int ReachPlace = 6;
// The second part of the text is the unit's army id.
constexpr int EscortUnit = 9;
// The whole text is the unit's army id.
constexpr int MarkedUnit = 10;
constexpr int HoldPlace = 11;
}  // namespace RuleId

// Null if the player is not in this camp. The entries are dereferenced unchecked, so `keepPresent`
// must have run on the message.
Ref<proto_battle_user_info> playerIn(const proto_battle_camps_info& camp) {
  return camp.user_list.find([](const auto& user) { return user->user_id == Common::userId; });
}

// True only in the two listed battle types, and only while no station of the player's own is among
// the units.
bool isPlunderer(const proto_battle_info& info) {
  const auto isOwnStation = [](const auto& unit) {
    return unit->user_id == Common::userId && unit->rig_id == kHomeStationRig;
  };
  return (info.battle_type == BattleType::Server_MapCity || info.battle_type == BattleType::Server_Sneak) &&
         !info.army_list.any(isOwnStation);
}

}  // namespace

// Drops absent entries in place, before the loaders below dereference them. The camps are filtered
// first, because the loop then reaches into each one for its users.
void Battle::keepPresent(proto_battle_info& info) {
  info.army_list = present(info.army_list);
  info.rule_list = present(info.rule_list);
  info.camps_list = present(info.camps_list);
  for (const auto& camp : info.camps_list) camp->user_list = present(camp->user_list);
  info.battle_eff_list = present(info.battle_eff_list);
  info.obstacle_list = present(info.obstacle_list);
}

void Battle::startLoad(const proto_battle_info& info) {
  loadBattleMapInfo(info);
  launch(getBattleInfoList(info.army_list));
  // Only the first load gets past this; later ones leave the loading window alone.
  if (!std::exchange(isFirstLoad, false)) return;
  if (auto* loading = shown<ILoadingWin>()) loading->readyCloseWin();
}

void Battle::loadBattleMapInfo(const proto_battle_info& info) {
  readCamps(info);
  isIndex = info.is_index;
  battleType = info.battle_type;
  mapAreaId = info.map_area_id;
  invasion->setRounds(info);
  showOrderButtons(isLiveBattle() && battleType != BattleType::Server_NewGuide);
  // Only collected here, since the units they name are not on the map yet; `loadRule` marks them.
  for (const auto& rule : info.rule_list) ruleList.push_back({rule->rule_id, rule->tool});

  battleTimeSecond = info.end_time - info.begin_time;
  // A repeated load renews the time but keeps the running timer, so seconds are not counted twice.
  if (!isTimerPending("battleTimer")) every("battleTimer", 0, 1, [this] { battleTimer(); });

  // Reads `battleType`, so it has to follow the assignment above.
  loadStation(info);
  // Set before `showMap`, which derives the minimap's scale and the starting centre from them.
  mapWidth = static_cast<float>(info.width);
  mapHeight = static_cast<float>(info.height);
  camera->showMap(map_battle_config::GetObj(info.map_battle_id)->Pic);
  loadFieldEffects(info);
}

void Battle::readCamps(const proto_battle_info& info) {
  const auto own = info.camps_list.find([](const auto& camp) { return static_cast<bool>(playerIn(*camp)); });
  // Someone who merely watches is in none of the camps and gets `kNoCamp`.
  userCamps = own ? own->camps : kNoCamp;
  userInfoVos.clear();
  userCampsList.clear();
  for (const auto& camp : info.camps_list) {
    // The users' details are kept for live battles alone, while the camps' lists of ids are filled
    // in either case.
    if (isLiveBattle()) userInfoVos.append(camp->user_list);
    UserCampsVo members{.camps = camp->camps};
    for (const auto& user : camp->user_list) members.userIdList.push_back(user->user_id);
    userCampsList.push_back(std::move(members));
  }
}

void Battle::loadStation(const proto_battle_info& info) {
  // Hidden first, so that the early return below leaves no counters from an earlier battle on
  // show.
  plunder->showCounters(false);
  if (!battle_type_config::GetObj(battleType)->IsShowCity && info.map_battle_id != kBaseDefenceMap) return;
  addTemplate("BattleSpaceStation", rigLayer)->setPosition(Vec2(info.width / 2, info.height / 2));
  for (const auto& camp : info.camps_list) {
    if (const auto player = playerIn(*camp)) {
      // The amounts are written even for a player who is not plundering; the next line decides
      // whether they are seen.
      plunder->startFrom(*player);
      plunder->showCounters(isPlunderer(info));
    }
  }
}

void Battle::loadFieldEffects(const proto_battle_info& info) {
  battleEffectList.clear();
  for (const auto& effect : info.battle_eff_list) {
    // An effect without a target belongs to the map and is shown at once. The others are kept in
    // `battleEffectList` with their target.
    effect->target_id < 1 ? addMapEffect(*effect) : battleEffectList.push_back(effect);
  }
  for (const auto& obstacle : info.obstacle_list) {
    const auto row = map_battle_obstacle_config::GetObj(obstacle->obstacle_id);
    // `pic` only tells whether there is something to show; the look itself comes from the effect
    // of the obstacle's skill.
    if (row->pic.empty()) {
      logInfo("Obstacle {} has no effect to show", row->Id);
    } else if (const Handle<Node> look = addEffect(skill_config::GetObj(row->SkillId)->Effect, *mapSkillLayer)) {
      look->setPosition(Vec2(obstacle->x, obstacle->y));
    }
  }
}

// Each rule is marked once, however many waves follow. One whose unit has not come yet waits for the next wave.
void Battle::loadRule() {
  // False means that the unit is not there yet, which keeps the rule for another try.
  const auto markUnit = [this](const std::string& armyId) {
    const Handle<Rig> rig = selectRigByArmyId(parseInt(armyId));
    if (rig) addTemplate("BattleRigEffect", rig);
    return static_cast<bool>(rig);
  };
  // A rule whose text is too short to name its unit or its place marks nothing.
  const auto mark = [&](const BattleRule& rule) {
    const List<std::string> parts = split(rule.ruleStr, ',');
    // "3,41" marks the unit with army id 41. True stands for "done with", so a text that is too
    // short drops the rule instead of retrying it for ever.
    if (rule.ruleId == RuleId::EscortUnit) return parts.size() < 2 || markUnit(parts[1]);
    if (rule.ruleId == RuleId::MarkedUnit) return markUnit(rule.ruleStr);
    if (parts.size() < 3) return true;
    if (rule.ruleId == RuleId::ReachPlace || rule.ruleId == RuleId::HoldPlace) {
      const Vec2 place(parseInt(parts[1]), parseInt(parts[2]));
      addTemplate("BattlePlaceEffect", rigLayer)->setPosition(place);
    }
    return true;
  };
  // The list is emptied before the loop, so rules put back go into a fresh list and not into the
  // one being walked. A rule whose marking throws never reaches `push_back` and is not tried
  // again.
  for (const BattleRule& rule : std::exchange(ruleList, {})) {
    guard("a battle rule", [&] {
      if (!mark(rule)) ruleList.push_back(rule);
    });
  }
}

}  // namespace pelundo
