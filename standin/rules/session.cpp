// The way in: the web login, the game login and the keep-alive.

#include <map>
#include <nlohmann/json.hpp>

#include "app/constants/goods.h"
#include "protocol/100_login.h"
#include "protocol/200_main.h"
#include "standin/base/base.h"
#include "standin/role.h"
#include "standin/rules.h"
#include "standin/rules/ancient_relic_map.h"
#include "standin/rules/guild.h"
#include "standin/rules/region.h"
#include "standin/world/marches.h"
#include "support/fault.h"
#include "support/strings.h"
#include "tables/unlock_fun_config.h"
#include "texts/results/general.h"

namespace pelundo::standin {
namespace {

constexpr int kOpen = 1;
constexpr int kRoleLevel = 7;
/// Servers below this id are listed by the web servers of every region.
constexpr int kFirstRegionalServerId = 1000;
constexpr std::string_view kChina = "cn";

/// China's web server lists China's servers, and the others' web servers the rest.
bool isListedFor(const WireJson& server, bool forChina) {
  return server["service_id"].get<int>() < kFirstRegionalServerId ||
         (server["language"].get<std::string>() == kChina) == forChina;
}

WireJson describeRole(const proto_user_info& user, int serverId) {
  return {{"player_id", user.user_id}, {"name", std::string(user.my_user_name)}, {"init_serverid", serverId},
          {"server_id", serverId},     {"head_pic", std::string(user.user_pic)}, {"lv", kRoleLevel}};
}

/// Any account and password get in, and every listed server is this one; once the role has ascended, the next
/// civilization's. A build for mainland China asks China's web server, which lists its own region's servers.
WireJson webLogin(Game& game, const Query& query) {
  WireJson reply = game.json("/Login/login");
  const int port = game.state<Role>().hasAscended ? game.nextPort : game.port;
  reply["jump_port"] = port;
  WireJson listed = WireJson::array();
  for (WireJson& server : reply["service_list"]) {
    if (!isListedFor(server, isFromChina(query))) continue;
    server["service_port"] = port;
    listed.push_back(std::move(server));
  }
  reply["service_list"] = std::move(listed);
  if (const int serverId = game.state<Role>().serverId) {
    reply["service_id"] = serverId;
    reply["user_list"].push_back(describeRole(game.player().user, serverId));
  }
  return reply;
}

void sendBag(Game& game, const send_get_bag_list&) { game.send(recv_get_bag_list{.goods_list = game.player().bag()}); }

void sendTime(Game& game, const send_heart_beat&) {
  beatRelic(game);
  game.send(recv_heart_beat{.system_time = now()});
}

List<Ref<proto_fun_info>> everyFunctionOpen() {
  List<Ref<proto_fun_info>> functions;
  for (const auto row : unlock_fun_config::GetList()) {
    functions.push_back(makeRef(proto_fun_info{.fun_id = row->FunId, .state = kOpen}));
  }
  return functions;
}

/// The next civilization's server knows an arriving account only by the server that it comes from, and refuses it
/// from any other; there the move is over.
bool arriveAtNextServer(Game& game, const send_login& request) {
  Role& role = game.state<Role>();
  if (request.server_id != role.serverId) return false;
  role.hasAscended = true;
  game.player().user.estimate_time = 0;
  return true;
}

void logIn(Game& game, const send_login& request) {
  if (game.isAtNextServer) {
    if (!arriveAtNextServer(game, request)) return game.send(recv_login{.result = text::NotYourCommander});
  } else {
    game.state<Role>().serverId = request.server_id;
  }
  Player& player = game.player();
  player.user.system_time = now();
  // A commander in the tutorial has the functions of a new base; one some weeks in, every function.
  if (player.user.fun_list.empty()) {
    player.user.fun_list = player.user.new_step > 0 ? game.state<Base>().functions() : everyFunctionOpen();
  }
  // His fleets that the fixtures place are out from the start, and so are their captains.
  game.state<Marches>();
  player.markAllSent();
  game.send(recv_user_info{.user_info = makeRef(player.user)});
  sendBag(game, {});
  sendTime(game, {});
  game.send(recv_login{.is_user = true});
  openGuildHelp(game);
}

/// The client counts a collection up by itself, and then asks for the true amount. It names the resource by its
/// resource sort, which numbers them otherwise than the goods sorts do.
void sendStock(Game& game, const send_ref_user_info& request) {
  static const std::map<int, int> kGoodsSortOf{{ResSort::GameMoney, GoodsSort::GameMoney},
                                               {ResSort::Metal, GoodsSort::Metal},
                                               {ResSort::Particle, GoodsSort::Particle}};
  const auto sort = kGoodsSortOf.find(request.goods_sort_id);
  if (sort == kGoodsSortOf.end()) return;
  game.send(
      recv_ref_user_info{.ref_list = {game.player().stockEntry(sort->second)}, .log_type = GetItemWayType::BuildRes});
}

const Rules kRules{WebRule{"/Login/login", webLogin}, logIn, sendBag, sendTime, sendStock};

}  // namespace
}  // namespace pelundo::standin
