#include "battle/shots/cache.h"

#include "battle/battle_field.h"
#include "battle/shots/bullet.h"
#include "battle/shots/explosions.h"
#include "battle/shots/laser.h"
#include "battle/shots/missile.h"
#include "ui/templates.h"

namespace pelundo {

namespace {

/// The node of the bullets' batches.
constexpr std::string_view kBatchName = "bullets";

}  // namespace

void Pooled::recycle() {
  if (std::exchange(isIdle_, true) || !alive()) return;
  show(false);
  pool_->push_back(this);
}

template <class T>
Handle<T> Cache::reuse(std::deque<Handle<Pooled>>& pool) {
  while (!pool.empty()) {
    Pooled* idle = pool.front().get();
    pool.pop_front();
    if (!idle) continue;
    idle->isIdle_ = false;
    idle->show(true);
    return static_cast<T*>(idle);
  }
  return nullptr;
}

template <class T>
Handle<T> Cache::take(Pools& pools, const std::string& name) {
  std::deque<Handle<Pooled>>& pool = pools[name];
  if (const Handle<T> idle = reuse<T>(pool)) return idle;
  const Handle<Node> node = field_.addEffect(name, *field_.effectLayer);
  if (!node) return nullptr;
  const Handle<T> made = node->attach<T>(field_);
  made->pool_ = &pool;
  return made;
}

Handle<Bullet> Cache::addBullet(const std::string& name) {
  if (const Handle<Bullet> idle = reuse<Bullet>(bulletList_[name])) return idle;
  auto look = bulletLooks_.find(name);
  if (look == bulletLooks_.end() && templates::exists(name)) {
    Node scratch;
    look = bulletLooks_.emplace(name, BulletLook::of(*templates::make(name, scratch))).first;
  }
  return look != bulletLooks_.end() && look->second ? addBatchedBullet(name, *look->second)
                                                    : take<Bullet>(bulletList_, name);
}

// A new bullet draws where a node of its own would: after everything on the effect layer. So it joins the batch that
// ends the layer, or starts one there, and a batch keeps its pictures in the order in which they came.
Handle<Bullet> Cache::addBatchedBullet(const std::string& name, const BulletLook& look) {
  Node& layer = *field_.effectLayer;
  const Handle<Node> last = layer.childCount() > 0 ? layer.child(layer.childCount() - 1) : nullptr;
  Handle<PictureBatch> batch = last && last->name() == kBatchName ? last->component<PictureBatch>() : nullptr;
  if (!batch) batch = layer.addChild(std::string(kBatchName))->attach<PictureBatch>();
  const Handle<Bullet> made = batch->node().attach<Bullet>(field_, *batch, look);
  made->pool_ = &bulletList_[name];
  return made;
}

Handle<Missile> Cache::addMissile(const std::string& name) { return take<Missile>(missileList_, name); }
Handle<Laser> Cache::addLaser(const std::string& name) { return take<Laser>(laserList_, name); }
Handle<BombFrame> Cache::addBombFrame(const std::string& name) { return take<BombFrame>(bombFrameList_, name); }
Handle<Pooled> Cache::addMovieByCache(const std::string& name) { return take<Pooled>(movieList_, name); }

// The pools themselves stay, for whatever is still in flight to return to.
void Cache::clearCache() {
  for (Pools* pools : {&bulletList_, &missileList_, &laserList_, &bombFrameList_, &movieList_}) {
    for (auto& [name, pool] : *pools) {
      for (const Handle<Pooled>& idle : std::exchange(pool, {})) {
        if (idle) idle->discard();
      }
    }
  }
}

}  // namespace pelundo
