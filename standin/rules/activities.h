#pragma once

#include "protocol/proto_pay_info.h"

namespace pelundo::standin {

class Game;

/// The packs of the activity window that sell for real money: the honor pass, the month cards and the daily pack.
Ref<proto_pay_info> findActivityPack(Game& game, int payGameId);
/// Gives what such a pack brings, once paid.
void grantActivityPack(Game& game, proto_pay_info& pack);

/// Pushes the red points of the activity window's own tabs: a point on each that has something to take now.
void sendActivityRedPoints(Game& game);

}  // namespace pelundo::standin
