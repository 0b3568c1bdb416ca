// The switches of the settings window: push notices, which the server keeps, and those kept on the device.

#include "app/prefs_name.h"
#include "app/sound.h"
#include "app/state/player.h"
#include "hud/settings/operation_win.h"
#include "platform/preferences.h"
#include "protocol/200_main.h"
#include "protocol/proto_user_info.h"
#include "ui/button.h"

namespace pelundo {
namespace {

/// A row of the push box. It stands for a flag of the record or, without one, for a type of event.
struct PushSwitch {
  // Completes the node name: "14_1" gives ".../pushList/push14_1/chooseBt".
  std::string_view key;
  // Null selects the event list instead, where `activeTypeId` picks the entry.
  bool proto_set_info::*flag = nullptr;
  int activeTypeId = 0;

  std::string path() const { return concat("pushBox/pushListBox/pushListGridBox/pushList/push", key, "/chooseBt"); }

  bool isOn(const proto_set_info& switches) const {
    if (flag) return switches.*flag;
    // An event type with no entry in the list counts as off.
    const auto event = findEvent(switches);
    return event && event->is_push;
  }

  void set(proto_set_info& switches, bool isOn) const {
    if (flag) {
      switches.*flag = isOn;
    } else if (const auto event = findEvent(switches)) {
      event->is_push = isOn;
    } else {
      // A missing entry is added even when the switch is off, so after a save the list states a
      // value for each event row of the table.
      switches.active_set_list.push_back(
          makeRef(proto_set_active_info{.active_type_id = activeTypeId, .is_push = isOn}));
    }
  }

  Ref<proto_set_active_info> findEvent(const proto_set_info& switches) const {
    return switches.active_set_list.find([this](const auto& each) { return each->active_type_id == activeTypeId; });
  }
};

// Binding, showing and saving all walk this table, so a new row needs only its node in the layout
// and a flag or an event type.
constexpr PushSwitch kPushSwitches[] = {
    {"1", &proto_set_info::push_city},
    {"2", &proto_set_info::push_team},
    {"3", &proto_set_info::push_building_completed},
    {"4", &proto_set_info::push_guild_atk},
    {"5", &proto_set_info::push_guild_def},
    {"6", &proto_set_info::push_card},
    {"7", &proto_set_info::push_hero},
    {"8", &proto_set_info::push_ship_atk},
    {"9", &proto_set_info::push_def_ship},
    {"10", &proto_set_info::push_room_open},
    {.key = "14_1", .activeTypeId = 10},
    {.key = "14_2", .activeTypeId = 14},
};

/// A row of the settings box, and the preference that it stands for.
struct DeviceSwitch {
  std::string_view row;
  std::string_view preference;
  // Applies while the preference has never been stored: sound and music begin on, the battle
  // warning off.
  int fallback = 0;

  std::string path() const {
    return concat("settingBox/settingListBox/settingListGridBox/settingList/", row, "/chooseBt");
  }
  bool isOn() const { return platform::preferences().getInt(preference, fallback) != 0; }
  void show(View& window) const { window.setOn(path(), isOn()); }

  void flip(View& window) const {
    // The preference is written first and the button then drawn from it, so the stored value
    // remains the only source of the state.
    platform::preferences().setInt(preference, isOn() ? 0 : 1);
    show(window);
  }
};

constexpr DeviceSwitch kSound{"soundBt", PrefsName::SoundSwitch, 1};
constexpr DeviceSwitch kMusic{"musicBt", PrefsName::MusicSwitch, 1};
constexpr DeviceSwitch kBattleWarning{"battleWarningBt", PrefsName::BattleWarning, 0};

}  // namespace

void OperationWin::bindSwitches() {
  for (const PushSwitch& each : kPushSwitches) {
    // A tap changes only the button's look. The choice reaches the player's record when the box is
    // closed.
    onTap(each.path(), [this, path = each.path()] { setOn(path, !isOn(path)); });
  }
  onTap("pushBox/closeBt", [this] { closePushBox(); });

  onTap(kBattleWarning.path(), [this] { kBattleWarning.flip(*this); });
  onTap(kMusic.path(), [this] {
    kMusic.flip(*this);
    // Read after the flip, so this is the new state: music just turned on is played again, music
    // just turned off stops.
    kMusic.isOn() ? SoundAction::RePlayMusic() : SoundAction::StopMusic();
  });
  // The click comes last, so that it is heard only when sounds have been turned on.
  onClick(kSound.path(), [this] {
    kSound.flip(*this);
    playButtonSound();
  });
}

void OperationWin::showPushBox() {
  // The record may be absent. It is created here because both the loop below and `closePushBox`
  // dereference it.
  if (!Common::userVo->set_info) Common::userVo->set_info = makeRef<proto_set_info>();
  setActive("pushBox", true);
  for (const PushSwitch& each : kPushSwitches) setOn(each.path(), each.isOn(*Common::userVo->set_info));
}

void OperationWin::closePushBox() {
  // A shared reference, not a copy: the loop writes into the player's own record, so the new
  // choices hold locally without waiting for a reply.
  const Ref<proto_set_info> switches = Common::userVo->set_info;
  for (const PushSwitch& each : kPushSwitches) each.set(*switches, isOn(each.path()));
  // The whole record is sent on every close, changed or not.
  Net::send(send_user_set{.set_info = switches});
  setActive("pushBox", false);
}

void OperationWin::showSettingBox() {
  setActive("settingBox", true);
  // Drawn from the preferences at each opening, so changes made elsewhere show up.
  for (const DeviceSwitch& each : {kSound, kMusic, kBattleWarning}) each.show(*this);
}

}  // namespace pelundo
