// The dispatch window's list of captains: loading, order, filter, taps and quick repairs.

#include "app/constants/battle.h"
#include "app/contracts/dispatch.h"
#include "app/dialogs.h"
#include "app/names.h"
#include "app/names/fleet.h"
#include "app/openers.h"
#include "app/prefs_name.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/sound_name.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/store.h"
#include "app/tips.h"
#include "app/window.h"
#include "dispatch/war/war_win.h"
#include "fleet/fleet_codes.h"
#include "protocol/present.h"
#include "protocol/proto_user_info.h"
#include "texts/dispatch/war.h"
#include "ui/widgets.h"

namespace pelundo {
namespace {

using namespace BattleType;

// Serves as the maximum in modes that do not use the server's limit; the five slots bound the
// line-up there.
constexpr int kNoLimit = 99999;
constexpr int kShipTypes = 5;

// Type 0 stands for all ships: 0 gives "shipSortAllBt", 3 gives "shipSortBt3".
std::string filterButton(int rigTypeId) { return rigTypeId == 0 ? "shipSortAllBt" : concat("shipSortBt", rigTypeId); }

/// Some modes fight with copies of the ships, whatever has become of the real ones.
void applyModeRules(proto_hero_info& captain) {
  // A captain already in a raid team becomes available again while that team is edited; captains
  // in other states keep theirs.
  if (isBattleType({RaidTeamEdit}) && captain.state == HeroState::AcorssRaidTeam)
    captain.state = captain.team_state = 0;
  if (!isBattleType({Raid, Challenge, Story, ArenaSet, CityDef, CampKnockout, CampKnockoutSupport})) return;
  proto_rig_info& ship = *captain.user_rig_info;
  // The reply's record is changed in place, so this has to run before the row shows it. Ship,
  // repair and base data are all dereferenced and must be filled in first.
  ship.is_kill = ship.repair_info->is_repair = false;
  ship.now_hp = ship.base_info->max_hp;
  captain.state = captain.team_state = 0;
}

// The digit tells whether the list is sorted by this key: "SortUp_1" is an active ascending arrow,
// "SortDown_0" an idle descending one.
std::string sortArrow(bool isAscending, bool isActive) {
  return concat(isAscending ? "SortUp_" : "SortDown_", isActive ? 1 : 0);
}

}  // namespace

void WarWin::bindCaptainList() {
  heroList = get("heroBox/listBox/gridBox/heroList");
  for (int type = 0; type <= kShipTypes; ++type) {
    onTap("heroBox/" + filterButton(type), [this, type] { chooseShipSort(type); });
  }
  setOn("heroBox/" + filterButton(nowRigTypeId), true);
  onTap("heroBox/powerSortBt", [this] { changeSortType(false); });
  onTap("heroBox/speedSortBt", [this] { changeSortType(true); });
}

/// Scrolling with a finger on a card is no long press.
void WarWin::onUpdate() {
  // preRigListY remembers the list's last height, so the rows are visited just in frames where it
  // has moved.
  if (!heroList || heroList->parent()->position().y == preRigListY) return;
  preRigListY = heroList->parent()->position().y;
  for (const Card& row : allHeroVos) row->cancelTimer("showInfoTimer");
}

void WarWin::getHeroList(const recv_team_hero_list& reply) {
  nowWarHeroNum = reply.now_num;
  // In these modes the server's maximum is set aside.
  maxWarHeroNum = isBattleType({Arena, ArenaSet, CityDef, Raid, Story, March, CampKnockout}) ? kNoLimit : reply.max_num;
  // Support takes a single captain whoever else is out: 0 out plus 1 chosen reaches the maximum of
  // 1.
  if (isBattleType({CampKnockoutSupport})) {
    nowWarHeroNum = 0;
    maxWarHeroNum = 1;
  }
  showBanMarks();
  setInfo("warNumLab", concat(nowWarHeroNum, "/", maxWarHeroNum));
  loadHeroList(reply.hero_list);
}

// Merges by user_hero_id. A known captain keeps his row and its tap handler and gets new data, so
// a repeated reply adds no double rows. Rows of captains missing from the reply stay.
void WarWin::loadHeroList(const List<Ref<proto_hero_info>>& captains) {
  // Captains that the list holds absent are left out.
  for (const auto& captain : present(captains)) {
    // The order matters: the record is completed, then adapted to the mode, and the row is drawn
    // from the result.
    ItemWarHeroList::complete(*captain);
    applyModeRules(*captain);
    Card row = allHeroVos.find([&](const Card& each) { return each->dataVo->user_hero_id == captain->user_hero_id; });
    if (!row) {
      row = addRowFrom<ItemWarHeroList>("ItemRigHero", heroList);
      onTap(*row->get("heroRig"), [this, row] { onClickHero(row); });
      allHeroVos.push_back(row);
    }
    row->show(captain, lockReason(*captain));
  }
  drawSlots();
  sortHero();
}

// hasShip is tested as well as the id, so a captain without a ship is not taken for a match. The
// result is empty if no row has the ship.
WarWin::Card WarWin::rowOfShip(std::int64_t userRigId) const {
  return allHeroVos.find([=](const Card& row) { return row->hasShip() && row->dataVo->user_rig_id == userRigId; });
}

// Matches by ship and copies just the fields that change in play; name, lock reason and the rest
// of the row's data remain. Ships without a row are skipped, not added.
void WarWin::refreshHero(const recv_team_ref_team& push) {
  // Captains that the push holds absent are left out.
  for (const auto& captain : present(push.hero_list)) {
    ItemWarHeroList::complete(*captain);
    const Card row = rowOfShip(captain->user_rig_id);
    if (!row) continue;
    row->dataVo->state = captain->state;
    row->dataVo->team_state = captain->team_state;
    row->ship().is_kill = captain->user_rig_info->is_kill;
    row->ship().now_hp = captain->user_rig_info->now_hp;
    row->ship().repair_info = captain->user_rig_info->repair_info;
    row->redraw();
  }
  drawSlots();
  sortHero();
}

void WarWin::changeSortType(bool isBySpeed) {
  bool& isAscending = isBySpeed ? isSpeedAscending : isPowerAscending;
  // A newly chosen key starts ascending, and a second tap on the same key turns it round. From the
  // initial power sort, taps on power give ascending, then descending; a tap on speed then gives
  // ascending. This must be worked out before isSortedBySpeed changes.
  isAscending = isSortedBySpeed != isBySpeed || !isAscending;
  isSortedBySpeed = isBySpeed;
  setSprite("heroBox/powerSortBt/arrowImg", sortArrow(isPowerAscending, !isBySpeed));
  setSprite("heroBox/speedSortBt/arrowImg", sortArrow(isSpeedAscending, isBySpeed));
  if (isBySpeed) {
    IncClass::tipTextWin(isAscending ? text::SortedBySpeedUp : text::SortedBySpeedDown);
  } else {
    IncClass::tipTextWin(isAscending ? text::SortedByPowerUp : text::SortedByPowerDown);
  }
  sortHero();
}

// False sorts before true, so unlocked captains come first, then those with a ship, then the free
// ones. The sign touches the last two keys alone, which keeps unusable captains at the end in both
// directions. Descending turns ranks 3 and 5 into -3 and -5, so 5 leads. Power breaks ties of
// rank; sorting by speed has no further key.
void WarWin::sortHero() {
  const std::int64_t sign = (isSortedBySpeed ? isSpeedAscending : isPowerAscending) ? 1 : -1;
  allHeroVos.sortBy([&](const Card& row) {
    const proto_rig_info& ship = row->ship();
    return std::tuple(row->isLock(), !row->hasShip(), !row->isFree(),
                      sign * (isSortedBySpeed ? ship.base_info->speed : ship.rig_rank),
                      sign * (isSortedBySpeed ? 0 : ship.power));
  });
  // Filtered rows are hidden, not removed: they keep their place and number, and a chosen captain
  // stays in the list whatever the filter shows.
  for (int index = 0; index < allHeroVos.size(); ++index) {
    Node& row = allHeroVos[index]->node();
    row.setSiblingIndex(index);
    row.setName(concat("ItemWarHeroList", index + 1));
    row.setActive(passesFilter(*allHeroVos[index]));
  }
}

bool WarWin::passesFilter(const ItemWarHeroList& row) const {
  return nowRigTypeId == 0 || row.ship().rig_type_id == nowRigTypeId;
}

void WarWin::chooseShipSort(int rigTypeId) {
  nowRigTypeId = rigTypeId;
  for (int type = 0; type <= kShipTypes; ++type) {
    setOn("heroBox/" + filterButton(type), type == rigTypeId);
  }
  setText("heroBox/shipTypeLab", rigTypeId == 0 ? Inter(text::AllShipTypes) : IncClass::getRigTypeName(rigTypeId));
  // Sorting also applies the new filter, so it must follow the change of nowRigTypeId.
  sortHero();
  heroList->parent()->get<ScrollView>()->scrollToStart();
}

// The tests run from the captain to his ship and then to the count. Each one that fails ends the
// tap, mostly with a hint or a question; a captain who passes them all flies into a slot.
void WarWin::onClickHero(const Card& row) {
  const std::int64_t id = row->dataVo->user_hero_id;
  if (!row->hasShip()) {
    return IncClass::confirmWin(Inter(text::AskGiveCaptainShip), {this, [id] { IncClass::openHeroWin(id); }});
  }
  // Asked before the isFree test, which returns without a word, so that the player is offered a
  // way to the fleet.
  if (row->dataVo->state == HeroState::BusinessTask) {
    const auto showFleet = [this, id] {
      // Set before leaveFor opens the list window, so that the id is in place when that window
      // starts.
      Common::autoOpenManorBusinessHeroId = id;
      leaveFor(WinName::BattleListWin);
    };
    return IncClass::confirmWin(Inter(text::AskSeeBusinessFleet), {this, showFleet});
  }
  if (!row->isFree()) return;
  if (row->ship().is_kill) {
    if (isBattleType({March})) return IncClass::tipTextWin(text::ShipLostOnExpedition);
    openWindow(WinName::RepairWin);
    return IncClass::tipTextWin(text::RepairShipFirst);
  }
  if (row->isRepairing()) return offerToFinishRepair(*row);
  // The tapped captain is not counted yet, hence >= where passesChecks uses >. With a maximum of
  // 5, two out and three chosen refuse the next one.
  if (nowWarHeroNum + getGoBattleHeroArrStr().size() >= maxWarHeroNum) {
    return IncClass::tipTextWin(text::TooManyCaptainsOut);
  }
  flyIn(row);
}

void WarWin::offerToFinishRepair(const ItemWarHeroList& row) {
  const bool isFree = row.isRepairFree();
  if (isFree) IncClass::tipTextWin(text::RepairIsFree);
  // This first request does not offer gems. If the server wants some, its reply carries need_money
  // and finishRepair asks the player. The lambda keeps the ship's id, not the row, because it runs
  // later.
  const auto finish = [id = row.dataVo->user_rig_id] { Net::send(send_team_over_repair_rig{.user_rig_id = id}); };
  IncClass::showFinishRepair(isFree ? 0 : row.ship().repair_info->need_num, {this, finish});
}

// Three outcomes: a positive result is a failure and gives back the gems, need_money asks for
// payment, and anything else completes the repair on the row.
void WarWin::finishRepair(const recv_team_over_repair_rig& reply) {
  // Takes the advance and clears it in one step, so it cannot be returned twice. A ship with no
  // advance yields 0.
  const int paid = std::exchange(paidForRepair[reply.user_rig_id], 0);
  if (reply.result > 0) {
    Common::userVo->money += paid;
    BaseUI::refreshData();
    IncClass::getBackResult(reply.result);
  } else if (reply.need_money >= 1) {
    IncClass::confirmUnlessSkipped(Inter(text::AskGemsForRepair, reply.need_money),
                                   {this, [this, reply] { sendFinishRepair(reply.user_rig_id, reply.need_money); }},
                                   PrefsName::ofPlayer(PrefsName::IsNoTipQuickRepairUseMoney));
  } else if (const Card row = rowOfShip(reply.user_rig_id)) {
    SoundAction::PlayUISound(SoundName::FinishRepair);
    row->finishRepair();
    drawSlots();
  }
}

// Takes the gems before the server answers and notes them by ship. With 100 gems and a price of 30
// the player sees 70; a failed reply restores 100 through finishRepair.
void WarWin::sendFinishRepair(std::int64_t userRigId, int price) {
  if (Common::userVo->money < price) return IncClass::tipBuyRmbWin(price);
  // Without a row for the ship nothing is taken or sent.
  if (!rowOfShip(userRigId)) return;
  Common::userVo->money -= price;
  paidForRepair[userRigId] += price;
  Net::send(send_team_over_repair_rig{.user_rig_id = userRigId, .is_money = true});
}

}  // namespace pelundo
