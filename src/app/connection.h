#pragma once

// Watching the connection to the game server, and picking up again after it was lost.

#include <string_view>

namespace pelundo {

struct recv_reconnection;

void sendHeartBeat();

/// Tests the connection: sends a heartbeat, and closes the socket unless it is answered within `seconds`.
void readyCloseSocketTimer(float seconds);
void cancelCloseSocketTimer();

/// On a phone, which may have slept: tests the connection and asks again for what is on screen.
void onFocusRegained();

/// After a reconnection, asks again for everything that may have changed meanwhile. A refusal leads to the login.
void reConnect(const recv_reconnection& reply);

namespace IncClass {

/// Starts reconnecting when a player is in the game and the socket is down.
void showWaitConnectWin();
void closeSocket();
/// Closes the connection and goes to the login. An open login window goes back to its input, cleared if `isClear`.
void returnLoginWin(bool isClear);
/// Whether the login window may use a saved account without asking.
bool checkAutoLogin(std::string_view account, std::string_view password);

}  // namespace IncClass

/// `returnLoginWin(false)`, as the answer to a question.
void returnToLogin();

}  // namespace pelundo
