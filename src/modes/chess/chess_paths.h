/*
 * Gives the board window's sources one set of widget paths, task names and clock names, so that
 * the code that starts or shows something and the code that stops or hides it mean the same thing.
 * The path builders add a number to a fixed path for widgets that come in rows. Two helpers read
 * shared state: the player's automatic repair setting and the hull left in the ships, from which
 * the drawing decides whether the player is dead.
 */
#pragma once

#include <string>

#include "app/prefs_name.h"
#include "fleet/cards/item_rig_hero.h"
#include "modes/chess/chess_geometry.h"
#include "platform/preferences.h"
#include "protocol/proto_hero_info.h"
#include "protocol/proto_rig_info.h"
#include "support/strings.h"

// The widgets of the board window that more than one of its sources reach.
namespace pelundo::chess {

// Bounds the seat numbers, which run from 1 to 3; playerList is indexed with one less.
inline constexpr int kSeats = 3;
// Stopping and launching under this one name keeps a single draw alive at a time.
inline constexpr char kDrawTask[] = "draw";
inline constexpr char kGameClock[] = "game";
inline constexpr char kReliveClock[] = "relive";

// Both layers are children of the map box and so share its scale. They must be moved by the same
// amount, or tokens drift off their points.
inline constexpr char kPointBox[] = "AnchorCenter/boardBox/mapBox/pointBox";
inline constexpr char kPlayerBox[] = "AnchorCenter/boardBox/mapBox/playerBox";
inline constexpr char kMapBox[] = "AnchorCenter/boardBox/mapBox";
// Lies outside the map box, so zooming the map does not scale the area that takes drags.
inline constexpr char kDragLayer[] = "AnchorCenter/clickBox";
inline constexpr char kBossBox[] = "AnchorTopRight/bossBox";
inline constexpr char kGameTime[] = "AnchorTopRight/timeBox/numLab";
inline constexpr char kBar[] = "AnchorTopLeft/scheduleBox/barImg";
inline constexpr char kScoreLab[] = "AnchorTopLeft/scheduleBox/nowScoreNumLab";
inline constexpr char kFunBox[] = "AnchorBottomRight/funBox";
inline constexpr char kShipBox[] = "AnchorBottomRight/funBox/shipBox";
inline constexpr char kShipList[] = "AnchorBottomRight/funBox/shipBox/shipList";
inline constexpr char kReliveBt[] = "AnchorBottomRight/funBox/shipBox/reliveBt";
// The switch for automatic repair, not to be confused with the repair button of the event box. It
// gives way to the revival button while the player is out of play.
inline constexpr char kRepairSwitch[] = "AnchorBottomRight/funBox/shipBox/repairBt";
inline constexpr char kSkillBox[] = "AnchorBottomRight/funBox/skillBox";
inline constexpr char kSkillBt[] = "AnchorBottomRight/funBox/skillBox/skillBt";
inline constexpr char kBeaconBt[] = "AnchorBottomRight/funBox/skillBox/beaconBt";
inline constexpr char kAimBt[] = "AnchorBottomRight/funBox/skillBox/aimBt";
inline constexpr char kAimBox[] = "AnchorBottom/aimBox";
inline constexpr char kChatBox[] = "AnchorBottomLeft/chatBox";
inline constexpr char kScoreBt[] = "AnchorBottomRight/funBox/skillBox/scoreBt";
inline constexpr char kChangeBt[] = "AnchorBottomRight/funBox/changeBt";
inline constexpr char kBuffBt[] = "AnchorBottomRight/funBox/buffBt";
inline constexpr char kJobLookBt[] = "AnchorBottomRight/funBox/jobLookBt";
inline constexpr char kEventBox[] = "AnchorCenter/eventBox";
inline constexpr char kEventBt[] = "AnchorCenter/eventBox/btList/eventBt";
inline constexpr char kEventSkillBt[] = "AnchorCenter/eventBox/btList/skillBt";
inline constexpr char kEventRepairBt[] = "AnchorCenter/eventBox/btList/repairBt";
inline constexpr char kLookBox[] = "AnchorCenter/lookBox";
inline constexpr char kLookJobBt[] = "AnchorCenter/lookBox/jobBt";
inline constexpr char kJobBox[] = "AnchorCenter/chooseJobBox";
inline constexpr char kJobInfo[] = "AnchorCenter/chooseJobBox/jobInfoBox";
inline constexpr char kBuffBox[] = "AnchorCenter/buffBox";
inline constexpr char kHelpBox[] = "AnchorCenter/helpBox";

// Numbers count from 1 in these builders: tokenPath(2) ends in playerBox/player2.
inline std::string tokenPath(int seat) { return concat(kPlayerBox, "/player", seat); }
inline std::string seatPath(int seat) { return concat(kFunBox, "/playerRatioBox", seat); }
inline std::string stepPath(int step) { return concat(kBar, "/rewardBox", step); }
inline std::string jobPath(int job) { return concat(kJobBox, "/jobTypeList/jobBt_", job); }

inline bool isAutoRepair() {
  // Read from the preferences on each call, so a change of the switch counts at once.
  return platform::preferences().getInt(PrefsName::ofPlayer(PrefsName::IsAutoRepairInChess)) == 1;
}

/// The hull left in the player's ships.
inline std::int64_t fleetHull(const List<Handle<ItemRigHero>>& cards) {
  std::int64_t hull = 0;
  for (const auto& card : cards) {
    // Empty cards and cards without a ship add nothing, so a list with neither ships nor cards
    // gives 0.
    if (card && card->dataVo && card->dataVo->user_rig_info) hull += card->dataVo->user_rig_info->now_hp;
  }
  return hull;
}

}  // namespace pelundo::chess
