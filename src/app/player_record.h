#pragma once

// Keeping Common::userVo: the server sends it whole at login, and afterwards the fields that change.

namespace pelundo {

struct recv_ref_user_info;
struct recv_user_info;

void getUserData(const recv_user_info& push);
/// A value that does not parse throws; the changes before it stay, and those after it are lost.
void refreshUserData(const recv_ref_user_info& push);

}  // namespace pelundo
