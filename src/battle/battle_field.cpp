/*
 * Keeps the units, effects, sounds and name boxes of one battle. addRig makes a unit from its
 * record, and enlist and unlist keep the unit list, the index by id and the lists of leaders and
 * callers in step. shownNames gathers the visible names once a frame, sorted from the lowest on
 * the screen upwards and filed by screen column; namesNear and nameMeets search that store.
 * openField has to run before the action player is used, and closeField empties the layers and
 * lists and voids the frame's stores.
 */
#include "battle/battle_field.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "app/constants/battle.h"
#include "app/sound.h"
#include "app/state/battle.h"
#include "battle/actions/action_player.h"
#include "battle/units/rig.h"
#include "engine/camera.h"
#include "engine/prefetch.h"
#include "engine/stage.h"
#include "engine/tween.h"
#include "protocol/proto_battle_army_info.h"
#include "protocol/proto_battle_eff_info.h"
#include "support/log.h"
#include "tables/skill_config.h"
#include "ui/label.h"
#include "ui/templates.h"

namespace pelundo {
namespace {

constexpr double kSoundGapSeconds = 0.08;
/// The width of a column of the screen in which names are looked for: a name or a number spans a few.
constexpr float kNameColumn = 32;

/// Counts its node among the names in the tree while it is there.
class NameInTree final : public Component {
 public:
  explicit NameInTree(std::shared_ptr<int> count) : count_(std::move(count)) {}

 private:
  void onEnable() override { ++*count_; }
  void onDisable() override { --*count_; }

