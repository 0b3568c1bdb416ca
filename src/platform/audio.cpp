/*
 * Plays clips on a fixed set of mixer channels, and one piece of music beside them, through
 * SDL_mixer. The state exists only when the audio device could be opened, and without it the
 * playing and stopping calls do nothing. Clips stay loaded until the speaker is destroyed, while
 * new music replaces the old.
 */
#include "platform/audio.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>

#include "platform/sdl.h"

namespace pelundo::platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannelCount = 24;
constexpr int kForever = -1;

using Clip = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
using Music = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

// Half volume gives 0.5 * 128 = 64. Values above 1 are capped, and negative ones or NaN give
// silence.
int mixerVolume(float volume) { return volume > 0 ? static_cast<int>(std::min(volume, 1.0F) * MIX_MAX_VOLUME) : 0; }

}  // namespace

struct Speaker::State {
  std::map<std::filesystem::path, Clip> clips;
  Music music{nullptr, Mix_FreeMusic};
  std::array<Voice, kChannelCount> voices{};

  Mix_Chunk* clip(const std::filesystem::path& file) {
    if (const auto known = clips.find(file); known != clips.end()) return known->second.get();
    Clip loaded(Mix_LoadWAV(file.string().c_str()), Mix_FreeChunk);
    if (!loaded) sdl::fail("Cannot read the sound " + file.string());
    return clips.emplace(file, std::move(loaded)).first->second.get();
  }
};

Speaker::Speaker() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kChannelCount);
  state_ = std::make_unique<State>();
}

Speaker::~Speaker() {
  if (!isOpen()) return;
  // Clips and music are freed while the mixer is still open, as SDL_mixer requires.
  state_.reset();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Speaker::isOpen() const { return state_ != nullptr; }

void Speaker::play(Voice voice, const std::filesystem::path& file, float volume, bool loop) {
  if (!isOpen()) return;
  const int channel = Mix_GroupAvailable(-1);
  if (channel < 0) return;
  Mix_Volume(channel, mixerVolume(volume));
  Mix_PlayChannel(channel, state_->clip(file), loop ? kForever : 0);
  state_->voices.at(channel) = voice;
}

void Speaker::stop(Voice voice) {
  if (!isOpen()) return;
  // An entry outlives its clip until the channel is used again, so stopping a finished voice
  // merely halts an idle channel, and a voice whose channel was taken over is not found.
  const auto playing = std::ranges::find(state_->voices, voice);
  if (playing != state_->voices.end()) Mix_HaltChannel(static_cast<int>(playing - state_->voices.begin()));
}

void Speaker::playMusic(const std::filesystem::path& file, bool loop) {
  if (!isOpen()) return;
  state_->music.reset(Mix_LoadMUS(file.string().c_str()));
  if (!state_->music) sdl::fail("Cannot read the music " + file.string());
  // Here the number counts plays, whereas for a channel it counts repeats, so playing once is 1
  // here and 0 there.
  Mix_PlayMusic(state_->music.get(), loop ? kForever : 1);
}

void Speaker::setMusicVolume(float volume) {
  if (isOpen()) Mix_VolumeMusic(mixerVolume(volume));
}

void Speaker::stopMusic() {
  if (isOpen()) state_->music.reset();
}

}  // namespace pelundo::platform
