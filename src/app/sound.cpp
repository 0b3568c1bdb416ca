/*
 * Plays music and short clips once the player's stored switches allow it; a switch with no stored
 * value reads as 1, which is on. A music request unmutes before it compares names, so asking for
 * the current track resumes it without a restart. The current name changes only when the engine
 * accepts the new track.
 */
#include "app/sound.h"

#include "app/prefs_name.h"
#include "app/sound_name.h"
#include "app/state/player.h"
#include "engine/node.h"
#include "engine/sound.h"
#include "platform/preferences.h"

namespace pelundo {
namespace {

constexpr int kFirstDayHour = 8;
constexpr int kLastDayHour = 18;

bool isSwitchedOn(std::string_view key) { return platform::preferences().getInt(key, 1) != 0; }

// Hours 8 to 18 inclusive are day, so 18:59 still counts as day and 19:00 as night.
bool isNight() { return Common::systemTime.hour < kFirstDayHour || Common::systemTime.hour > kLastDayHour; }

}  // namespace

void SoundAction::PlayMusic(std::string_view name) {
  if (name == "city" && isNight()) name = "city_night";
  if (!isSwitchedOn(PrefsName::MusicSwitch)) return;
  sound::muteMusic(false);
  if (name != nowMusicName && sound::playMusic(name)) nowMusicName = name;
}

void SoundAction::StopMusic() { sound::muteMusic(true); }

void SoundAction::RePlayMusic() { sound::muteMusic(false); }

void SoundAction::PlayUISound(std::string_view name) {
  if (!name.empty() && isSwitchedOn(PrefsName::SoundSwitch)) sound::play(name);
}

void SoundAction::PlayAudio(std::string_view name, const Node& source) {
  if (source.alive() && source.activeInTree()) PlayUISound(name);
}

void playButtonSound() { SoundAction::PlayUISound(SoundName::AllButton); }

}  // namespace pelundo
