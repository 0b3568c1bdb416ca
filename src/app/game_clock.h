#pragma once

#include <string>

#include "engine/task.h"

namespace pelundo {

/// The main object's one-second clock. It carries the server's time on between its replies, shows it, checks the
/// connection, sends the heartbeat and expires the one-line chat.
Task sysTime();

/// Writes the time into every window that shows it.
void showServerTime();

/// Writes the one-line chat of every view that has one; the empty text clears it.
void showChatLine(const std::string& text);

}  // namespace pelundo
