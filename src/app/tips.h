#pragma once

#include <string>

namespace pelundo {

class Node;

/// Telling the player something. Nothing is queued: a new text replaces the one that is shown.
namespace IncClass {

/// The floating tip, which goes by itself.
void tipTextWin(const std::string& text);
/// By id; the refusal of a bad request shows in test builds only.
void tipTextWin(int textId);
/// By id, whatever the text.
void tipTextByInter(int textId);
/// The wording of a refusal that the server sent: the text of its id, or a general refusal for an id that has no
/// text, so that a result never shows as a bare number.
std::string resultText(int result);
/// The floating tip of a result; the refusal of a bad request shows in test builds only.
void tipResult(int result);
/// "Needs <kind of building> at level <n>."
void tipBuildCondition(int buildSortId, int needLv);

/// The tip that stays until it is closed.
void tipWin(const std::string& text);
void tipWin(int textId);

/// The press handler of a skill icon, whose ItemData holds the skill's id: describes the skill while it is held.
void desTipWin(Node& icon, bool isPressed);
/// A line spoken by the story's narrator.
void tipTalkWin(int textId);
void tipTalkWin(const std::string& line);

// The ways to get a resource; `isTip` adds the line that says that it is short.
void tipNotEnoughGameMoney(bool isTip);
void tipNotEnoughMetal(bool isTip);
void tipNotEnoughParticle(bool isTip);

}  // namespace IncClass
}  // namespace pelundo
