/*
 * Puts a running map scene into the home area for the tests built on MapTest and feeds it through
 * received protocol messages. A record made by object() may pass through owned() and of(), which
 * alter that same record and hand it on, and then enter() or push() delivers it; item() afterwards
 * finds the map's own item by its id. Records take their area from Common::mapAreaId at the moment
 * they are made, so a test that plays elsewhere sets that first or stamps the records again.
 */
#pragma once

#include "app/constants/battle.h"
#include "app/contracts/modes.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "engine/scenes.h"
#include "engine/stage.h"
#include "harness/fake_features.h"
#include "hud/feature.h"
#include "map/feature.h"
#include "map/item/map_item.h"
#include "map/map.h"
#include "map/ring/map_item_act_box.h"
#include "protocol/108_map.h"
#include "protocol/200_main.h"
#include "protocol/proto_user_info.h"
#include "ui/button.h"

namespace pelundo {

struct BossHudFake final : FakeWindow, IBossCrossSysWin {
  using FakeWindow::FakeWindow;
  void gotoMyTeamLocation() override {}
  void addMiniIcon() override {}
};

/// The map of the home area, with the player's city at kHome. The player is of guild kMyGuild and camp 1.
struct MapTest : ClientTest {
  using Record = Ref<proto_map_info>;
  using Records = List<Record>;

  static constexpr Vec2 kHome{10000, 10000};
  static constexpr int64_t kMyGuild = 501;
  // Serves as a user id with owned() and as a guild id with of(), so the argument's place decides
  // whose number it is.
  static constexpr int64_t kRival = 77;
  static constexpr int kRaiderRow = 103;

  MapTest() : ClientTest({registerHud, registerMap}) {}

  void SetUp() override {
    ClientTest::SetUp();
    // Camp, guild and area are in place before the scene opens, so the map starts up with them.
    Common::userVo->world_camp_id = 1;
    Common::userVo->short_guild_info->guild_id = kMyGuild;
    Common::mapAreaId = kHomeAreaId;
    stage().scenes().open("Map");
    wait(0.5);
    enter({});
  }

  static Map& map() { return *Map::Instance; }

  /// An object of the shown area, `offset` away from home.
  static Record object(int64_t id, int sortId, Vec2 offset = {300, 0}) {
    // Offsets are in map units, 200 to one shown coordinate, and fractions round up: the default
    // offset gives x = 10300, which is shown as 52.
    const Record record = makeRef(proto_map_info{.id = id,
                                                 .res_id = kRaiderRow,
                                                 .sort_id = sortId,
                                                 .map_area_id = Common::mapAreaId,
                                                 .x = toInt(kHome.x + offset.x),
                                                 .y = toInt(kHome.y + offset.y)});
    if (sortId == MapItemSort::City) record->city_info = makeRef<proto_map_city_info>();
    if (isFleet(sortId)) {
      // On its way north at 10 units a second.
      record->state = sortId == MapItemSort::ArmyTeam ? ArmyState::Move : ArmyState::Stand;
      // The times agree with the course: 1000 units at 10 a second take the 100 seconds between
      // begin and end.
      record->team_info = makeRef(proto_map_team_info{.begin_time = serverTime(),
                                                      .end_time = serverTime() + 100,
                                                      .speed = 10,
                                                      .tx = record->x,
                                                      .ty = record->y + 1000});
    }
    return record;
  }
  static Record owned(Record record, int64_t userId = kUserId) {
    record->user_id = userId;
    return record;
  }
  static Record of(Record record, int64_t guildId, int campId = 0) {
    record->short_guild_info = makeRef(proto_short_guild_info{.guild_id = guildId, .world_camp_id = campId});
    return record;
  }

  /// Gives the shown area these objects besides the city, without waiting for their widgets.
  void beginLoading(Records objects, Records tasks = {}) {
    // The city has the player's user id as its own id, so item(kUserId) finds it.
    objects.insert(0, owned(object(kUserId, MapItemSort::City, Vec2{0})));
    // The old items and their entries go before the new list comes, so one test can enter
    // repeatedly and use the same ids again.
    map().clearArea();
    Common::allMapItemVos.clear();
    map().mainLayer->setPosition(-kHome);
    frames();
    receive(recv_map_ui_get_city_list{.map_area_id = Common::mapAreaId,
                                      .height = 20000,
                                      .width = 20000,
                                      .map_list = objects,
                                      .task_map_list = tasks});
  }
  void enter(const Records& objects, const Records& tasks = {}) {
    beginLoading(objects, tasks);
    // The wait grows with the lists: three objects and one task give six frames. Messages sent
    // meanwhile are then dropped, so a test finds what its own steps send.
    frames(objects.size() + tasks.size() + 2);
    takeSentIds();
  }
  void push(const Records& objects) {
    receive(recv_ref_map_data_list{.map_area_id = Common::mapAreaId, .map_list = objects});
  }
  void hide(int64_t id, int sortId) { receive(recv_ref_hide{{makeRef(proto_map_hide_info{id, sortId})}}); }

  static Handle<MapItem> item(int64_t id) {
    return Common::allMapItemVos.find([&](const Handle<MapItem>& each) { return each->id == id; });
  }
  void confirm() {
    // The pauses on both sides of the tap give the question time to open and its answer time to
    // take effect.
    wait(0.5);
    tap(*Main::Instance->get("ConfirmWin")
             ->componentsBelow<Button>()
             .find([](const auto& button) { return button->node().name() == "confirmBt"; })
             ->node()
             .get());
    wait(0.5);
  }
};

}  // namespace pelundo
