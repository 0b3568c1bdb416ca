// The rings, shields, beams and other effects around a map object.

#include "app/colors.h"
#include "app/constants/battle.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/state/world.h"
#include "app/time_formats.h"
#include "map/effects/map_missile.h"
#include "map/item/map_item.h"
#include "map/map.h"
#include "protocol/200_main.h"
#include "tables/map_res_config.h"
#include "ui/label.h"
#include "ui/sprite.h"
#include "ui/stretched_line.h"

namespace pelundo {
namespace {

constexpr std::string_view kShieldTimer = "hideShield";

// Objects of these kinds show their range whoever holds them. Anything else needs to be an armed
// fleet, as showRange decides.
bool hasCampRange(int sortId) {
  using namespace MapItemSort;
  return isResourcePoint(sortId) || isAnyOf(sortId, {ManorBuildTower, Fortress, ManorBuildMetal, ManorBuildParticle,
                                                     ManorBuildBattery, SafeFortress, AncientRelicsSafeSpace,
                                                     AncientRelicsTransition, AncientRelicsWarDebris, SafeGate});
}

// Resource points and debris are blue for everyone. A transition knows only own guild and others,
// green or red, and the rest take the colour of their relation to the player.
Color campRangeColor(const proto_map_info& record) {
  if (isResourcePoint(record.sort_id) || record.sort_id == MapItemSort::AncientRelicsWarDebris) {
    return ColorType::BlueColor;
  }
  if (record.sort_id != MapItemSort::AncientRelicsTransition) return colorOf(relationTo(record));
  return guildOf(record) == myGuildId() ? ColorType::GreenColor : ColorType::RedColor;
}

// A trading fleet or one without rigs has no range to show and no tint.
bool isWarFleet(const proto_map_info& record) {
  return isFleet(record.sort_id) && record.state != ArmyState::Trading && record.team_info &&
         !record.team_info->rig_list.empty();
}

}  // namespace

void MapItem::showRange() {
  if (hasCampRange(sortId)) {
    if (showPart(raderEffect, "CampRadar")) paintRange(campRangeColor(*dataVo));
    return;
  }
  const bool isArmed = isWarFleet(*dataVo);
  // Anything that is not an armed fleet gets NoColor, which also removes the tint of a fleet that
  // has lost its rigs or begun to trade.
  movieTexture->color = isArmed ? colorOf(checkFriendState()) : ColorType::NoColor;
  // An attack radius below 1 hides the ring, and paintRange runs only when the part is shown,
  // since it reaches into raderEffect.
  if (showPart(raderEffect, "ScenRadar", isArmed && atkArea >= 1)) paintRange(movieTexture->color);
}

void MapItem::paintRange(Color color) {
  Sprite& ring = raderEffect->get<Sprite>("lightImg");
  // atkArea is a radius and the picture is sized by its full width, so a range of 150 gives a ring
  // of 300 by 300.
  ring.node().setSize(Vec2{2 * static_cast<float>(atkArea)});
  ring.color = color;
  raderEffect->get<Sprite>("pointImg")->color = color;
}

void MapItem::refreshColor() {
  showRange();
  colorRoad();
}

void MapItem::showEffects() {
  showPart(myCityImg, "MyCityTip", isMyCity(*dataVo));
  showPart(battleEffect, "BattleEffect", battleId >= 1 && state != ArmyState::Mine);
  // The picture of an event is chosen once. While eventEffect exists, later calls leave it alone,
  // even if worldCampId has changed.
  if (!eventEffect && sortId == MapItemSort::Event) showPart(eventEffect, concat("Camp_Event_", worldCampId));
  if (!eventEffect && sortId == MapItemSort::FortressEvent) {
    showPart(eventEffect, map_res_config::GetObj(dataVo->res_id)->Icon);
  }

  // The old timer goes first, so that repeated calls do not stack timers and none is left running
  // once the shield has ended.
  cancelTimer(kShieldTimer);
  if (showPart(shieldEffect, "CityShield", cityShieldSeconds(*dataVo) > 0 || fleetShieldSeconds(*dataVo) > 0)) {
    every(kShieldTimer, 0, 1, [this] { hideShield(); });
  }
}

// The tick of the shield timer: it writes the time left and hides the shield only when that
// reaches zero. A running city shield takes precedence over a fleet's, so 0 for the city and 90
// for the fleet shows 90.
void MapItem::hideShield() {
  const int citySeconds = cityShieldSeconds(*dataVo);
  const int seconds = citySeconds > 0 ? citySeconds : fleetShieldSeconds(*dataVo);
  Label& shieldTime = shieldEffect->get<Label>("shieldTimeLab");
  shieldTime.setText(IncClass::secondToTime(seconds));
  // Everyone sees the shield, but only its owner sees how long it lasts.
  shieldTime.setActive(isMine(*dataVo));
  if (seconds > 0) return;
  cancelTimer(kShieldTimer);
  shieldEffect->setActive(false);
}

// Brings the beams in line with pick_id_list: first it drops those of fleets that have left, then
// it adds or redraws one for each gatherer with a widget.
void MapItem::refreshPickData() {
  const auto& gatherers = dataVo->pick_id_list;
  std::erase_if(pickResEffectList, [&](const auto& beam) {
    if (gatherers.contains(beam.first)) return false;
    // The entry may hold an empty handle, which is erased without a destroy.
    if (beam.second) beam.second->destroy();
    return true;
  });

  const bool isGuildMine = isAnyOf(sortId, {MapItemSort::ManorBuildMetal, MapItemSort::ManorBuildParticle});
  for (const int64_t fleetId : gatherers) {
    const auto fleet = Common::allMapItemVos.find([&](const auto& item) { return item && item->id == fleetId; });
    // A gatherer without a widget is passed over, and a later call can still add its beam.
    if (!fleet) continue;
    // Indexing creates an empty handle for a new gatherer, which showPart then fills. For a known
    // one the same beam is stretched again.
    Handle<Node>& beam = pickResEffectList[fleetId];
    if (showPart(beam, isGuildMine ? "ItemWorldMapMining" : "ItemAncientRelicMining")) {
      // The line is in the object's own space, so it starts at zero. With the object at (100, 50)
      // and the fleet at (130, 80) it ends at (30, 30).
      stretchLine(beam->get("effImg"), Vec2{0}, fleet->position() - position(), areaDiagonal());
    }
  }
}

// Nothing is fired when the fleet has no widget. The missile lies in rigLayer instead of under the
// building, so clearArea removes it with the rest of that layer.
void MapItem::sendFire(const recv_planet_build_atk_team& shot) {
  const Handle<MapItem> fleet = Map::selectMapItem(shot.def_id, MapItemSort::ArmyTeam);
  if (!Map::Instance || !fleet) return;
  MapMissile& missile = addRowFrom<MapMissile>("MapBuild_Missile_1", Map::Instance->rigLayer);
  missile.sendHero = this;
  // The outcome is already known from the server and travels with the missile, so it has to be set
  // before moveTo starts the flight.
  missile.isKillTeam = shot.is_team_death;
  missile.isKillRig = shot.is_rig_death;
  missile.moveTo(fleet, shot.def_posi);
  SoundAction::PlayAudio("missile_4", node());
}

}  // namespace pelundo