  // Shared with the field, so a name that leaves the tree after the field is gone still has a
  // count to lower.
  std::shared_ptr<int> count_;
};

}  // namespace

void BattleField::openField() {
  closeField();
  actions = effectLayer->attach<ActionPlayer>(*this);
}

void BattleField::closeField() {
  // The action player sits on the effect layer itself, not on a child, so destroying the children
  // would leave it attached.
  if (actions) actions->detach();
  rigLayer->destroyChildren();
  // The layer first: it holds the batches of bullets, which would otherwise let their idle bullets go one by one.
  effectLayer->destroyChildren();
  cache.clearCache();
  tween::stop(mainLayer, TweenKind::Shake);
  allRigList.clear();
  myRigList.clear();
  enemyRigList.clear();
  rigsById_.clear();
  // No frame has this number, so the next call rebuilds the store even within the same frame,
  // instead of returning plates that point to destroyed units.
  shownNamesFrame_ = -1;
  numbersPlacedFrame_ = -1;
}

std::vector<BattleField::NamePlate>& BattleField::numbersPlaced() {
  // The exchange stamps the current frame and yields the earlier stamp. The first caller in a
  // frame gets an empty list; later ones add to what that frame has placed.
  if (std::exchange(numbersPlacedFrame_, stage().frameCount()) != stage().frameCount()) numbersPlaced_.clear();
  return numbersPlaced_;
}

const std::vector<BattleField::NamePlate>& BattleField::shownNames() {
  if (std::exchange(shownNamesFrame_, stage().frameCount()) == stage().frameCount()) return shownNames_;
  shownNames_.clear();
  for (std::vector<std::uint32_t>& column : nameColumns_) column.clear();
  tallestName_ = 0;
  // With no name in the tree the walk over the units is spared. The frame is already stamped, so
  // the empty answer holds until the next frame.
  if (*namesInTree_ == 0) return shownNames_;
  for (const Handle<Rig>& rig : allRigList) {
    const Handle<Label>& name = rig->nameLab;
    if (!name || !name->activeAndEnabled() || name->text().empty()) continue;
    const Rect box = name->node().toScreen().apply(name->textBox());
    // A box that is not a number overlaps nothing, and would leave the names in no order.
    if (std::isnan(box.min.x) || std::isnan(box.min.y) || std::isnan(box.max.x) || std::isnan(box.max.y)) continue;
    shownNames_.push_back({rig.get(), box});
  }
  // Both searches cut this order by bisection, so it must run from the greatest foot to the
  // smallest. Names of equal height keep the order of the unit list.
  std::ranges::stable_sort(shownNames_, std::ranges::greater(), [](const NamePlate& plate) { return plate.box.max.y; });
  // A screen 1290 pixels wide gives 40.3, rounded up to 41 columns; there is at least one.
  nameColumns_.resize(static_cast<std::size_t>(std::max(1.0F, std::ceil(stage().screen().pixels.x / kNameColumn))));
  for (std::size_t place = 0; place < shownNames_.size(); ++place) {
    const Rect& box = shownNames_[place].box;
    tallestName_ = std::max(tallestName_, box.max.y - box.min.y);
    // A name is filed under each column it touches: one from 50 to 130 goes into columns 1 to 4.
    // Places are added in rising order, which keeps each column sorted for lower_bound and
    // set_union.
    for (std::size_t column = columnOf(box.min.x); column <= columnOf(box.max.x); ++column) {
      nameColumns_[column].push_back(static_cast<std::uint32_t>(place));
    }
  }
  return shownNames_;
}

std::size_t BattleField::columnOf(float x) const {
  // Written as a negation so that NaN also lands in column 0. A negative number must not reach the
  // cast, which is undefined for it. On the right, x is held to the last column: with 40 columns,
  // 100 gives 3 and 5000 gives 39.
  if (!(x > 0)) return 0;
  return static_cast<std::size_t>(std::min(x / kNameColumn, static_cast<float>(nameColumns_.size() - 1)));
}

// Returns places in shownNames, lowest name first. Names above the box are included, so the caller
// still has to test for overlap. The span points into a column or into namesNear_, and holds until
// the next call or the next rebuild.
std::span<const std::uint32_t> BattleField::namesNear(const Rect& box, float margin) {
  shownNames();
  if (!(box.min.x <= box.max.x) || !(box.min.y <= box.max.y)) return {};
  // The names lowest on the screen come first; those whose tops lie wholly below the box, it never meets as it rises,
  // and a pixel more keeps rounding on the safe side.
  const float below = box.max.y + margin + tallestName_ + 1;
  const auto first = static_cast<std::uint32_t>(
      std::ranges::partition_point(shownNames_, [&](const NamePlate& plate) { return plate.box.max.y >= below; }) -
      shownNames_.begin());
  const auto from = [&](const std::vector<std::uint32_t>& column) {
    return std::span(std::ranges::lower_bound(column, first), column.end());
  };
  const std::size_t left = columnOf(box.min.x - margin);
  const std::size_t right = columnOf(box.max.x + margin);
  // A single column is already sorted and free of duplicates, so it is returned without a copy.
  if (left == right) return from(nameColumns_[left]);
  namesNear_.clear();
  for (std::size_t column = left; column <= right; ++column) {
    const std::span<const std::uint32_t> places = from(nameColumns_[column]);
    merged_.clear();
    // The union keeps the places in rising order and drops the repeats of a name that spans
    // several columns. It needs an output apart from its inputs, hence the second buffer, and the
    // swap lets both keep their memory.
    std::ranges::set_union(namesNear_, places, std::back_inserter(merged_));
    std::swap(namesNear_, merged_);
  }
  return namesNear_;
}

bool BattleField::nameMeets(const Rect& box, float margin, const Rig* rig) {
  shownNames();
  // A box that is inverted or not a number counts as meeting a name, whereas namesNear finds
  // nothing for it.
  if (!(box.min.x <= box.max.x) || !(box.min.y <= box.max.y)) return true;
  // Lowest first: from the first name whose top may reach the box's foot to the last whose foot lies below its top,
  // each a pixel wider for rounding.
  const float below = box.max.y + margin + tallestName_ + 1;
  const float above = box.min.y - margin - 1;
  const auto bounded = [&](float limit, bool inclusive) {
    return static_cast<std::uint32_t>(std::ranges::partition_point(shownNames_,
                                                                   [&](const NamePlate& plate) {
                                                                     return inclusive ? plate.box.max.y >= limit
                                                                                      : plate.box.max.y > limit;
                                                                   }) -
                                      shownNames_.begin());
  };
  // For a box from 180 to 200, a margin of 2 and a tallest name of 20, the limits are 223 and 177:
  // just the names whose feet lie between them are tested.
  const std::uint32_t first = bounded(below, true);
  const std::uint32_t end = bounded(above, false);
  for (std::size_t column = columnOf(box.min.x - margin); column <= columnOf(box.max.x + margin); ++column) {
    const std::vector<std::uint32_t>& places = nameColumns_[column];
    for (auto place = std::ranges::lower_bound(places, first); place != places.end() && *place < end; ++place) {
      const NamePlate& name = shownNames_[*place];
      // The unit's own name does not count. A name filed under several columns may be tested more
      // than once, which does not change the answer.
      if (name.rig != rig && box.overlaps(name.box.grown(margin))) return true;
    }
  }
  return false;
}

// Needed for each name label: shownNames gives up while the count is 0, so a name that is not
// counted could be missed.
void BattleField::watchName(Node& name) { name.attach<NameInTree>(namesInTree_); }

void BattleField::moveRigs() {
  // A copy, since a ram takes units off the list; kept from step to step, so that a step allocates nothing.
  moving_.assign(allRigList.items().begin(), allRigList.items().end());
  // Each unit lies somewhere else in the heap: the step asks ahead for those a few places on, as the phases do.
  for (std::size_t index = 0; index < moving_.size(); ++index) {
    // Twice the distance ahead, the handle's slot and the unit's own memory are requested; at half
    // of that, get() reads the slot and the unit asks for what it needs in turn.
    if (index + 2 * kPrefetchDistance < moving_.size()) {
      const Handle<Rig>& later = moving_[index + 2 * kPrefetchDistance];
      prefetch(&handle_slots::generations[later.ticket().slot], 1);
      prefetchBytes(later.address(), Rig::kStepBytes);
    }
    if (index + kPrefetchDistance < moving_.size()) {
      if (const Rig* soon = moving_[index + kPrefetchDistance].get()) soon->askAheadForStep();
    }
    const Handle<Rig>& rig = moving_[index];
    // Tested at the unit's own turn, because the move of an earlier one may have removed it.
    if (rig && rig->activeAndEnabled()) guard("moving a unit", [&] { rig->doMove(); });
  }
}

Handle<Rig> BattleField::addRig(std::string_view templateName, const proto_battle_army_info& record) {
  const Handle<Rig> rig = templates::make(templateName, rigLayer)->attach<Rig>(*this);
  rig->initData(record);
  rig->addMounts(record.fire_list);
  // Comes after initData, since enlist files the unit by its id, team and caller.
  enlist(rig, record);
  return rig;
}

void BattleField::enlist(Rig& rig, const proto_battle_army_info& record) {
  if (rig.isHero) {
    rig.holdFormation(!record.is_free_army);
  } else if (const Handle<Rig> leader = selectRig(rig.teamId)) {
    rig.pxVec = {record.fly_px, record.fly_py};
    leader->formationArmyList.push_back(rig);
  }
  if (const Handle<Rig> caller = rig.callTeamId > 0 ? selectRig(rig.callTeamId) : nullptr) {
    caller->callArmyList.push_back(rig);
  }
  allRigList.push_back(rig);
  // The first living unit with an id keeps the index entry; a second one is on the list but not
  // found by id. An entry whose unit is gone is replaced.
  if (!selectRig(rig.id)) rigsById_[rig.id] = rig;
}

void BattleField::unlist(Rig& rig) {
  if (const Handle<Rig> leader = selectRig(rig.teamId)) leader->formationArmyList.remove(rig);
  if (const Handle<Rig> caller = selectRig(rig.callTeamId)) caller->callArmyList.remove(rig);
  enemyRigList.remove(rig);
  myRigList.remove(rig);
  allRigList.remove(rig);
  // The entry may belong to another unit with the same id, which must stay findable.
  if (selectRig(rig.id).get() == &rig) rigsById_.erase(rig.id);
}

Handle<Rig> BattleField::selectRig(int id) const {
  const auto found = rigsById_.find(id);
  return found == rigsById_.end() ? nullptr : found->second;
}

Handle<Rig> BattleField::selectRigByArmyId(std::int64_t armyId) const {
  return allRigList.find([&](const Handle<Rig>& rig) { return rig && rig->armyId == armyId; });
}

List<Handle<Rig>> BattleField::selectRigListByTeamId(int teamLeaderId) const {
  return allRigList.filter([&](const Handle<Rig>& rig) { return rig && rig->teamLeaderId == teamLeaderId; });
}

Handle<Node> BattleField::addEffect(std::string_view name, Vec2 position) {
  const Handle<Node> effect = addEffect(name, *effectLayer);
  if (effect) effect->setPosition(position);
  return effect;
}

// Returns null for an empty name, silently, and for an unknown template, with a report. Callers
// have to test the result.
Handle<Node> BattleField::addEffect(std::string_view name, Node& parent) {
  if (name.empty()) return nullptr;
  if (templates::exists(name)) return templates::make(name, parent);
  reportFault(Fault::MissingTemplate, name);
  return nullptr;
}

void BattleField::addMapEffect(const proto_battle_eff_info& effect) {
  const Handle<Node> area = addEffect(skill_config::GetObj(effect.skill_id)->Effect, {effect.x, effect.y});
  if (!area) return logInfo("Skill {} has no effect to show", effect.skill_id);
  // The record's time is in milliseconds: 2500 keeps the effect for 2.5 seconds.
  area->destroyAfter(static_cast<float>(effect.time) / 1000);
}

void BattleField::playSound(std::string_view name) {
  auto entry = soundFreeAt_.find(name);
  if (entry == soundFreeAt_.end()) entry = soundFreeAt_.emplace(name, 0).first;
  // A repeat within the gap is dropped, not delayed: after a sound at 10.00, the same name at
  // 10.05 is silent and does not extend the wait, and from 10.08 on it plays again. Other names
  // have their own gaps.
  if (stage().time() < entry->second) return;
  entry->second = stage().time() + kSoundGapSeconds;
  SoundAction::PlayAudio(name, effectLayer);
}

void BattleField::shakeScreen(float amount, float seconds) {
  tween::shake(mainLayer, Vec2{amount * Camera::kPixelsPerUnit}, seconds,
               {.onDone = {mainLayer.ticket(), [this] { cameraShakeOver(); }}});
}

// Puts the layer back at the origin, so that no offset from the shake remains.
void BattleField::cameraShakeOver() { mainLayer->setWorldPosition(Vec2{0}); }

bool isLiveBattle() { return Common::openBattleType == OpenBattleType::Live; }

bool isReplay() { return Common::openBattleType == OpenBattleType::Replay; }

}  // namespace pelundo
