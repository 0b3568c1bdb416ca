/*
 * Draws a captain's card with its ship's lock, choice and repair. A record must have been through
 * complete before it is shown, because the other methods read the ship and its repair without
 * checking for null. While a repair lasts, redraw keeps a timer going that ends in finishRepair,
 * which changes the record and redraws.
 */
#include "dispatch/war/item_war_hero_list.h"

#include "app/colors.h"
#include "app/rows.h"
#include "app/state/player.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "app/window.h"
#include "fleet/fleet_codes.h"
#include "protocol/proto_rig_base_info.h"
#include "protocol/proto_rig_repair_info.h"
#include "protocol/proto_user_info.h"
#include "ui/widgets.h"

namespace pelundo {
namespace {

constexpr std::string_view kRepairTimer = "repairTimer";
constexpr std::string_view kLock = "ItemRigHeroLock";

}  // namespace

void ItemWarHeroList::complete(proto_hero_info& captain) {
  if (!captain.user_rig_info) {
    captain.user_rig_info = makeRef<proto_rig_info>();
    // The id of 0 keeps hasShip false although a ship record now exists.
    captain.user_rig_id = 0;
  }
  proto_rig_info& ship = *captain.user_rig_info;
  if (!ship.base_info) ship.base_info = makeRef<proto_rig_base_info>();
  if (!ship.repair_info) ship.repair_info = makeRef<proto_rig_repair_info>();
}

bool ItemWarHeroList::isRepairing() const { return ship().repair_info->is_repair; }

bool ItemWarHeroList::isRepairFree() const { return ship().repair_info->rig_time < Common::userVo->free_repair_time; }

void ItemWarHeroList::show(const Ref<proto_hero_info>& captain, const std::string& lockReason) {
  dataVo = captain;
  lockTipsStr = lockReason;
  redraw();
}

void ItemWarHeroList::redraw() {
  initData(Ref(dataVo));
  if (!hasShip()) {
    heroRig->setNormalSprite(RigPicture::None);
    IncClass::setStarImg(shipRankImg, 1);
  }
  if (!isFree()) killTip->setActive(false);
  // Cancelled on every redraw, so a card given another captain does not go on with the old timer.
  cancelTimer(kRepairTimer);
  if (isRepairing()) {
    drawRepair();
    every(kRepairTimer, 1, 1, [this] { repairTimer(); });
  }
  drawLock();
  setChosen(isChosen_);
}

void ItemWarHeroList::setChosen(bool isChosen) {
  isChosen_ = isChosen;
  chooseRigTip->setActive(isChosen);
  // A chosen row still takes taps while its repair is short enough to be free. A lock blocks a
  // row, never a slot.
  const bool isTappable = !isChosen || (isRepairing() && isRepairFree());
  heroRig->setEnabled(isReady || (isTappable && !isLock()));
}

void ItemWarHeroList::drawLock() {
  const bool isShown = isLock() && hasShip();
  if (isShown && !find(kLock)) {
    // In a slot the tap has to reach the card, or the captain could never be taken out again.
    const Handle<Node> lock = addTemplate(kLock, node());
    lock->setHittable(!isReady);
    // The reason is read at the tap, so a lock made earlier tells the current one.
    if (!isReady) onClick(*lock, [this] { IncClass::tipWin(lockTipsStr); });
  }
  if (const auto lock = find(kLock)) lock->setActive(isShown);
}

void ItemWarHeroList::drawRepair() {
  const proto_rig_repair_info& repair = *ship().repair_info;
  const float done = 1 - clamp01(ratio(repair.rig_time, repair.rig_need_time));
  // With 30 of 120 left, done is 0.75; a ship at 200 of 1000 then shows 800, a fill of 0.8.
  heroShipHp->setFill(ratio(nowHp + (static_cast<float>(maxHp) - nowHp) * done, maxHp));
  setText("repairTip/timeNumLab", IncClass::secondToTime(repair.rig_time));
  setActive("repairTip/freeTipsImg", isRepairFree());
}

void ItemWarHeroList::repairTimer() {
  proto_rig_repair_info& repair = *ship().repair_info;
  if (!repair.is_repair || repair.rig_time <= 0) return finishRepair();
  // Only the row counts down: a slot shares its record, and two cards counting would double the
  // speed.
  if (!isReady) --repair.rig_time;
  drawRepair();
}

void ItemWarHeroList::finishRepair() {
  ship().now_hp = ship().base_info->max_hp;
  ship().is_kill = false;
  ship().repair_info->is_repair = false;
  // The card's visibility is restored after the redraw, so a hidden card stays hidden when its
  // repair ends.
  const bool wasShown = active();
  redraw();
  setActive(wasShown);
}

}  // namespace pelundo
