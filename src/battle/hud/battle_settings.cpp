/*
 * Turns taps in the settings box into stored preferences and applies them to the units on the
 * field. Each check box pairs a button with a key in an `Option`. The view keeps no copy of a
 * setting, so the static getters read the same stored values as the checks and need no box to ask.
 */
#include "battle/hud/battle_settings.h"

#include "app/prefs_name.h"
#include "app/state/screen.h"
#include "app/windows.h"
#include "battle/battle_field.h"
#include "battle/units/rig.h"
#include "platform/preferences.h"
#include "ui/label.h"

namespace pelundo {
namespace {

/// A check box and the preference that it stands for.
struct Option {
  std::string_view button;
  std::string_view key;
  bool isOnAtFirst = false;
  bool isPerPlayer = false;

  std::string path() const { return concat("settingListBox/settingListGridBox/settingList/", button); }
  std::string storedKey() const { return isPerPlayer ? PrefsName::ofPlayer(key) : std::string(key); }
  // With nothing stored the default decides; once stored, only 1 counts as on.
  bool isOn() const { return platform::preferences().getInt(storedKey(), isOnAtFirst ? 1 : 0) == 1; }
  void flip() const { platform::preferences().setInt(storedKey(), isOn() ? 0 : 1); }
};

constexpr Option kNames{.button = "nameBt", .key = PrefsName::IsShowRigName, .isOnAtFirst = true};
constexpr Option kRanges{.button = "rangeBt", .key = PrefsName::IsShowRigRange, .isOnAtFirst = true};
constexpr Option kScreenShake{.button = "uiShockBt", .key = PrefsName::IsUiShock, .isOnAtFirst = true};
constexpr Option kVibration{.button = "shockBt", .key = PrefsName::IsPhoneShock};
constexpr Option kHideEffects{.button = "autoDisplayBt", .key = PrefsName::IsAutoOpenEffect, .isPerPlayer = true};

}  // namespace

bool BattleSettings::isShowRigName() { return kNames.isOn(); }

bool BattleSettings::areEffectsHidden() { return kHideEffects.isOn(); }

bool BattleSettings::isAutoSkill() {
  return platform::preferences().getInt(PrefsName::ofPlayer(PrefsName::AutoUseSkill)) == 1;
}

void BattleSettings::onCreate() {
  // The flip comes first, because both `showChecks` and `apply` read the preference back. An empty
  // `apply` is for options that need nothing done at once.
  const auto bind = [this](Option option, std::function<void()> apply) {
    onTap(option.path(), [this, option, apply] {
      option.flip();
      showChecks();
      if (apply) apply();
    });
  };
  bind(kNames, [this] { showHideRigName(); });
  bind(kRanges, [this] { showHideRange(); });
  bind(kScreenShake, {});
  bind(kVibration, {});
  // `Common::isShowEffect` holds the opposite of this preference, so it must be set again at each
  // flip.
  bind(kHideEffects, [] { Common::isShowEffect = !areEffectsHidden(); });
  // A tap beside the box closes it too, as it does the box of goods.
  for (const auto path : {"clickBox", "closeBt"}) onClick(path, [this, path] { IncClass::closeMiniWin(get(path)); });
}

void BattleSettings::showChecks() {
  for (const Option& option : {kNames, kRanges, kScreenShake, kVibration, kHideEffects}) {
    setOn(option.path(), option.isOn());
  }
}

// A unit that is hidden keeps its name hidden even when names are switched on.
void BattleSettings::showHideRigName() {
  for (const Handle<Rig>& rig : field.allRigList) {
    if (rig && rig->nameLab) rig->nameLab->setActive(isShowRigName() && !rig->isHide);
  }
}

// Covers the player's own list only; a unit with no attack range shows no ring whatever the
// preference says.
void BattleSettings::showHideRange() {
  for (const Handle<Rig>& rig : field.myRigList) {
    if (rig && rig->atkRangeMovie) rig->atkRangeMovie->setActive(rig->atkRange > 0 && kRanges.isOn());
  }
}

}  // namespace pelundo
