#pragma once

#include <string>

#include "support/geometry.h"

namespace pelundo::platform {

/// The system's clipboard while a window is on screen; otherwise one that is private to this process.
std::string clipboardText();
void setClipboardText(const std::string& text);

/// Turns on text and composition events. An input method shows its candidates beside `field` (screen pixels).
void startTextInput(const Rect& field);
void stopTextInput();

}  // namespace pelundo::platform
