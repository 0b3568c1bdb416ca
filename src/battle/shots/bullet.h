#pragma once

#include <memory>
#include <optional>

#include "battle/shots/missile.h"
#include "engine/picture_batch.h"

namespace pelundo {

/// How a bullet whose template is one plain picture draws as a picture of a batch: as that template's node would.
struct BulletLook {
  PictureBatch::Item item;
  /// The node's scale, which turning it keeps.
  Vec2 scale{1};

  /// The look of a template's root, or none when it is more than one plain picture.
  static std::shared_ptr<const BulletLook> of(const Node& root);
};

/// A bullet. One that hits follows its target; a miss flies past in a straight line.
///
/// A bullet whose template is a plain picture is a picture of a batch, and this component sits on the batch's node
/// beside those of the other bullets there; one made from a larger template, as a missile's, has that node to itself
/// and turns its "movie".
class Bullet final : public Projectile {
 public:
  explicit Bullet(BattleField& field) : Projectile(field) {}
  Bullet(BattleField& field, PictureBatch& batch, const BulletLook& look);

  void moveTo(Rig& from, Ref<FirePoint> weapon, FireOrder given, bool isMiss);
  /// Chases a missile, and with `isKill` ends its flight on arrival.
  void moveToMissile(Rig& from, Ref<FirePoint> weapon, MissileFlight missile, bool isKill);

  Vec2 position() const;
  /// What it draws: its picture in the batch, or its node.
  const Affine& place() const;
  bool isBatched() const { return batch_.get() != nullptr; }

 private:
  void onCreate() override;
  void onStep() override;
  void show(bool isShown) override;
  void discard() override;
  void placeAt(Vec2 position) override;
  void askAhead() const override;

  void aim();
  void dirSpeed();
  void walkEnd();
  void endAtMissile();
  PictureBatch::Item* picture() const { return batch_ ? &batch_->item(item_) : nullptr; }

  Handle<PictureBatch> batch_;
  std::size_t item_ = 0;
  /// Where its picture in the batch lay at its last step, only to ask for it ahead of the next: the batch may have
  /// moved its pictures since, which makes the asking vain, never wrong.
  const PictureBatch::Item* pictureMemory_ = nullptr;
  Vec2 scale_{1};
  Handle<Node> movie_;
  std::optional<MissileFlight> targetMissile_;
  Vec2 velocity_{0};
  /// Squared, to where it aims.
  float distance_ = 0;
  int maxTime_ = 0;
  bool isMiss_ = false;
};

}  // namespace pelundo
