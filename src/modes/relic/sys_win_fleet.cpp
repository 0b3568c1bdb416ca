// The relic HUD's view of the player's fleet: where it is against the view, the block under the view with its danger
// and income, what the fleet is doing, and the greeting when it jumps.

#include <cmath>

#include "app/amounts.h"
#include "app/colors.h"
#include "app/constants/battle.h"
#include "app/constants/goods.h"
#include "app/constants/map.h"
#include "app/contracts/map.h"
#include "app/goods.h"
#include "app/map_location.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/state/screen.h"
#include "app/state/world.h"
#include "engine/tween.h"
#include "map/item/map_item.h"
#include "modes/relic/ancient_relic_sys_win.h"
#include "modes/relic/relic_rules.h"
#include "protocol/200_main.h"
#include "protocol/proto_map_info.h"
#include "protocol/proto_map_team_info.h"
#include "protocol/proto_rig_posi_info.h"
#include "support/strings.h"
#include "texts/modes/ancient_relic.h"
#include "ui/label.h"
#include "ui/widget_tweens.h"

namespace pelundo {
namespace {

constexpr char kArrow[] = "AnchorBottomLeft/locationArrowBt/";
constexpr char kTopRight[] = "AnchorTopRight/";
constexpr char kScoreBt[] = "AnchorTopLeft/scoreBt";
constexpr float kGreetDelay = 0.8F;
constexpr float kEffectGrowSeconds = 0.45F;
constexpr float kEffectSeconds = 0.5F;

/// The factor as a coloured suffix of a per-minute figure.
std::string factorSuffix(float factor) {
  if (factor < 0) return concat("[CD3D3D](", relic::factorText(factor), ")[-]");
  if (factor > 0) return concat("[46C714](", relic::factorText(factor), ")[-]");
  return "-";
}

}  // namespace

// The steps below use the map window without testing for it, so the check here must stay ahead of
// them. followFleet comes first because pointToFleet works from the positions it refreshes.
void AncientRelicSysWin::onUpdate() {
  if (isClosing() || !opened<IMap>()) return;
  followFleet();
  pointToFleet();
  setActive(concat(kArrow, "battleImg"), Common::ancientRelicTeamVo->battle_id > 0);
  showViewBlock();
}

// While the fleet has a map item, its live position is copied into the shared team record, cut to
// whole numbers. Without an item the copy runs the other way and the record supplies the position.
void AncientRelicSysWin::followFleet() {
  const auto* map = opened<IMap>();
  nowLookMapX = map->nowMapX;
  nowLookMapY = map->nowMapY;
  if (myTeam) {
    nowMyTeamX = myTeam->position().x;
    nowMyTeamY = myTeam->position().y;
    Common::ancientRelicTeamVo->x = static_cast<int>(nowMyTeamX);
    Common::ancientRelicTeamVo->y = static_cast<int>(nowMyTeamY);
  } else {
    nowMyTeamX = static_cast<float>(Common::ancientRelicTeamVo->x);
    nowMyTeamY = static_cast<float>(Common::ancientRelicTeamVo->y);
  }
  // A jump on either axis alone is enough, and a move of exactly kJumpDistance is not yet a jump.
  // The comparison is with the previous update, so ordinary travel in small steps does not set off
  // the greeting.
  if (std::abs(nowMyTeamX - preMyTeamX) > kJumpDistance || std::abs(nowMyTeamY - preMyTeamY) > kJumpDistance) {
    after(kGreetDelay, [this] { gotoMyTeamLocationTimer(); });
  }
  // Stored only after the comparison; stored before it, the difference would be 0 and no jump
  // would be noticed.
  preMyTeamX = nowMyTeamX;
  preMyTeamY = nowMyTeamY;
}

// Works on the vector from the middle of the view to the fleet. The arrow's angle comes from the
// raw map difference, while the distance is measured in the units of the displayed coordinates.
void AncientRelicSysWin::pointToFleet() {
  const float dx = nowMyTeamX - static_cast<float>(nowLookMapX);
  const float dy = nowMyTeamY - static_cast<float>(nowLookMapY);
  const auto sx = static_cast<float>(IncClass::showMapLocationX(dx));
  const auto sy = static_cast<float>(IncClass::showMapLocationY(dy));
  const float distance = std::sqrt(sx * sx + sy * sy);
  // The limit grows with the map scale. Near the fleet the plain image replaces the arrow and its
  // number, and the rest of the method is skipped.
  const bool isNear = distance < kNearDistance * Common::mapSize;
  setActive(concat(kArrow, "arrowImg_0"), isNear);
  setActive(concat(kArrow, "arrowImg_1"), !isNear);
  setActive(concat(kArrow, "arrowNum"), !isNear);
  if (isNear) return;
  get(concat(kArrow, "arrowImg_1"))->setRotation(std::atan2(dy, dx) * 57.29578F);
  // Rounded up, so a distance of 12.1 reads 13.
  setText(concat(kArrow, "arrowNum"), static_cast<int>(std::ceil(distance)));
}

// Describes the block under the view, not the one the fleet is in. Where no block lies the method
// returns early, and the labels keep what they last showed.
void AncientRelicSysWin::showViewBlock() {
  const auto* map = opened<IMap>();
  nowLookMapAreaBlockConfigVo = relic::blockAt(static_cast<float>(map->nowMapX));
  if (!nowLookMapAreaBlockConfigVo) return;
  const map_area_block_config& block = *nowLookMapAreaBlockConfigVo;
  setText(concat(kTopRight, "dangerLab"), Inter(text::RiskLevel, block.Risk_Level));
  setText(
      concat(kTopRight, "coordinateLab"),
      IncClass::placeTextAt(block.Block_Name(), static_cast<float>(map->nowMapX), static_cast<float>(map->nowMapY)));
  const Handle<Label> income = get<Label>(concat(kTopRight, "incomeLab"));
  // The dash stands for an unknown factor and is replaced below only once a ship's rank of at
  // least 1 has been found.
  income->setText(Inter(text::IncomeFactor, "-"));
  updateMaxRank();
  if (_myTeamMaxRank < 1) return;
  const recv_get_ancient_info& event = *Common::ancientRelicVo;
  const float factor = relic::incomeFactor(block.Risk_Level, _myTeamMaxRank, event.less_than, event.greater_than);
  if (factor < 0) income->setColor(ColorType::RedColor);
  if (factor > 0) income->setColor(ColorType::GreenColor);
  income->setText(Inter(text::IncomeFactor, relic::factorText(factor)));
}

// The search starts from the stored rank, so a call can raise it but not lower it. Without the
// fleet's data the stored rank stays as it was.
void AncientRelicSysWin::updateMaxRank() {
  if (!myTeam || !myTeam->dataVo || !myTeam->dataVo->team_info) return;
  for (const auto& ship : myTeam->dataVo->team_info->rig_list) {
    _myTeamMaxRank = std::max(_myTeamMaxRank, IncClass::getGoodsVo(GoodsSort::Rig, ship->rig_id)->rank);
  }
}

// The button and the label are cleared first, so each early return below leaves nothing behind
// from the fleet's previous state. Resting in a safe haven is tested before anything the fleet has
// picked.
void AncientRelicSysWin::showFleetState() {
  setActive(kScoreBt, false);
  setText("AnchorBottom/shipsStateLab", "");
  if (!myTeam || !myTeam->dataVo) return;
  const proto_map_info& fleet = *myTeam->dataVo;
  const recv_get_ancient_info& event = *Common::ancientRelicVo;
  updateMaxRank();
  std::string suffix = "-";
  // The factor needs both a block and a known rank; with either one missing, the suffix stays a
  // dash.
  if (nowTeamMapAreaBlockConfigVo && _myTeamMaxRank >= 1) {
    suffix = factorSuffix(relic::incomeFactor(nowTeamMapAreaBlockConfigVo->Risk_Level, _myTeamMaxRank, event.less_than,
                                              event.greater_than));
  }
  if (fleet.state == ArmyState::AncientRelicsSafe) {
    setText("AnchorBottom/shipsStateLab", Inter(text::FleetResting));
    setActive(kScoreBt, true);
    setSprite(kScoreBt, "StateBg_2");
    // The loss is a share of the score per minute, rounded up: a share of 0.5 on a score of 5 is
    // 2.5 and shows as 3.
    const int lost = static_cast<int>(std::ceil(event.safe_space_less_min * static_cast<float>(event.score)));
    setText(concat(kScoreBt, "/stateLab"), concat("- ", IncClass::showPerMinute(toText(lost)), " ", suffix));
    return;
  }
  if (fleet.pick_id_list.empty() || !Common::mapDataVo) return;
  // Only the first picked object decides the state. If it is not among the loaded map objects, or
  // is of neither sort below, the label stays empty.
  const std::int64_t pickId = fleet.pick_id_list.front();
  const auto picked = Common::mapDataVo->map_list.find([&](const auto& each) { return each->id == pickId; });
  if (!picked) return;
  if (picked->sort_id == MapItemSort::AncientRelicsTransition) {
    setText("AnchorBottom/shipsStateLab", Inter(text::FleetOnPlatform));
  } else if (picked->sort_id == MapItemSort::AncientRelicsWarDebris) {
    setText("AnchorBottom/shipsStateLab", Inter(text::FleetCollecting));
    setActive(kScoreBt, true);
    setSprite(kScoreBt, "StateBg_1");
    // Looked up by the fleet's own x, since the player may have scrolled the view to another
    // block.
    nowTeamMapAreaBlockConfigVo = relic::blockAt(nowMyTeamX);
    // A fleet that no block holds has no danger to weigh its income by: it collects at the plain speed.
    _teamBuffNum = nowTeamMapAreaBlockConfigVo
                       ? relic::incomeFactor(nowTeamMapAreaBlockConfigVo->Risk_Level, _myTeamMaxRank, event.less_than,
                                             event.greater_than)
                       : 0;
    // The added 1 makes a multiplier of the factor: 0 leaves pick_speed as it is and 1 doubles it.
    // The product is rounded to the nearest whole number.
    const int income = static_cast<int>(std::lround(event.pick_speed * (_teamBuffNum + 1)));
    setText(concat(kScoreBt, "/stateLab"), concat("+ ", IncClass::showPerMinute(toText(income)), " ", suffix));
  }
}

// Centring.

void AncientRelicSysWin::gotoMyTeamLocation() {
  auto* map = opened<IMap>();
  // This also runs from the delayed greeting, and the map may have closed in the meantime.
  if (!map) return;
  // The live position is preferred; without a map item, the coordinates last kept by followFleet
  // serve instead.
  const Vec2 at = myTeam ? myTeam->position() : Vec2{nowMyTeamX, nowMyTeamY};
  map->moveToXY(at.x, at.y);
}

// The flash and the sound need the fleet's map item to hang on, but the view is centred on the
// fleet with or without one.
void AncientRelicSysWin::gotoMyTeamLocationTimer() {
  if (myTeam) {
    Node& flash = addTemplate("Eff_Send1", myTeam->node());
    SoundAction::PlayAudio("Send1_0", myTeam->node());
    // The flash lives a little longer than its growth takes, 0.5 against 0.45 seconds, so it
    // reaches full size before it goes.
    flash.destroyAfter(kEffectSeconds);
    flash.setScale(0);
    tween::scale(flash, 1.0F, kEffectGrowSeconds);
  }
  gotoMyTeamLocation();
}

}  // namespace pelundo
