#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "net/net.h"
#include "platform/device.h"
#include "platform/http.h"
#include "protocol/122_guild.h"
#include "protocol/188_guild_join.h"
#include "protocol/class_info.h"
#include "standin/standin.h"
#include "support/clock.h"

namespace pelundo::standin {

inline WireJson json(std::string_view text) { return WireJson::parse(text); }

/// The stand-in, and the client's own connection to it.
class StandinTest : public testing::Test {
 protected:
  StandinTest() {
    platform::device().assetFolder = platform::detectDevice().assetFolder;
    Net::hooks = {.isOpen = [](std::string_view) { return true; },
                  .queue =
                      [this](std::string_view, const ServerData& frame) {
                        ids.push_back(frame.HeadData);
                        newest[frame.HeadData] = toJson(Net::recv(frame));
                      }};
    Common::serverIp = "127.0.0.1";
    Common::serverPort = server.gamePort();
    Net::reconnect();
  }

  ~StandinTest() override {
    Net::reset();
    Net::hooks = {};
  }

  /// The ids of the frames that have come since the last call.
  std::vector<int> arrivals() {
    server.settle();
    Net::poll();
    return std::exchange(ids, {});
  }

  /// Lets the server's time run a second at a time, and gives the ids of every frame that came meanwhile.
  std::vector<int> passSeconds(int seconds) {
    std::vector<int> came;
    for (int second = 0; second < seconds; ++second) {
      clock.advance(1);
      const std::vector<int> now = arrivals();
      came.insert(came.end(), now.begin(), now.end());
    }
    return came;
  }

  template <class Request>
  std::vector<int> ask(const Request& request) {
    Net::send(request);
    return arrivals();
  }

  /// The player leaves his guild, waits out the cool-down and joins the guild of that id, which takes anyone.
  void leaveAndJoin(std::int64_t guildId) {
    ask(send_quit_guild{});
    passSeconds(31);
    ask(send_get_guild_list{});
    ask(send_app_join_guild{.user_guild_id = guildId});
    ASSERT_EQ(newest[recv_app_join_guild::kId]["result"], 0);
  }

  platform::HttpResponse get(const std::string& call) {
    platform::HttpResponse response;
    platform::HttpClient client;
    client.get({server.webUrl() + "pd_mg_rpg/index.php/Home" + call}, [&](auto answer) { response = answer; });
    while (client.inFlight() > 0) client.poll();
    return response;
  }

  SteppedClock clock;
  Standin server;
  std::vector<int> ids;
  std::map<int, WireJson> newest;
};

}  // namespace pelundo::standin
