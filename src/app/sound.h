#pragma once

#include <string>
#include <string_view>

namespace pelundo {

class Node;

/// Music and short sounds, under the player's two switches.
namespace SoundAction {

/// The current music. Clear it to have the next request for the same music start it again.
inline std::string nowMusicName;

/// Makes this the current music. At night by the game's clock, "city" is "city_night".
void PlayMusic(std::string_view name);
/// Mutes the music, which goes on unheard.
void StopMusic();
void RePlayMusic();

void PlayUISound(std::string_view name);
/// A sound of something in the scene, which stays silent while that is hidden.
void PlayAudio(std::string_view name, const Node& source);

}  // namespace SoundAction

/// The sound with which most buttons answer a tap.
void playButtonSound();

}  // namespace pelundo
