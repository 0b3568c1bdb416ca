#pragma once

#include <string>
#include <string_view>

#include "support/callback.h"

namespace pelundo {

class Message;
class Node;

/// Telling the player something, and asking. Nothing is queued: a new text replaces the one that is shown.
namespace IncClass {

/// For replies that nobody handles: tips a `result` above 0.
void getResult(const Message& reply);
/// True for 0. Any other result is tipped.
bool getBackResult(int result);

/// The floating tip, which goes by itself.
void tipTextWin(const std::string& text);
/// By id; the refusal of a bad request shows in test builds only.
void tipTextWin(int textId);
/// By id, whatever the text.
void tipTextByInter(int textId);
/// "Needs <kind of building> at level <n>."
void tipBuildCondition(int buildSortId, int needLv);

/// The tip that stays until it is closed.
void tipWin(const std::string& text);
void tipWin(int textId);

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

/// The press handler of a skill icon, whose ItemData holds the skill's id: describes the skill while it is held.
void desTipWin(Node& icon, bool isPressed);
/// A line spoken by the story's narrator.
void tipTalkWin(int textId);
void tipTalkWin(const std::string& line);
/// An empty `boxName` asks for the window's general help.
void showHelpWin(std::string_view winName, std::string_view boxName);
void showHelpWinByInfo(const std::string& info);

// The ways to get a resource; `isTip` adds the line that says that it is short.
void tipNotEnoughGameMoney(bool isTip);
void tipNotEnoughMetal(bool isTip);
void tipNotEnoughParticle(bool isTip);

/// The overlay that blocks input while the client waits.
void showWaitWin();
void hideWaitWin();
/// Makes the attack warning unless it is open; the caller fills it.
void showBattleWarningWin();

}  // namespace IncClass
}  // namespace pelundo
