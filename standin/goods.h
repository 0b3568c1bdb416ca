#pragma once

// Records filled in from the design tables, so that the server's side agrees with the client's.

#include "protocol/proto_goods_info.h"

namespace pelundo::standin {

Ref<proto_goods_info> makeGoods(int goodsSort, int goodsId, int num);

/// A whole, unowned ship of this `rig_config` row, with the first equipment of its class.
Ref<proto_rig_info> makeShip(int rigId);

/// An unowned captain of this `hero_config` row, without a ship.
Ref<proto_hero_info> makeCaptain(int heroId, int level = 1);

}  // namespace pelundo::standin
