/*
 * Runs the opening as a timetable of delayed steps and then leads to the login. However the
 * opening is closed, closing records that it was seen and opens LoginWin. The curtain is a window
 * of its own, so it outlives the opening.
 */
#include "login/cut_scene.h"

#include "app/contracts/login.h"
#include "app/names/login.h"
#include "app/prefs_name.h"
#include "app/sound.h"
#include "config/language.h"
#include "engine/tween.h"
#include "platform/preferences.h"
#include "texts/login/login.h"

namespace pelundo {
namespace {

constexpr char kCaption2[] = "AnchorCenter/ACT2Box/Canvas/captionLab2";
constexpr char kCaption3[] = "AnchorCenter/Canvas/captionLab3";

// A language other than cn gets the English clip: scene 2 gives "cg2_cn" or "cg2_en".
std::string clipOfScene(int number) {
  return concat("cg", number, Common::languageKey == LanguageKey::cn ? "_cn" : "_en");
}

}  // namespace

void CGACT::started() {
  onClick("AnchorTopRight/closePanel/closeBt", [this] { clickCloseWin(); });
  SoundAction::PlayMusic("city_night");
  setText("AnchorLeft/ACT1Bg/Canvas/captionLab", Inter(text::Opening1));
  setText(kCaption2, Inter(text::Opening2));
  setText(kCaption3, Inter(text::Opening3));

  after(5, [this] { SoundAction::PlayAudio(clipOfScene(1), node()); });
  after(20, [this] { showBox2(); });
  after(30, [this] { hideBox2(); });
  after(31, [] { SoundAction::PlayMusic("login2"); });
  // The curtain comes half a second before the opening closes, so LoginWin opens while it is up.
  after(34, [] { openWindow(WinName::CgOpenWin); });
  after(34.5F, [this] { closeWin(); });
}

void CGACT::showBox2() {
  SoundAction::PlayAudio(clipOfScene(2), node());
  setActive("AnchorLeft/ACT1Bg", false);
  setActive("AnchorCenter/ACT2Box", true);
}

void CGACT::hideBox2() {
  SoundAction::PlayUISound(clipOfScene(3));
  setActive(kCaption2, false);
  setActive(kCaption3, true);
}

void CGACT::closing() {
  // A player may close early, and the remaining steps must not run after that.
  cancelTimers();
  platform::preferences().setInt(PrefsName::IsFirstRun, 1);
  openWindow(WinName::LoginWin);
}

void CgOpenWin::started() {
  constexpr float kTravel = 600;
  for (const auto& [name, way] : {std::pair{"upImg", kTravel}, std::pair{"downImg", -kTravel}}) {
    Node& half = get(name);
    tween::move(half, {0, half.position().y + way}, 2, {.ease = Ease::InOut, .delay = 1});
  }
  // One second of delay plus two of travel, so the curtain goes as its halves arrive.
  node().destroyAfter(3);
}

}  // namespace pelundo
