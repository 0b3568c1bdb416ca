// The choice of a world camp: who still has to choose, and the move into a camp's territory.

#include "app/constants/goods.h"
#include "app/constants/map.h"
#include "protocol/108_map.h"
#include "protocol/150_camp_choice.h"
#include "protocol/200_main.h"
#include "standin/rules.h"
#include "standin/world/world.h"
#include "tables/map_area_config.h"
#include "texts/campwar/choose_world_camp_win.h"
#include "texts/results/campwar.h"

namespace pelundo::standin {
namespace {

/// How long a player waits between two changes of camp.
constexpr int kCoolDownSeconds = 24 * 3600;

struct CampChoice {
  std::int64_t coolDownEnd = 0;
};

/// The territory of a camp on the first galaxy: its home area; leaving every camp goes to the open space.
int homeAreaOf(int campId) {
  const auto home = map_area_config::findFirst([&](const auto& area) {
    return campId > 0 ? area.Area_Sort == AreaSort::Camp && area.World_Camp_Id == campId && area.Civilization_Lv == 0
                      : area.Area_Sort == AreaSort::Fight && area.Civilization_Lv == 0;
  });
  return home ? home->Id : 0;
}

void moveBase(Game& game, int area) {
  World& world = game.state<World>();
  const MapObject city = world.myCity();
  game.player().user.my_area_id = area;
  if (!city) return;
  world.remove(city);
  city->map_area_id = area;
  world.publish(city);
}

void listCamps(Game& game, const send_choice_world_camp_list&) {
  auto reply = game.kept<recv_choice_world_camp_list>();
  reply.over_cool_time = static_cast<std::int32_t>(game.state<CampChoice>().coolDownEnd);
  game.send(reply);
}

/// A player who has outgrown the starting area without a camp is asked to choose one; anyone else hears nothing.
void checkNewConvey(Game& game, const send_check_new_convey&) {
  const proto_user_info& user = game.player().user;
  if (user.world_camp_id == 0 && map_area_config::GetObj(user.my_area_id)->Area_Sort == AreaSort::NewGuide) {
    game.send(recv_check_new_convey{.result = 0});
  }
}

/// The base goes home: to its camp's territory from exile, or to the territory of a newly chosen camp.
void moveToCamp(Game& game, const send_new_convey& request) {
  proto_user_info& user = game.player().user;
  if (map_area_config::GetObj(user.my_area_id)->Area_Sort == AreaSort::Exile) {
    moveBase(game, homeAreaOf(user.world_camp_id));
    return game.send(recv_new_convey{.result = 0});
  }
  CampChoice& choice = game.state<CampChoice>();
  const int area = homeAreaOf(request.world_camp_id);
  if (user.short_guild_info->guild_id > 0) return game.send(recv_new_convey{.result = text::CampChangeInGuild});
  if (area == 0) return game.send(recv_new_convey{.result = text::CampUnknown});
  const bool isNew = map_area_config::GetObj(user.my_area_id)->Area_Sort == AreaSort::NewGuide;
  if (!isNew && choice.coolDownEnd > now()) return game.send(recv_new_convey{.result = text::CampChangeCooling});
  if (!isNew && request.world_camp_id > 0) {
    const auto& camps = game.kept<recv_choice_world_camp_list>().world_camp_list;
    const auto camp = camps.find([&](const auto& each) { return each->world_camp_id == request.world_camp_id; });
    if (const int result = game.player().spend({{GoodsSort::GameMoney, 0, camp ? camp->need_game_money : 0}})) {
      return game.send(recv_new_convey{.result = result});
    }
  }

  user.world_camp_id = static_cast<std::int8_t>(request.world_camp_id);
  choice.coolDownEnd = now() + kCoolDownSeconds;
  moveBase(game, area);
  game.send(recv_new_convey{.result = 0});
}

const Rules kRules{listCamps, checkNewConvey, moveToCamp};

}  // namespace
}  // namespace pelundo::standin
