#pragma once

#include <filesystem>
#include <memory>

namespace pelundo::platform {

/// The loudspeaker: many short clips at once over one streamed piece of music. With no audio device it stays silent.
/// Volumes run from 0 to 1.
class Speaker {
 public:
  /// Names one playing of a clip; never used twice.
  using Voice = int;

  Speaker();
  ~Speaker();

  bool isOpen() const;

  /// Throws when the file is not sound. When every channel is taken the clip is left out.
  void play(Voice voice, const std::filesystem::path& file, float volume, bool loop);
  void stop(Voice voice);

  /// Throws when the file is not sound.
  void playMusic(const std::filesystem::path& file, bool loop);
  void setMusicVolume(float volume);
  void stopMusic();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace pelundo::platform
