#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Clips and music by name: "sound/NAME.ogg" or "sound/NAME.wav" in the asset folder. An unknown name is reported as a
/// fault and plays nothing. Volumes run from 0 to 1.
namespace pelundo::sound {

/// Names one playing of a clip; 0 names none.
using Voice = int;

Voice play(std::string_view name, float volume = 1, bool loop = false);
void stop(Voice voice);

struct MusicOptions {
  float volume = 0.6F;
  bool loop = true;
  /// The old music fades out over this time, and then the new one in.
  float fadeSeconds = 0.4F;
};

/// Plays from the start. With an unknown name it gives false, and the old music goes on.
bool playMusic(std::string_view name, const MusicOptions& options = {});
/// Muted music goes on unheard.
void muteMusic(bool muted);
bool isMusicMuted();
/// The music last asked for.
const std::string& musicName();

/// The names of the latest clips and music, oldest first, whether or not there was a speaker to play them.
const std::vector<std::string>& played();

/// Until this is called nothing is heard, and no sound file is read.
void openSpeaker();
/// Moves the fades on. The main loop does this every frame.
void update(float seconds);
/// Stops everything, closes the speaker and forgets what was played.
void reset();

}  // namespace pelundo::sound
