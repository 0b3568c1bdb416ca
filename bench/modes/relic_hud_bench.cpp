/*
 * Measures what the relic HUD adds to a client frame. A crowded area is built in memory and handed
 * to an offline client, whose map scene is opened and run for a while before anything is timed. A
 * listening loopback socket then takes the server's place, so that sent frames can be counted. The
 * benchmark alternates updates with the HUD's node active and inactive and takes the difference of
 * the two sums, while the HUD's timer is called and timed by itself. Setup depends on order:
 * offline state, then the map, then the connection.
 */
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "app/constants/battle.h"
#include "app/constants/map.h"
#include "app/navigation.h"
#include "app/state/player.h"
#include "app/state/screen.h"
#include "app/state/world.h"
#include "engine/scenes.h"
#include "engine/stage.h"
#include "map/area_data.h"
#include "map/item/map_item.h"
#include "map/map.h"
#include "map/offline_client.h"
#include "modes/relic/ancient_relic_sys_win.h"
#include "net/net.h"
#include "platform/http.h"
#include "protocol/200_main.h"
#include "protocol/proto_map_team_info.h"
#include "protocol/proto_rig_posi_info.h"
#include "protocol/proto_user_info.h"
#include "support/random.h"

namespace pelundo {
namespace {

// Lies outside the other ids, 99 for the debris and 100 to 399 for the crowd, so that no two
// objects on the map share one.
constexpr int kFleetId = 7;
constexpr Vec2 kFleet{9000, 3000};
constexpr int kObjects = 300;
constexpr int kFramesPerSecond = 60;

/// A server that takes the connection and never reads, so that the client's count of frames sent tells what the HUD
/// sends.
class SilentPort {
 public:
  // Listening is enough: the kernel completes the handshake of a connection waiting in the
  // backlog, so the client gets connected although accept() is not called.
  SilentPort() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::listen(listener_, 1);
    // Port 0 in the bind lets the kernel pick a free port, so the number has to be read back
    // before the client can be told where to connect.
    socklen_t size = sizeof(address);
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
  }
  ~SilentPort() { ::close(listener_); }
  // A copy would close the same descriptor a second time.
  SilentPort(const SilentPort&) = delete;
  SilentPort& operator=(const SilentPort&) = delete;
  int port() const { return port_; }

 private:
  int listener_ = -1;
  int port_ = 0;
};

// The res_id follows from the sort: a sort of 33 gives 700 + 33 - 30 = 703. For fleets the caller
// sets it back to 0.
Ref<proto_map_info> relicObject(int id, int sortId, Vec2 place) {
  return makeRef(proto_map_info{.id = id,
                                .res_id = 700 + sortId - 30,
                                .sort_id = sortId,
                                .map_area_id = MapAreaId::AncientRelic,
                                .x = toInt(place.x),
                                .y = toInt(place.y),
                                .atk_area = 200});
}

/// The player's fleet collecting from debris, with 300 havens, platforms, debris and rival fleets around it, half of
/// the fleets under way.
Ref<recv_map_ui_get_city_list> crowdedRelic() {
  const auto area =
      makeRef(recv_map_ui_get_city_list{.map_area_id = MapAreaId::AncientRelic, .height = 6000, .width = 30000});
  Random random(3);
  const int sorts[] = {MapItemSort::AncientRelicsSafeSpace, MapItemSort::AncientRelicsTransition,
                       MapItemSort::AncientRelicsWarDebris, MapItemSort::ArmyTeam, MapItemSort::StandArmy};
  for (int id = 100; id < 100 + kObjects; ++id) {
    // The square root spreads the objects evenly over the disc instead of crowding them at its
    // centre: a draw of 0.25 gives a radius of 1400, and that inner half of the radius holds a
    // quarter of the area. The disc spans x 6200 to 11800 and y 200 to 5800, inside the area's
    // 30000 by 6000.
    const Vec2 place = kFleet + directionOf(random.range(0.0F, 360.0F)) * 2800.0F * std::sqrt(random.range(0.0F, 1.0F));
    // The ids cycle through the five sorts, 60 objects of each: id 100 is a safe space, 103 an
    // ArmyTeam and 104 a StandArmy.
    const int sort = sorts[id % 5];
    auto object = relicObject(id, sort, place);
    if (isFleet(sort)) {
      object->res_id = 0;
      // Gives 5103 for id 103, so none of these fleets belongs to the player, who is user 1.
      object->user_id = 5000 + id;
      object->state = sort == MapItemSort::ArmyTeam ? ArmyState::Move : ArmyState::Stand;
      object->team_info = makeRef(proto_map_team_info{.begin_time = serverTime(),
                                                      .end_time = serverTime() + 3000,
                                                      .speed = 2,
                                                      .tx = object->x + 6000,
                                                      .ty = object->y});
    }
    area->map_list.push_back(object);
  }
  // Placed 60 to the right of the player's fleet, at 9060, 3000.
  const auto debris = relicObject(99, MapItemSort::AncientRelicsWarDebris, kFleet + Vec2(60, 0));
  auto fleet = relicObject(kFleetId, MapItemSort::StandArmy, kFleet);
  fleet->res_id = 0;
  fleet->user_id = Common::userId;
  fleet->state = ArmyState::Mine;
  // The fleet names its debris by id, so the debris must be on the same map_list; it is added just
  // before the fleet below.
  fleet->pick_id_list = {debris->id};
  fleet->team_info = makeRef(proto_map_team_info{.speed_time = serverTime() + 300});
  for (int slot = 1; slot <= 3; ++slot) {
    fleet->team_info->rig_list.push_back(makeRef(proto_rig_posi_info{.rig_id = 400 + slot, .posi = slot}));
  }
  area->map_list.push_back(debris);
  area->map_list.push_back(fleet);
  return area;
}

/// The whole client on the relic's map with its HUD, the view a little off the fleet, and a connection that only
/// counts what is sent.
class RelicOnMap {
 public:
  RelicOnMap() {
    // Has to come first: it sets Common::userId, which crowdedRelic() reads to make the fleet the
    // player's own.
    takeOffline(client_);
    Common::userVo->my_area_id = 2;
    Common::mapAreaId = MapAreaId::AncientRelic;
    Common::mapSize = 1;
    *Common::ancientRelicVo = {.score = 1260,
                               .mp = 40,
                               .mp_max = 100,
                               .mp_speed = 0.5F,
                               .mp_use_time = serverTime(),
                               .num = 3,
                               .time_num = serverTime() + 100000,
                               .active_end_time = serverTime() + 100000,
                               .safe_space_less_min = 0.01F,
                               .team_rank = 2,
                               .pick_speed = 24,
                               .greater_than = 0.25F,
                               .less_than = 0.2F};
    getMapInfo(crowdedRelic());
    // Centres the view on 9900, 3000.
    Common::moveMapX = toInt(kFleet.x) + 900;
    Common::moveMapY = toInt(kFleet.y);
    stage().scenes().open("Map");
    IncClass::checkShowSysWin();
    // These frames keep the cost of opening the scene and the HUD out of the timed updates.
    for (int count = 0; count < 600; ++count) client_.loop().runFrame();
    // The address must be in place before reconnect() is called. Connecting last also leaves the
    // setup frames above without this connection.
    Common::serverIp = "127.0.0.1";
    Common::serverPort = port_.port();
    Net::reconnect();
  }
  // Runs while both members still exist, so the connection is reset before the client and the
  // listener go. The answerer is cleared because takeOffline() put it on the platform's shared
  // HTTP object, not on this client.
  ~RelicOnMap() {
    Net::reset();
    platform::http().answerer = nullptr;
  }
  RelicOnMap(const RelicOnMap&) = delete;
  RelicOnMap& operator=(const RelicOnMap&) = delete;

