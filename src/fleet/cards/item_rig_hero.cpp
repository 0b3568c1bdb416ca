/*
 * Draws a ship card with its captain, and a smaller ship icon. The card copies what it needs from
 * a captain's or a ship's record into its fields, and refreshData draws from those fields alone,
 * so they must be filled before it runs. Many parts of the card are optional and are passed over
 * where a layout lacks them. Calls that hide or remove parts, such as setSpy, work on what has
 * been drawn and belong after the data.
 */
#include "fleet/cards/item_rig_hero.h"

#include "app/amounts.h"
#include "app/colors.h"
#include "app/constants/goods.h"
#include "app/names.h"
#include "app/openers.h"
#include "app/sound.h"
#include "config/texts.h"
#include "engine/input_router.h"
#include "engine/stage.h"
#include "engine/tween.h"
#include "fleet/fleet_codes.h"
#include "protocol/proto_hero_info.h"
#include "protocol/proto_rig_info.h"
#include "tables/magic_config.h"
#include "texts/fleet/cards.h"
#include "ui/button.h"
#include "ui/label.h"

namespace pelundo {
namespace {

constexpr std::string_view kInfoTimer = "showInfoTimer";
constexpr float kLongPressSeconds = 0.5F;

// The scout levels from which something shows.
constexpr int kSpyLvForCard = 3;
constexpr int kSpyLvForIconPicture = 1;
constexpr int kSpyLvForIconValues = 2;

template <class Part>
void showIfThere(const Handle<Part>& part, bool isShown) {
  if (part) part->setActive(isShown);
}

void deleteParts(const Node& card, std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) {
    if (const auto part = card.find(name)) part->destroy();
  }
}

// In these states the sign on the card tells what the team is doing. In other states the captain
// is merely called busy.
bool isWithFleet(int heroState) {
  return heroState == HeroState::Out || heroState == HeroState::BusinessTask || heroState == HeroState::Sneak;
}

// A ship id alone is not enough: the ship's record must be there too and name a type of ship.
bool hasShip(const proto_hero_info& captain) {
  return captain.user_rig_id != 0 && captain.user_rig_info && captain.user_rig_info->rig_id != 0;
}

}  // namespace

void ItemRigHero::setUp() {
  // Must be assigned before hideState is called below: hideState calls ensureSetUp, which would
  // start setUp again without end while heroRig is empty.
  heroRig = get<Button>("heroRig");
  shipRankImg = get<Sprite>("shipRankImg");
  // From here on the parts are looked up with find and may be missing, so each use tests the
  // handle. The two parts above have to exist.
  heroRigBg = find<Sprite>("heroRigBg");
  heroImg = find<Sprite>("heroImg");
  heroShipHp = find<Sprite>("heroShipHp");
  coreDeviceImg = find<Sprite>("coreDeviceImg");
  battlePoint = find<Label>("battlePoint");
  killTip = find("killTip");
  warTip = find("warTip");
  noRigTip = find("noRigTip");
  repairTip = find("repairTip");
  lockTip = find("lockTip");
  chooseRigTip = find("chooseRigTip");

  hideState();
  showIfThere(coreDeviceImg, false);
  onPress("heroRig", [this](bool isPressed) { showInfo(isPressed); });
}

/// A hidden card is created only when it is first shown, which must not undo what was drawn before.
void ItemRigHero::ensureSetUp() {
  if (!heroRig) setUp();
}

void ItemRigHero::initData(const Ref<proto_hero_info>& captain) {
  setUp();
  dataVo = captain;
  takeShip(captain->user_rig_info);
  heroPic = captain->hero_pic;
  heroState = captain->state;
  state = captain->team_state;
  refreshData();
}

// For a ship shown without a captain: dataVo is not touched, and a card that never had a captain
// neither judges noRigTip nor answers a long press. A ship passed in must carry its
// rig_planet_info.
void ItemRigHero::initData(const Ref<proto_rig_info>& ship, bool isDelState) {
  setUp();
  if (isDelState) deleteAllState();
  rigDataVo = ship;
  takeShip(ship);
  heroPic.clear();
  state = ship ? ship->rig_planet_info->team_state : 0;
  // A team state other than zero means the ship is under way, so the sign words that state instead
  // of calling the captain busy.
  if (state != 0) heroState = HeroState::Out;
  refreshData();
}

// A lighter update of a card already drawn: the ship's type and condition are taken anew, while
// picture, power, core and team state stay as the last full initData left them.
void ItemRigHero::initDataByHeroVo(const Ref<proto_hero_info>& captain) {
  dataVo = captain;
  if (const auto ship = captain->user_rig_info) {
    rigGoodsVo = IncClass::getGoodsVo(GoodsSort::Rig, ship->rig_id);
    takeCondition(*ship);
  }
  refreshData();
}

void ItemRigHero::takeShip(const Ref<proto_rig_info>& ship) {
  if (ship) rigGoodsVo = IncClass::getGoodsVo(GoodsSort::Rig, ship->rig_id);
  // With no ship a blank record is read instead, so the same lines overwrite the power, core and
  // condition of the ship shown before.
  const auto shown = ship ? ship : makeRef<proto_rig_info>();
  magicId = shown->magic_id;
  power = shown->power;
  takeCondition(*shown);
}

void ItemRigHero::takeCondition(const proto_rig_info& ship) {
  const auto values = ship.base_info ? ship.base_info : makeRef<proto_rig_base_info>();
  atk = values->fire;
  hit = values->hit;
  dodge = values->dodge;
  maxHp = values->max_hp;
  nowHp = static_cast<float>(ship.now_hp);
  isKill = ship.is_kill;
  // A repair record may exist with no repair running, so its own flag decides.
  isRepair = ship.repair_info && ship.repair_info->is_repair;
}

