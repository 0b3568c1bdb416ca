#pragma once

#include "support/list.h"
#include "support/ref.h"

namespace pelundo {

struct proto_goods_info;

/// What the client caches for the player who is logged in.
namespace Data {

inline List<Ref<proto_goods_info>> userBagGoodsVos;  ///< The bag.

/// The pause between the steps of a rolling number and of other short polls, in seconds.
inline constexpr float waitFixTime = 0.017F;

/// Forgets what belongs to one login. The server choice, the language and the hand-over values stay.
void clearCache();

}  // namespace Data
}  // namespace pelundo
