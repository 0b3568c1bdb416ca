#pragma once

#include "support/ref.h"

namespace pelundo {

struct recv_get_user_atk_info;

/// The raids on the player's base.
namespace Common {

/// The raids that the base has not told yet, as one record; absent when none is (`UntoldAttacks`).
inline Ref<recv_get_user_atk_info> untoldAttacks;

}  // namespace Common
}  // namespace pelundo
