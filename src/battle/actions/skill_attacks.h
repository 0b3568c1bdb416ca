#pragma once

#include "battle/actions/action_player.h"

namespace pelundo {

/// Plays an attack record whose skill has a way of its own to strike: a ram, a mine, a dash. Tells whether it could be
/// played, or gives nothing when the record's weapon is to fire as usual.
std::optional<bool> playSkillAttack(BattleField& field, const Action& record);

}  // namespace pelundo
