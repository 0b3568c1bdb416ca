#pragma once

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/component.h"

namespace pelundo {

class BattleField;
class BombFrame;
class Bullet;
class Laser;
class Missile;
struct BulletLook;

/// A picture on the effect layer that is hidden and kept for its next use instead of being destroyed.
class Pooled : public Component {
 public:
  explicit Pooled(BattleField& field) : field(field) {}

  /// Goes back to its pool. Doing so while idle does nothing.
  void recycle();
  bool isIdle() const { return isIdle_; }

 protected:
  /// Shows or hides what it draws, and starts or stops it.
  virtual void show(bool isShown) { setActive(isShown); }
  /// Ends it while idle: the pool is being emptied.
  virtual void discard() { node().destroy(); }

  BattleField& field;

 private:
  friend class Cache;

  std::deque<Handle<Pooled>>* pool_ = nullptr;
  bool isIdle_ = false;
};

/// The pools of a battle's short-lived pictures, by template name. Each call gives the object that has been idle
/// longest, or a new one; it gives nothing, and reports a fault, when the template is missing.
class Cache {
 public:
  explicit Cache(BattleField& field) : field_(field) {}

  Handle<Bullet> addBullet(const std::string& name);
  Handle<Missile> addMissile(const std::string& name);
  Handle<Laser> addLaser(const std::string& name);
  Handle<BombFrame> addBombFrame(const std::string& name);
  Handle<Pooled> addMovieByCache(const std::string& name);

  /// Destroys the idle objects.
  void clearCache();

 private:
  using Pools = std::unordered_map<std::string, std::deque<Handle<Pooled>>>;

  template <class T>
  Handle<T> take(Pools& pools, const std::string& name);
  /// The idle object of the pool, or nothing.
  template <class T>
  static Handle<T> reuse(std::deque<Handle<Pooled>>& pool);
  /// A bullet whose template is one plain picture, made as a picture of the batch that ends the effect layer.
  Handle<Bullet> addBatchedBullet(const std::string& name, const BulletLook& look);

  BattleField& field_;
  Pools bulletList_;
  Pools missileList_;
  Pools laserList_;
  Pools bombFrameList_;
  Pools movieList_;
  /// What a bullet of each template looks like in a batch; none for a template that is more than a plain picture.
  std::unordered_map<std::string, std::shared_ptr<const BulletLook>> bulletLooks_;
};

}  // namespace pelundo
