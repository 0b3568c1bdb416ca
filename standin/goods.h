#pragma once

// Records filled in from the design tables, so that the server's side agrees with the client's.

#include "protocol/proto_goods_info.h"

namespace pelundo::standin {

Ref<proto_goods_info> makeGoods(int goodsSort, int goodsId, int num);

/// A whole, unowned ship of this `rig_config` row, with the equipment of its class at `equipLv` or its last level.
Ref<proto_rig_info> makeShip(int rigId, int equipLv = 1);
/// What a whole ship of this row is worth as the tables make it, with its equipment at the first level: the power of a
/// ship of a computer's or of another commander's, in every window that lists it.
int tablePower(int rigId);
/// The sum of `tablePower` over these ships, one entry for each.
int tablePower(const List<int>& rigIds);
/// What raising a module by one level costs.
void priceNextLevel(proto_goods_info& fitted);
/// Works a ship's values out again from its row, equipment and core, and mends its hull.
void refit(proto_rig_info& ship);
/// Gives the ships powers that add up to `total`, in the proportions of their own; the last takes what rounding leaves.
void sharePower(const List<Ref<proto_rig_info>>& ships, int total);

/// A core of this `magic_config` row, in no ship; level 0 is a core not made yet.
Ref<proto_magic_info> makeCore(int magicId, int level);
/// Its values, costs and open wash lines at that level.
void setCoreLevel(proto_magic_info& core, int level);
void fitCore(proto_rig_info& ship, Ref<proto_magic_info> core);

/// An unowned captain of this `hero_config` row, without a ship.
Ref<proto_hero_info> makeCaptain(int heroId, int level = 1);
/// Adds experience, level by level, and gives what the captain kept. The last level of `hero_up_config` is the top: a
/// captain there has a bound of 0, keeps no more than that level's bar, and gains nothing.
int addExperience(proto_hero_info& captain, int gained);

}  // namespace pelundo::standin