  /// The update of one frame, in seconds.
  double update() {
    const auto start = std::chrono::steady_clock::now();
    client_.loop().runFrame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

 private:
  // Declared before the client, so the listener is open before the client is built and closed
  // after it is destroyed.
  SilentPort port_;
  Client client_{{.mode = MainLoop::Mode::Stepped}};
};

/// The relic HUD's own work over 300 map objects: the update of a frame with the HUD against one without it, plus a
/// sixtieth of its once-a-second work; and how many frames it sent while nothing was due.
void RelicHudFrame(benchmark::State& state) {
  RelicOnMap relic;
  auto* hud = opened<AncientRelicSysWin>();
  if (!hud) return state.SkipWithError("the HUD is not open");
  if (!hud->myTeam) return state.SkipWithError("the HUD has no fleet");
  // Taken after the setup, so that what was sent earlier is subtracted from the count.
  const std::size_t sentBefore = Net::traffic().framesSent;
  double withHud = 0;
  double withoutHud = 0;
  double secondWork = 0;
  int frames = 0;
  // The two kinds of update take turns, so a slow change in the map or the machine falls on both
  // sums about equally and mostly cancels in the difference.
  for (auto _ : state) {
    hud->node().setActive(true);
    withHud += relic.update();
    hud->node().setActive(false);
    withoutHud += relic.update();
    const auto start = std::chrono::steady_clock::now();
    // Called directly once per iteration and kept out of both update sums, since its cost is
    // weighted differently below.
    hud->timer();
    secondWork += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++frames;
  }
  hud->node().setActive(true);
  // With 2.4 s summed with the HUD and 1.8 s without it over 1200 iterations, this gives 0.5 ms.
  const double perFrameMs = (withHud - withoutHud) / frames * 1000;
  const double perSecondMs = secondWork / frames * 1000;
  state.counters["hud_frame_ms"] = perFrameMs;
  state.counters["hud_second_ms"] = perSecondMs;
  // The timer's cost counts for one frame in sixty: 0.5 ms a frame and 0.6 ms a second make 0.51
  // ms.
  state.counters["hud_share_of_frame_ms"] = perFrameMs + perSecondMs / kFramesPerSecond;
  state.counters["update_ms"] = withHud / frames * 1000;
  state.counters["sent_per_frame"] =
      static_cast<double>(Net::traffic().framesSent - sentBefore) / static_cast<double>(frames);
  state.counters["widgets"] = Common::allMapItemVos.size();
}
// A fixed count makes the map advance by the same 2400 updates in each run and keeps the library
// from repeating the long setup while it searches for a count.
BENCHMARK(RelicHudFrame)->Iterations(1200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelundo
