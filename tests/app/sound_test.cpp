/*
 * Checks which music and sounds are really started, by setting the clock, the switches or the
 * source and then reading the log of played clips.
 */
#include "engine/sound.h"

#include "app/prefs_name.h"
#include "app/sound.h"
#include "app/sound_name.h"
#include "app/state/player.h"
#include "harness/client_test.h"
#include "platform/preferences.h"

namespace pelundo {
namespace {

using SoundTest = ClientTest;
using testing::ElementsAre;

TEST_F(SoundTest, TheBaseHasNightMusicFromSevenToEight) {
  // Tries both sides of each border: 18 is still day and 19 night, 7 is still night and 8 day.
  for (const auto& [hour, music] : {std::pair{18, "city"}, {19, "city_night"}, {7, "city_night"}, {8, "city"}}) {
    Common::systemTime.hour = hour;
    SoundAction::PlayMusic("city");
    EXPECT_EQ(sound::musicName(), music) << hour;
  }
}

TEST_F(SoundTest, MusicStartsOnceAndAMissingClipBlocksNothing) {
  SoundAction::PlayMusic("no such music");
  EXPECT_EQ(takeFaults().size(), 1U);
  // A clip that failed to load must not be remembered as the current music.
  EXPECT_EQ(SoundAction::nowMusicName, "");
  SoundAction::PlayMusic("bigmap");
  SoundAction::StopMusic();
  SoundAction::PlayMusic("bigmap");
  EXPECT_FALSE(sound::isMusicMuted());
  // Stopping and asking for the same music again resumes it, so it appears in the log once, not
  // twice.
  EXPECT_EQ(std::ranges::count(sound::played(), "bigmap"), 1);
}

TEST_F(SoundTest, TheSwitchesAndAHiddenSourceKeepItQuiet) {
  const auto source = Main::Instance->node().addChild("source");
  SoundAction::PlayAudio(SoundName::Radar, source);
  // Hidden after the first sound, so Radar is heard and Tip is not.
  source->setActive(false);
  SoundAction::PlayAudio(SoundName::Tip, source);
  platform::preferences().setInt(PrefsName::SoundSwitch, 0);
  platform::preferences().setInt(PrefsName::MusicSwitch, 0);
  playButtonSound();
  SoundAction::PlayMusic("battle");
  // Four more requests or fewer would not matter: the hidden source silences Tip, and the switches
  // at 0 silence the button and the battle music.
  EXPECT_THAT(sound::played(), ElementsAre(SoundName::Radar));
}

}  // namespace
}  // namespace pelundo
