/*
 * Sets up a unit for battle and decides which of its parts are seen. `onCreate` looks up the
 * parts, `initData` fills in the server's record, and `onStart` settles badges and livery, which
 * need the camp from that record. Parts that a template may lack are tested before use, while
 * `movie` is used directly and so must exist.
 */
#include "battle/units/rig.h"

#include "app/state/player.h"
#include "app/state/screen.h"
#include "battle/battle_field.h"
#include "battle/shots/explosions.h"
#include "engine/particles.h"
#include "engine/resources.h"
#include "engine/tween.h"
#include "protocol/proto_battle_army_info.h"
#include "support/numbers.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

constexpr int kTowerType = 8;
constexpr std::array kBuildingTypes{7, kTowerType, 10, 11};
/// Units run a little ahead of the server, so that they have arrived when their next order comes.
constexpr float kHaste = 1.05F;
/// The ships of a fleet are drawn smaller than its flagship.
constexpr float kEscortScale = 0.6F;
constexpr float kCruiserLength = 240;
constexpr Color kFoeExhaust{255, 110, 60, 144};

}  // namespace

void Rig::onCreate() {
  movie = get("rigSprite");
  rigPic = find<Sprite>("rigSprite/rigPng");
  holdMovie_ = find("rigSprite/holdMovie");
  shipFire_ = find("rigSprite/shipFire");
  star = find<Sprite>("shipRankImg");
  nameLab = find<Label>("rigName");
  if (nameLab) field.watchName(nameLab->node());
  hpBg_ = find("hpBg");
  hpPro = find<Sprite>("hpBg/hpPro");
  if (shipFire_) leaveTrail(shipFire_, field.rigLayer);
  setShowHideShipFire(Common::isShowEffect);
}

void Rig::initData(const proto_battle_army_info& record) {
  node().setName(concat("Rig_", record.id));
  node().setPosition({record.x, record.y});
  id = record.id;
  armyId = record.army_id;
  userId = record.user_id;
  camps = record.camps;
  rigId = record.rig_id;
  rigTypeId = record.rig_type_id;
  teamId = record.main_id;
  callTeamId = record.call_team_id;
  teamLeaderId = record.call_round_id;
  isHero = record.is_hero;
  isTower = rigTypeId == kTowerType;
  // A tower, type 8, is in this list too, so it counts as a building as well.
  isBuild = std::ranges::count(kBuildingTypes, rigTypeId) > 0;
  isMainRig = record.is_mian_rig;
  isFormationLeader = record.id == record.formation_head_id;
  isCopy = record.is_copy;
  isAuto = record.is_auto;
  nowHp = static_cast<float>(record.now_hp);
  maxHp = record.max_hp;
  atkRange = static_cast<float>(record.atk_range);
  rotationSpeed_ = record.rotation_speed;
  // A speed of 100 in the record becomes 105 here.
  oldSpeed_ = record.speed * kHaste;
  movie->setScale(!isHero && !isBuild && rigId > 0 ? kEscortScale : 1);
  if (hpPro) hpPro->setFill(ratio(nowHp, maxHp));
}

void Rig::onStart() {
  // A hidden unit still shows its badges to its own side.
  showBadges(!isHide || camps == field.userCamps);
  if (holdMovie_ && fireWaitNum_ == 0) holdMovie_->setActive(false);
  showLivery();
  rotationZero();
}

// A spectator sees the side of the first unit as if it were his own.
void Rig::showLivery() {
  // A viewer without a camp is compared with the camp of the first unit instead of his own. The
  // test for an empty list must come before `front`, which needs an element.
  const bool isWatched = field.userCamps == kNoCamp && !field.allRigList.empty();
  if (!rigPic || camps == (isWatched ? field.allRigList.front()->camps : field.userCamps)) return;
  // A picture without a "_foe" counterpart stays as it is, but the exhaust below is still
  // recoloured.
  if (const Picture* hostile = resources::findPicture(rigPic->spriteName() + "_foe")) rigPic->setPicture(hostile);
  if (!shipFire_) return;
  for (const Handle<Particles>& exhaust : shipFire_->componentsBelow<Particles>()) {
    exhaust->effect.startColor = kFoeExhaust;
    // Ending in the same colour at alpha 0 lets the exhaust fade without a change of hue.
    exhaust->effect.endColor = kFoeExhaust.faded(0);
  }
}

bool Rig::isCommanded() const { return userId == Common::userId && !isCopy && !isAuto && !isBuild; }

// Measures the hull against a cruiser's length of 240: a picture 480 wide at scale 1 gives 2, and
// one 240 wide at the escort scale gives 0.6. Without a picture the answer is 1.
float Rig::hullScale() const { return rigPic ? rigPic->width() * movie->scale().x / kCruiserLength : 1; }

void Rig::setShowHideShipFire(bool isShow) {
  if (shipFire_) shipFire_->setActive(isShow);
}

void Rig::showBadges(bool isShow) {
  // The setting for effects can still keep the exhaust off when the other badges are shown.
  setShowHideShipFire(isShow && Common::isShowEffect);
  if (hpBg_) hpBg_->setActive(isShow && isHero);
  if (star) star->node().setAlpha(isShow ? 1 : 0);
}

void Rig::shake(float amount, float seconds) { tween::shake(movie, Vec2{amount}, seconds); }

void Rig::showOnMiniMap() {
  if (!miniIcon) return;
  // Each axis has its own scale: with 0.1 for both, a unit at (1000, 500) has its icon at (100,
  // 50).
  miniIcon->node().setPosition(position() * Vec2{field.miniMapScaleX, field.miniMapScaleY});
  miniIcon->node().setAlpha(movie->alpha());
}

}  // namespace pelundo
