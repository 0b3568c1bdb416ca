#pragma once

#include "protocol/proto_user_info.h"

namespace pelundo::standin {

/// Adds VIP exp to the record, with the level that it reaches and the exp of the next one.
void raiseVip(proto_user_info& user, int exp);

}  // namespace pelundo::standin
