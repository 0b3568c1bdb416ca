#pragma once

// The short notices of what the player has received, which float up and fade.

#include "engine/task.h"
#include "support/handle.h"
#include "support/list.h"
#include "support/ref.h"

namespace pelundo {

class ItemGoods;
struct Goods;

/// The main object's task that announces its queued goods and guild help, one of each at a time.
Task goodsMovie();

/// The banner that tells a rise in fire power; it replaces the previous one.
void showPowerGain(int gain);

namespace IncClass {

/// Announces one goods now: a rare captain in a window, all else in a notice.
void getItemMovie(Ref<Goods> goods);
/// Announces the goods of reward icons, one after the other.
void playGetItemMovieList(List<Handle<ItemGoods>> items);

}  // namespace IncClass
}  // namespace pelundo
