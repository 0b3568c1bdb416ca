/*
 * Plays clips at once and changes music through a fade, with all state in one `Mixer`. Names are
 * resolved and noted even without a speaker, so the music's state moves on the same way unheard.
 * `playMusic` only sets what comes next; `update` lowers the level to 0, swaps the music there and
 * raises the level again.
 */
#include "engine/sound.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/resources.h"
#include "platform/audio.h"
#include "support/fault.h"
#include "support/strings.h"

namespace pelundo::sound {
namespace {

constexpr std::size_t kPlayedKept = 1000;

struct Music {
  std::filesystem::path file;
  MusicOptions options;
};

struct Mixer {
  std::unique_ptr<platform::Speaker> speaker;
  Voice lastVoice = 0;
  std::vector<std::string> played;
  /// One clip started many times in one frame would only be louder.
  std::vector<std::filesystem::path> startedThisFrame;

  std::string musicName;
  bool muted = false;
  std::optional<Music> playing;
  /// While fading out: what comes next, if anything.
  std::optional<Music> next;
  bool fadingOut = false;
  float fadeSeconds = 0;
  float fadeLevel = 0;
};

Mixer& mixer() {
  static Mixer instance;
  return instance;
}

// The ".ogg" file wins when both exist.
std::optional<std::filesystem::path> findClip(std::string_view name) {
  const auto compressed = resources::findFile(concat("sound/", name, ".ogg"));
  return compressed ? compressed : resources::findFile(concat("sound/", name, ".wav"));
}

/// The file of a clip that is about to play, which is noted; or a fault report.
std::optional<std::filesystem::path> announce(std::string_view name) {
  const auto file = findClip(name);
  if (!file) {
    reportFault(Fault::MissingSound, name);
    return std::nullopt;
  }
  auto& played = mixer().played;
  // Drops the oldest name first, so the list stays at 1000 entries at most.
  if (played.size() == kPlayedKept) played.erase(played.begin());
  played.emplace_back(name);
  return file;
}

// A request during a fade-out replaces the one waiting in `next`, and the level goes on from where
// it is. The new music's fade time serves for both the way out and the way in.
void fadeTo(std::optional<Music> next, float seconds) {
  Mixer& state = mixer();
  state.next = std::move(next);
  state.fadingOut = true;
  state.fadeSeconds = seconds;
}

void startNextMusic(Mixer& state) {
  state.playing = std::exchange(state.next, std::nullopt);
  state.fadingOut = false;
  // `playing` has changed by now, so the state is right even without a speaker.
  if (!state.speaker) return;
  state.speaker->stopMusic();
  // Silenced before the new music starts, since its level also begins at 0.
  state.speaker->setMusicVolume(0);
  if (state.playing) {
    guard("music", [&] { state.speaker->playMusic(state.playing->file, state.playing->options.loop); });
  }
}

}  // namespace

Voice play(std::string_view name, float volume, bool loop) {
  const auto file = announce(name);
  if (!file) return 0;
  Mixer& state = mixer();
  const Voice voice = ++state.lastVoice;
  // Repeats are told by file, until the next `update` clears the list. Looping clips are exempt
  // from the check but are noted, so a single playing of the same file later in the frame is left
  // out. The caller still gets a new voice number.
  if (state.speaker && (loop || std::ranges::count(state.startedThisFrame, *file) == 0)) {
    state.startedThisFrame.push_back(*file);
    guard("sound", [&] { state.speaker->play(voice, *file, volume, loop); });
  }
  return voice;
}

void stop(Voice voice) {
  if (mixer().speaker && voice != 0) mixer().speaker->stop(voice);
}

bool playMusic(std::string_view name, const MusicOptions& options) {
  const auto file = announce(name);
  if (!file) return false;
  mixer().musicName = name;
  fadeTo(Music{*file, options}, options.fadeSeconds);
  return true;
}

void muteMusic(bool muted) { mixer().muted = muted; }

bool isMusicMuted() { return mixer().muted; }

const std::string& musicName() { return mixer().musicName; }

const std::vector<std::string>& played() { return mixer().played; }

void openSpeaker() {
  if (!mixer().speaker) mixer().speaker = std::make_unique<platform::Speaker>();
}

void update(float seconds) {
  Mixer& state = mixer();
  state.startedThisFrame.clear();
  // With a fade of 0.4 seconds, a frame of 0.1 moves the level by 0.25. A fade of zero finishes in
  // one update.
  const float step = state.fadeSeconds > 0 ? seconds / state.fadeSeconds : 1;
  // With nothing playing the level is 0, so the first music starts at the next update without a
  // fade-out.
  state.fadeLevel = state.playing ? clamp01(state.fadeLevel + (state.fadingOut ? -step : step)) : 0;
  if (state.fadingOut && state.fadeLevel == 0) startNextMusic(state);
  if (state.speaker && state.playing) {
    // Muting changes only the volume sent out; the level keeps moving, so unmuting takes up the
    // fade where it has got to.
    state.speaker->setMusicVolume(state.muted ? 0 : state.playing->options.volume * state.fadeLevel);
  }
}

// Voice numbers start over as well, so a `Voice` kept from before may later name another clip.
void reset() { mixer() = {}; }

}  // namespace pelundo::sound
