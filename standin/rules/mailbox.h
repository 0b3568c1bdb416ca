#pragma once

#include "protocol/proto_goods_info.h"
#include "standin/game.h"

namespace pelundo::standin {

/// Puts a new mail of this row of the mail table into the mailbox, unread, with its goods waiting to be taken.
void deliverMail(Game& game, int mailId, List<Ref<proto_goods_info>> goods);

}  // namespace pelundo::standin
