#pragma once

// Keeping Data::userBagGoodsVos: the server sends it whole at login, and afterwards the entries that change.

namespace pelundo {

struct recv_get_bag_list;
struct recv_ref_user_bag;

void getUserBagList(const recv_get_bag_list& push);
void refreshUserBagInfo(const recv_ref_user_bag& push);

}  // namespace pelundo
