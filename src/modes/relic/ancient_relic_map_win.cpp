/*
 * Lists the blocks of the relic area with their platforms and sends the player's fleet between
 * them. The rows are created once, then filled at start from the loaded map, each with the
 * platform in its block. Tapping a row of the guild's own platform selects it as a jump target,
 * while another platform can only be taken from the fleet's own block. Orders go out after a
 * confirmation, and the fleet is fetched again from the HUD at that moment because it may be gone
 * by then.
 */
#include "modes/relic/ancient_relic_map_win.h"

#include "app/constants/map.h"
#include "app/dialogs.h"
#include "app/rows.h"
#include "app/rules.h"
#include "app/sound.h"
#include "app/state/world.h"
#include "app/tips.h"
#include "map/item/map_item.h"
#include "map/map_objects.h"
#include "modes/relic/ancient_relic_sys_win.h"
#include "modes/relic/relic_rules.h"
#include "protocol/106_dispatch.h"
#include "protocol/200_main.h"
#include "protocol/proto_map_info.h"
#include "protocol/proto_team_atk.h"
#include "support/random.h"
#include "texts/map/ring.h"
#include "texts/modes/ancient_relic.h"

namespace pelundo {
namespace {

constexpr char kAreaList[] = "AnchorLeft/areaListBox/areaListGridBox/areaList";
constexpr char kMine[] = "ItemAncientRelicMapWinMine";
constexpr char kChoose[] = "ItemAncientRelicMapWinChoose";
// Where the fleet's mark sits: over the platform's button, or near the foot of the block's card.
constexpr float kMarkOverButton = 100;
constexpr float kMarkAboveFoot = 48;

/// The HUD, while it has the player's fleet on the map.
AncientRelicSysWin* hudWithFleet() {
  // A missing HUD and a missing fleet both come back as null, so callers need a single test.
  auto* hud = opened<AncientRelicSysWin>();
  return hud && hud->myTeam ? hud : nullptr;
}

/// The block that holds the fleet as the HUD last saw it.
RowRef<map_area_block_config> fleetBlock(const AncientRelicSysWin& hud) { return relic::blockAt(hud.nowMyTeamX); }

// The edge counts as inside: a fleet 3 across and 4 up from an object is at distance 5 and in
// range when atk_area is 5.
bool isInRange(Vec2 fleet, const proto_map_info& object) {
  return glm::distance(fleet, placeOf(object)) <= static_cast<float>(object.atk_area);
}

// Blocks divide the area along x alone, so y plays no part; both borders belong to the block.
bool isInBlock(const map_area_block_config& block, const proto_map_info& object) {
  return block.MinX <= object.x && object.x <= block.MaxX;
}

bool isGuildPlatform(const proto_map_info& platform) { return guildOf(platform) == myGuildId(); }

/// Sends the fleet at an object of the map: to take a platform, or to stand by one.
void sendFleetAt(const AncientRelicSysWin& hud, const Ref<proto_map_info>& goal) { hud.myTeam->doGoBattle(goal); }

}  // namespace

// A block's row.

void ItemAncientRelicMapWinList::initData(Ref<proto_map_info> platform) {
  dataVo = std::move(platform);
  setText("nameLab", mapAreaBlockConfigVo->Block_Name());
  setText("dangerLab", Inter(text::RiskLevel, mapAreaBlockConfigVo->Risk_Level));
  // The fleet mark and the selection frame are added only while absent, so filling the row again
  // does not stack copies.
  if (!myTeam) markFleet();
  if (!chooseImg) {
    chooseImg = addTemplate(kChoose, get("transferBt"));
    chooseImg->setActive(false);
  }
  setSprite("transferBt", isGuildPlatform(*dataVo) ? "Map_Win_Transfer_1" : "Map_Win_Transfer_0");
  // The guild's record is read only for an owner id above 0; an unclaimed platform, or an owner
  // without a name, gets the unclaimed text.
  const std::string owner = guildOf(*dataVo) > 0 ? dataVo->short_guild_info->guild_name() : std::string();
  setText("ownerLab", owner.empty() ? Inter(text::PlatformUnclaimed) : owner);
  onTap("transferBt", [this] { clickChoose(); });
}

// Marks the row only if the fleet's block has this row's code. On the way it stores the block's
// platform and haven, which clickChoose needs to offer a takeover.
void ItemAncientRelicMapWinList::markFleet() {
  auto* hud = opened<AncientRelicSysWin>();
  if (!hud) return;
  const auto block = fleetBlock(*hud);
  if (!block || block->Id != _areaCode) return;
  _isInMyArea = true;
  nowAreaTransitionMapVo = relic::firstInBlock(*block, MapItemSort::AncientRelicsTransition);
  nowAreaSafeMapVo = relic::firstInBlock(*block, MapItemSort::AncientRelicsSafeSpace);
  const Vec2 fleet(hud->nowMyTeamX, hud->nowMyTeamY);
  // At the platform or in the haven the mark sits on the platform's button; elsewhere in the block, on the row.
  for (const auto& object : {nowAreaTransitionMapVo, nowAreaSafeMapVo}) {
    if (!object || !isInRange(fleet, *object)) continue;
    myTeam = addTemplate(kMine, get("transferBt"));
    myTeam->setPosition({0, kMarkOverButton});
  }
  if (myTeam) return;
  myTeam = addTemplate(kMine, node());
  // Half the row's height is subtracted to measure from its lower edge: a row 400 high gives y =
  // 48 - 200 = -152.
  myTeam->setPosition({0, kMarkAboveFoot - node().size().y / 2});
}

void ItemAncientRelicMapWinList::choose(bool isChosen) {
  if (chooseImg) chooseImg->setActive(isChosen);
}

// The guild's own platform is selected through the window, whichever block the fleet is in. Any
// other platform can be taken only when the fleet stands in this block, otherwise a tip says so.
void ItemAncientRelicMapWinList::clickChoose() {
  if (isGuildPlatform(*dataVo)) return owner->chooseItem(*this);
  if (!_isInMyArea) return IncClass::tipTextWin(text::FleetNotInBlock);
  auto* hud = hudWithFleet();
  if (!hud || !nowAreaTransitionMapVo) return;
  // The dialog's callback holds its own reference to the platform and the window pointer, so it
  // does not reach through the row.
  const Ref<proto_map_info> platform = nowAreaTransitionMapVo;
  IncClass::confirmWin(Inter(text::ConfirmTakePlatform, mapAreaBlockConfigVo->Block_Name()),
                       {owner, [owner = owner, platform] {
                          if (auto* hud = hudWithFleet()) sendFleetAt(*hud, platform);
                          owner->closeWin();
                        }});
}

// The window.

void AncientRelicMapWin::created() {
  // Codes count from 1 in child order and serve as ids in the block table, so reordering the
  // children would give rows the wrong blocks.
  int code = 0;
  for (const Handle<Node>& child : get(kAreaList)->children()) {
    const auto row = child->attach<ItemAncientRelicMapWinList>();
    row->_areaCode = ++code;
    row->mapAreaBlockConfigVo = map_area_block_config::GetObj(code);
    row->owner = this;
  }
}

void AncientRelicMapWin::started() {
  onClick("AnchorBottomLeft/backSafeBt", [this] { goSafeArea(); });
  onClick("AnchorBottomRight/transferBt", [this] { goTransition(); });
  setActive("AnchorBottomRight/transferBt", false);
  initData();
}

void AncientRelicMapWin::initData() {
  // Without map data an empty list stands in: both filters yield nothing and no row is filled.
  const auto& objects = Common::mapDataVo ? Common::mapDataVo->map_list : List<Ref<proto_map_info>>{};
  safeVos = objects.filter([](const auto& each) { return each->sort_id == MapItemSort::AncientRelicsSafeSpace; });
  transitionVos =
      objects.filter([](const auto& each) { return each->sort_id == MapItemSort::AncientRelicsTransition; });
  for (const auto& row : rowsOf<ItemAncientRelicMapWinList>(get(kAreaList))) {
    const map_area_block_config& block = *row->mapAreaBlockConfigVo;
    if (const auto platform = transitionVos.find([&](const auto& each) { return isInBlock(block, *each); })) {
      row->initData(platform);
    }
  }
}

// The transfer button is hidden at start and appears with the first choice, since a jump needs a
// target.
void AncientRelicMapWin::chooseItem(ItemAncientRelicMapWinList& row) {
  chooseRow(nowChooseItem, row);
  setActive("AnchorBottomRight/transferBt", true);
}

void AncientRelicMapWin::goSafeArea() {
  playButtonSound();
  IncClass::confirmWin(Inter(text::ConfirmBackToSafety), {this, [this] { backToHaven(); }});
}

// Runs once the player has confirmed, so fleet, block and haven are all checked here; if one is
// missing, no order goes out and the window stays open.
void AncientRelicMapWin::backToHaven() {
  auto* hud = hudWithFleet();
  if (!hud) return;
  const auto block = fleetBlock(*hud);
  if (!block) return;
  const auto haven = safeVos.find([&](const auto& each) { return isInBlock(*block, *each); });
  if (!haven) return;
  const Vec2 to = relic::nearHaven(*haven, Random::shared());
  // The order names no object, so the destination must be written to dragX and dragY before
  // doGoBattle is called.
  hud->myTeam->dragX = to.x;
  hud->myTeam->dragY = to.y;
  hud->myTeam->doGoBattle(nullptr);
  closeWin();
}

// Works from the platform in the fleet's present block, not the chosen one. If the guild does not
// hold it, the player is asked about taking it; if the fleet is out of its range, about flying to
// it. Only with both conditions met does the jump to the chosen block come up, so a distant jump
// can take several visits to this button.
void AncientRelicMapWin::goTransition() {
  playButtonSound();
  auto* hud = hudWithFleet();
  if (!hud || !nowChooseItem) return;
  const auto block = fleetBlock(*hud);
  if (!block) return;
  const auto here = transitionVos.find([&](const auto& each) { return isInBlock(*block, *each); });
  if (!here) return;
  const std::string chosenName = nowChooseItem->mapAreaBlockConfigVo->Block_Name();
  const auto sendThere = [this, here] {
    if (auto* hud = hudWithFleet()) sendFleetAt(*hud, here);
    closeWin();
  };
  if (!isGuildPlatform(*here))
    return IncClass::confirmWin(Inter(text::ConfirmTakePlatform, chosenName), {this, sendThere});
  // The range test uses the fleet's position itself, while the block above came from the x stored
  // in the HUD.
  if (!isInRange(hud->myTeam->position(), *here)) {
    return IncClass::confirmWin(Inter(text::FlyToTransition), {this, sendThere});
  }
  const Ref<proto_map_info> goal = nowChooseItem->dataVo;
  // Platforms are compared by id; choosing the one the fleet already stands at gives a tip instead
  // of an order.
  if (goal->id == here->id) return IncClass::tipTextWin(text::AlreadyAtPlatform);
  IncClass::confirmWin(Inter(text::ConfirmJumpToBlock, chosenName),
                       {this, [this, here, goal] {
                          auto* hud = hudWithFleet();
                          if (!hud) return closeWin();
                          // The order names both ends of the jump: from platform 7 to platform 12,
                          // one2 is 7 and wormhole_end_id is 12. The area id is that of the
                          // departure platform.
                          const proto_team_atk order{.one2 = here->id,
                                                     .wormhole_end_id = goal->id,
                                                     .map_area_id = here->map_area_id,
                                                     .team_id = hud->myTeam->id,
                                                     .is_garrison = true};
                          Net::send(send_team_atk_map_goods{.is_index = IncClass::checkIsIndexArea(here->map_area_id),
                                                            .atk_info = makeRef(order)});
                          closeWin();
                        }});
}

}  // namespace pelundo
