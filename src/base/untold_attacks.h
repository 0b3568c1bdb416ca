#pragma once

#include "support/ref.h"

namespace pelundo {

struct recv_get_user_atk_info;

/// The raids that the base has not told yet: those that came while it was hidden behind the map or a battle, or not
/// open at all, as on the way in from the login. They are told as one notice, with all that they carried off, as soon
/// as the base shows.
namespace UntoldAttacks {

void hold(Ref<recv_get_user_atk_info> attacks);
/// Every raid held since the last take, as one record; absent when none is.
Ref<recv_get_user_atk_info> take();

}  // namespace UntoldAttacks
}  // namespace pelundo
