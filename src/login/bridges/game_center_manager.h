#pragma once

/// The player's Game Center account, which can serve as a login or be bound to one.
namespace pelundo::GameCenterManager {

/// Signs in, and then goes on in the login window or the settings window, whichever is shown.
void login();

}  // namespace pelundo::GameCenterManager