// Expects rigGoodsVo to be set, as picture and stars come from it. The card is made active here,
// so clearData is undone by the next refresh.
void ItemRigHero::refreshData() {
  ensureSetUp();
  setActive(true);
  showIfThere(heroImg, !heroPic.empty());
  if (heroImg && !heroPic.empty()) heroImg->setSprite(heroPic);
  heroRig->setEnabled(true);
  heroRig->setNormalSprite(rigGoodsVo->rigPic.empty() ? RigPicture::None : rigGoodsVo->rigPic);
  showIfThere(coreDeviceImg, magicId > 0);
  if (coreDeviceImg) coreDeviceImg->setSprite(magic_config::GetObj(magicId)->Pic);
  drawOverlays();
  IncClass::setStarImg(shipRankImg, rigGoodsVo->rank);
  showIfThere(battlePoint, power > 0);
  if (battlePoint) battlePoint->setText(IncClass::showGrouped(power));
  if (heroShipHp) heroShipHp->setFill(ratio(nowHp, maxHp));
  // Takes no time: it brings the card to full opacity at once, whatever an earlier fade left.
  tween::fade(node(), 1, 0);
}

void ItemRigHero::drawOverlays() {
  // A sunk ship under repair shows only the repair sign.
  showIfThere(killTip, isKill && !isRepair);
  showIfThere(repairTip, isRepair);
  if (dataVo) showIfThere(noRigTip, !hasShip(*dataVo));
  if (!warTip) return;
  // Either sign of being away is enough: a captain who is not free, or a team state other than
  // zero.
  warTip->setActive(heroState != HeroState::Free || state != 0);
  setText("warTip/stateLab", isWithFleet(heroState) ? IncClass::getTeamState(state) : Inter(text::CaptainBusy));
}

// Empties the drawing and not the fields. The rank stars are shrunk to a width of 0 instead of
// being switched off.
void ItemRigHero::clearData() {
  ensureSetUp();
  setActive(false);
  showIfThere(heroImg, false);
  heroRig->setNormalSprite(RigPicture::None);
  shipRankImg->setWidth(0);
  showIfThere(battlePoint, false);
  if (heroShipHp) heroShipHp->setFill(0);
}

void ItemRigHero::hideState() {
  ensureSetUp();
  for (const auto& overlay : {killTip, warTip, noRigTip, repairTip, lockTip, chooseRigTip}) showIfThere(overlay, false);
}

void ItemRigHero::setNoHp() {
  ensureSetUp();
  if (heroRigBg) heroRigBg->setSprite("SmallRigInfoBg");
  showIfThere(heroShipHp, false);
}

// Below level 3 the power, stars and hull bar are hidden and the ship gets the unknown picture. It
// overrides what refreshData drew, and a later refresh draws the ship's picture again.
void ItemRigHero::setSpy(int spyLv) {
  ensureSetUp();
  const bool isKnown = spyLv >= kSpyLvForCard;
  showIfThere(battlePoint, isKnown);
  showIfThere(shipRankImg, isKnown);
  showIfThere(heroShipHp, isKnown);
  if (rigGoodsVo) heroRig->setNormalSprite(isKnown ? rigGoodsVo->rigPic : RigPicture::Unknown);
}

// Removes the parts for good, unlike hideState. Parts already gone are skipped, so it may be
// called twice. The repair sign is not among them.
void ItemRigHero::deleteAllState() {
  deleteParts(node(), {"killTip", "warTip", "noRigTip", "lockTip", "chooseRigTip", "coreDeviceImg"});
}

void ItemRigHero::deleteAllOhterState() {
  deleteParts(node(), {"heroImg", "heroShipHp", "battlePoint"});
  deleteAllState();
}

void ItemRigHero::deleteHero() { deleteParts(node(), {"heroImg"}); }

void ItemRigHero::showInfo(bool isPressed) {
  if (!dataVo) return;
  // Press and release both stop the timer, so letting go within half a second opens nothing.
  cancelTimer(kInfoTimer);
  if (isPressed) after(kInfoTimer, kLongPressSeconds, [this] { showInfoTimer(); });
}

void ItemRigHero::showInfoTimer() {
  // The finger that held the card for its details has not chosen it when it lets go.
  stage().input().cancelClick();
  playButtonSound();
  if (dataVo->user_rig_info) IncClass::showShipInfoWin(dataVo->user_rig_info, true);
}

void ItemRigs::initData(const Ref<proto_rig_info>& ship) {
  dataVo = ship;
  rigGoodsVo = IncClass::getGoodsVo(GoodsSort::Rig, ship->rig_id);
  setSprite("rigImg", rigGoodsVo->rigPic);
  setText("battlePoint", IncClass::showGrouped(ship->power));
  IncClass::setStarImg(get<Sprite>("shipRankImg"), ship->rig_rank);
}

// At level 0 picture and values are hidden, at 1 the picture shows, and from 2 the stars and power
// do too. The true picture is not put back here but by initData, which therefore has to run first.
void ItemRigs::showHideInfo(int spyLv) {
  if (spyLv < kSpyLvForIconPicture) setSprite("rigImg", RigPicture::Unknown);
  setActive("shipRankImg", spyLv >= kSpyLvForIconValues);
  setActive("battlePoint", spyLv >= kSpyLvForIconValues);
}

}  // namespace pelundo
