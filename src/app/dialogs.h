#pragma once

#include <string>
#include <string_view>

#include "support/callback.h"

namespace pelundo {

/// Asking the player, showing help, and the overlay of waiting. Nothing is queued: a new question replaces the one
/// that is shown. Tips are in app/tips.h.
namespace IncClass {

/// A question: `confirmWin(Inter(text::Sure), {this, [this] { sell(); }})`.
void confirmWin(const std::string& text, Callback<> onConfirm, Callback<> onCancel = {});
/// With a do-not-ask-again toggle, which stores 1 under `prefsName`; an empty name gives no toggle.
void confirmWin(const std::string& text, Callback<> onConfirm, const std::string& prefsName);
/// The same, but acts at once when the player chose earlier not to be asked.
void confirmUnlessSkipped(const std::string& text, Callback<> onConfirm, const std::string& prefsName);
/// For what cannot be undone: the player has to type a word.
void confirmYesWin(const std::string& text, Callback<> onConfirm);
/// Asks before spending repair items, unless none are needed or the player chose not to be asked.
void showFinishRepair(int needRepairItemNum, Callback<> onConfirm);

/// An empty `boxName` asks for the window's general help.
void showHelpWin(std::string_view winName, std::string_view boxName);
void showHelpWinByInfo(const std::string& info);

/// The overlay that blocks input while the client waits.
void showWaitWin();
void hideWaitWin();
/// Makes the attack warning unless it is open; the caller fills it.
void showBattleWarningWin();

}  // namespace IncClass
}  // namespace pelundo
