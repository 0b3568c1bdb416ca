#include "battle/shots/cache.h"

#include "battle/battle_field.h"
#include "battle/shots/bullet.h"
#include "battle/shots/explosions.h"
#include "battle/shots/laser.h"
#include "battle/shots/missile.h"

namespace pelundo {

void Pooled::recycle() {
  if (std::exchange(isIdle_, true) || !alive()) return;
  setActive(false);
  pool_->push_back(this);
}

template <class T>
Handle<T> Cache::take(Pools& pools, const std::string& name) {
  std::deque<Handle<Pooled>>& pool = pools[name];
  while (!pool.empty()) {
    Pooled* idle = pool.front().get();
    pool.pop_front();
    if (!idle) continue;
    idle->isIdle_ = false;
    idle->setActive(true);
    return static_cast<T*>(idle);
  }
  const Handle<Node> node = field_.addEffect(name, *field_.effectLayer);
  if (!node) return nullptr;
  const Handle<T> made = node->attach<T>(field_);
  made->pool_ = &pool;
  return made;
}

Handle<Bullet> Cache::addBullet(const std::string& name) { return take<Bullet>(bulletList_, name); }
Handle<Missile> Cache::addMissile(const std::string& name) { return take<Missile>(missileList_, name); }
Handle<Laser> Cache::addLaser(const std::string& name) { return take<Laser>(laserList_, name); }
Handle<BombFrame> Cache::addBombFrame(const std::string& name) { return take<BombFrame>(bombFrameList_, name); }
Handle<Pooled> Cache::addMovieByCache(const std::string& name) { return take<Pooled>(movieList_, name); }

// The pools themselves stay, for whatever is still in flight to return to.
void Cache::clearCache() {
  for (Pools* pools : {&bulletList_, &missileList_, &laserList_, &bombFrameList_, &movieList_}) {
    for (auto& [name, pool] : *pools) {
      for (const Handle<Pooled>& idle : std::exchange(pool, {})) {
        if (idle) idle->node().destroy();
      }
    }
  }
}

}  // namespace pelundo
