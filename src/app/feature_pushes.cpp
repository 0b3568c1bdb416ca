/*
 * Takes in messages of the server and brings the shared state in Common and the windows up to
 * date. Where a handler both stores and shows something, it stores first, so that a window which
 * opens on the way reads the new state. registerFeaturePushes must have run before a message can
 * reach its handler. The other functions outside the anonymous namespace are for callers
 * elsewhere: the clock calls refreshActiveCenter each second, which may ask for the event list,
 * and the list comes in through getActivtyTime.
 */
#include "app/feature_pushes.h"

#include "app/constants/battle.h"
#include "app/constants/guild.h"
#include "app/constants/map.h"
#include "app/contracts/battle.h"
#include "app/contracts/dispatch.h"
#include "app/contracts/fleet.h"
#include "app/contracts/hud.h"
#include "app/contracts/map.h"
#include "app/contracts/modes.h"
#include "app/contracts/shop.h"
#include "app/main.h"
#include "app/names/campwar.h"
#include "app/names/guild.h"
#include "app/names/modes.h"
#include "app/navigation.h"
#include "app/openers.h"
#include "app/pushes.h"
#include "app/state/battle.h"
#include "app/state/login.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "app/tips.h"
#include "app/unlock.h"
#include "app/window.h"
#include "app/windows.h"
#include "config/texts.h"
#include "net/net.h"
#include "protocol/200_main.h"
#include "protocol/class_info.h"
#include "protocol/ids.h"
#include "protocol/present.h"
#include "protocol/proto_user_info.h"
#include "support/log.h"
#include "tables/fb_type_config.h"
#include "tables/map_area_config.h"
#include "texts/app/shell.h"

namespace pelundo {
namespace {

using Common::userVo;

/// The map object that stands in a starting area until the player is ready for a camp.
constexpr int kStartingTargetResId = 111;
// Also keeps the requests apart: refreshActiveCenter runs each second, but asks at most once in
// this time.
constexpr float kEventListRetrySeconds = 10;

void refreshSpecialTask(const recv_ref_special_task_list& push) {
  for (const auto& pushed : present(push.special_task_list)) {
    // A task is the same only if all three ids agree; one that the player does not hold is
    // skipped, not added.
    const auto held = userVo->special_task_list.find([&](const auto& task) {
      return task->task_id == pushed->task_id && task->task_sort_id == pushed->task_sort_id &&
             task->task_type_id == pushed->task_type_id;
    });
    if (!held) continue;
    // The held task itself is changed, and its other fields stay as they are.
    held->is_accept = pushed->is_accept;
    held->is_finish = pushed->is_finish;
    held->is_receive = pushed->is_receive;
    held->now_num = pushed->now_num;
    held->last_time = pushed->last_time;
  }
  // Only after the whole push is worked in, since the check reads the held tasks.
  checkJoinLeagueGift();
}

void sendPushIdBack(const recv_update_push& reply) {
  // Once an id that is not empty is stored here, the clock's connection check stops sending it.
  if (IncClass::getBackResult(reply.result)) Common::pushServerClientId = reply.push_id;
}

void crossServerClose(const recv_index_server_result& push) {
  if (IncClass::getBackResult(push.result)) return;
  Windows::close(WinName::ChessWin);
  Windows::close(WinName::BaseBattleWin);
}

void doSendData(const recv_ref_socket_head& push) {
  const auto id = static_cast<MessageId>(push.socket_head);
  // Only a request that the protocol has is sent: an id that names none would be noise to the server.
  if (!findRequestClass(id)) return logWarning("The server asked for request {}, which does not exist", id);
  // The battle pass window sends its own refresh; while it is closed, the request is dropped.
  if (id != proto_head_config::send_get_war_order_base_info) {
    Net::send(id);
  } else if (auto* battlePass = opened<IBattlePassWin>()) {
    battlePass->sendRefreshBattlePassInfo();
  }
}

/// The whole record of the ship that the window shows; one that comes absent leaves the ship shown as it was.
void getRigInfo(const recv_get_all_rig_info& reply) {
  if (!reply.rig_info) return;
  if (auto* window = opened<IShipInfoWin>()) window->showRigInfo(reply.rig_info);
}

void getActivtyTime(const recv_active_remind_type_list& reply) {
  Common::activeList = present(reply.type_list);
  Common::activeList.sortBy([](const auto& event) { return event->begin_time; });
  if (auto* hud = opened<ISysWin>()) hud->startDestroyTimer();
}

// The function behind the event must be open to the player too, and an event with a fun_id of 0
// never counts.
bool isOpenToThePlayerNow(const proto_active_remind_type_info& event) {
  // Both bounds are exclusive: with a begin of 100 and an end of 200, the event counts from 101 to
  // 199.
  const int now = userVo->system_time;
  // The HUD shows the closing of the server on a button of its own.
  return event.type != Common::kServerClosingEvent && event.begin_time < now && now < event.end_time &&
         event.fun_id != 0 &&
         Common::funList.any([&](const Fun& fun) { return fun.funId == event.fun_id && fun.isOpen; });
}

// The guild.

void refreshGuildInfo(const recv_ref_proto_short_guild_info& push) {
  userVo->short_guild_info = push.short_guild_info;
  userVo->guild_post = push.guild_post;

  // Read from the new record: 0 is no guild, and so closes the guild's window. A positive id swaps
  // the join window, if that is open, for the guild's.
  const std::int64_t guildId = userVo->short_guild_info->guild_id;
  if (guildId == 0) Windows::close(WinName::LeagueWin);
  if (guildId > 0 && Windows::isOpen(WinName::JoinLeagueWin)) {
    Windows::close(WinName::JoinLeagueWin);
    openWindow(WinName::LeagueWin);
  }
  // Written into the record itself, so that whoever reads the name from it gets the text for no
  // guild.
  if (userVo->short_guild_info->guild_name().empty()) {
    userVo->short_guild_info->stored_guild_name = Inter(text::NoGuild);
  }
  Main::Instance->refreshWin(true, true);
}

void agreementAttackInfo(Ref<recv_ref_proto_agreement_info> push) { Common::agreementAttackInfo = push; }

// Raids.

void getRaidTeamRoomId(const recv_get_room_id& reply) {
  IncClass::getBackResult(reply.result);
  Common::roomId = reply.room_id;
  // Room 0 leads back to the team window, room 7 with tool 3 goes on to joinRaidTeam, and room 7
  // with tool 0 shows the room itself.
  if (reply.room_id < 1) {
    Windows::close(WinName::RaidRoomWin);
    if (!Windows::isOpen(WinName::RaidTeamWin)) openWindow(WinName::RaidTeamWin);
  } else if (reply.tool_id >= 1) {
    IncClass::joinRaidTeam(reply.fb_type_id, reply.tool_id);
  } else {
    Windows::close(WinName::RaidTeamWin);
    auto* room = ensureWindow<IRaidRoomWin>();
    Common::roomId = reply.room_id;
    if (room) room->roomId = reply.room_id;
  }
}

// An active battle is not enough, as its type must be one of these two; the chess window counts by
// itself.
bool isRaidOnScreen() {
  const int type = Common::battleTypeClient;
  return (Windows::isActive(WinName::Battle) && (type == BattleType::Chess || type == BattleType::Invade)) ||
         Windows::isOpen(WinName::ChessWin);
}

// The beginning concerns a player who waits in the room, the end one who has the raid on screen.
// In every other case there is just a tip that names the raid.
void raidTeamOpenOver(const recv_index_fb_state& push) {
  if (push.is_open && Windows::isOpen(WinName::RaidRoomWin)) {
    IncClass::joinRaidTeam(push.fb_type_id, push.tool_id);
  } else if (!push.is_open && isRaidOnScreen()) {
    // Cleared before the end window opens, so that the battle no longer counts as a raid in
    // isRaidOnScreen.
    Common::battleTypeClient = 0;
    if (auto* window = openWindow<IRaidEndWin>()) window->roomId = push.room_id;
  } else {
    const std::string raid = fb_type_config::GetObj(push.fb_type_id)->Name();
    IncClass::tipWin(Inter(push.is_open ? text::RaidHasBegun : text::RaidHasEnded, raid));
  }
}

// The map.

IMapItem* findMapItem(std::int64_t id, int sortId) {
  // Gives null when the map has no such object, so callers must check.
  for (IMapItem* item : allMapItems()) {
    if (item->id == id && item->sortId == sortId) return item;
  }
  return nullptr;
}

void refreshCityWanted(const recv_ref_city_wanted_num& push) {
  if (!Common::mapDataVo) return;
  const auto cached = Common::mapDataVo->map_list.find(
      [&](const auto& object) { return object->sort_id == push.sort_id && object->id == push.id; });
  // The cached record and the one that the item holds may be two objects, so both get the number.
  if (cached && cached->city_info) cached->city_info->wanted_num = push.wanted_num;

  IMapItem* item = findMapItem(push.id, push.sort_id);
  if (!item || !item->dataVo || !item->dataVo->city_info) return;
  item->dataVo->city_info->wanted_num = push.wanted_num;
  // Writing to the record calls nothing in the item, so the item is given its record again.
  item->initData(item->dataVo);
}

void mapTowerAtk(const recv_planet_build_atk_team& shot) {
  // A destroyed target leaves the cached map even while the map is closed; only the shot needs an
  // active map.
  if (Common::mapDataVo && shot.is_team_death) {
    auto& objects = Common::mapDataVo->map_list;
    const int target = objects.findIndex([&](const auto& object) { return object->id == shot.def_id; });
    if (target >= 0) objects.removeAt(target);
  }
  if (!Windows::isActive(WinName::Map)) return;
  if (IMapItem* battery = findMapItem(shot.atk_id, MapItemSort::ManorBuildBattery)) battery->sendFire(shot);
}

void refreshLookViewAreaId(const recv_ref_map_area& push) {
  // An area already on screen is not entered again, so the relic's two requests go out only after
  // a jump.
  if (push.map_area_id == Common::mapAreaId && Windows::isActive(WinName::Map)) {
    return logInfo("Map is open:{}", push.map_area_id);
  }
  IncClass::jumpMapAreaById(push.map_area_id);
  if (push.map_area_id == MapAreaId::AncientRelic) {
    Net::send(send_get_ancient_info{.is_index = true});
    Net::send(send_get_ancient_team_state{.is_index = true});
  }
}

void gotoMapXY(const recv_get_goods_x_y& place) {
  // Exactly this set of values stands for no place at all.
  if (place.x == -1 && place.y == -1 && place.map_area_id == 0 && place.sort_id == 0 && place.id == 0) {
    IncClass::tipTextWin(text::NowhereToGo);
  } else if (place.map_area_id >= 1 && place.sort_id >= 1 && place.id >= 1) {
    // An object is found by its ids, so all three must be 1 or more. Area 3 with sort 0, x 12 and
    // y 40 goes to the point instead.
    IncClass::gotoMoveToMap(place.map_area_id, place.sort_id, place.id);
  } else {
    IncClass::gotoMoveToMap(place.map_area_id, place.x, place.y);
  }
}

// The ancient relic.

void getAncientInfo(const recv_get_ancient_info& push) {
  recv_get_ancient_info next = push;
  // A negative value means unchanged: a rank of -1 over a held rank of 4 leaves 4. Both fields
  // must be filled in before the whole record is overwritten.
  if (next.active_end_time < 0) next.active_end_time = Common::ancientRelicVo->active_end_time;
  if (next.team_rank < 0) next.team_rank = Common::ancientRelicVo->team_rank;
  *Common::ancientRelicVo = next;
  Windows::refresh(WinName::AncientRelicSysWin);
}

void refreshAncientAttackNum(const recv_ref_ancient_info& push) {
  Common::ancientRelicVo->num = push.num;
  Windows::refresh(WinName::AncientRelicSysWin);
}

void getAncientTeamInfo(Ref<recv_get_ancient_team_state> push) { Common::ancientRelicTeamVo = push; }

void ancient_show_info(Ref<recv_ancient_show_info> report) {
  // The lambda holds a reference of its own to the report, so the report outlives this handler.
  openWindow<IAncientRelicEndWin>([report](IAncientRelicEndWin& window) { window.recvDataVo = report; });
}

}  // namespace

void registerFeaturePushes() {
  // The type of a handler's parameter tells which message it takes. A new handler gets nothing
  // until it is listed here.
  onPush(refreshFunList, refreshSpecialTask, sendPushIdBack, crossServerClose, doSendData, getRigInfo, getActivtyTime);
  onPush(refreshGuildInfo, agreementAttackInfo, getRaidTeamRoomId, raidTeamOpenOver);
  onPush(refreshCityWanted, mapTowerAtk, refreshLookViewAreaId, gotoMapXY);
  onPush(getAncientInfo, refreshAncientAttackNum, getAncientTeamInfo, ancient_show_info);
}

void checkJoinLeagueGift() {
  const auto isDone = [](const auto& task) { return task->task_id == kJoinGuildTaskId && task->is_finish; };
  if (userVo->special_task_list.any(isDone)) openWindow(WinName::JoinLeagueGiftWin);
}

void checkShowChooseWorldCampWin() {
  if (map_area_config::GetObj(userVo->my_area_id)->Area_Sort != AreaSort::NewGuide) return;
  // Objects of another area would tell nothing about the starting one. The map data must be loaded
  // before this call.
  if (Common::mapDataVo->map_area_id != userVo->my_area_id) return;
  // While the starting target still stands, the player is not ready for a camp.
  if (Common::mapDataVo->map_list.any([](const auto& object) { return object->res_id == kStartingTargetResId; }))
    return;
  // With the window already open, the question is not sent again.
  if (!Windows::isOpen(WinName::ChooseWorldCampWin)) Net::send(proto_head_config::send_check_new_convey);
}

void playEnterMapMovie() {
  if (auto* banner = openWindow<IMapTipWin>()) banner->initData();
}

void refreshActiveCenter() {
  const auto& events = Common::activeList;
  const auto hasEnded = [](const auto& event) { return event->end_time < userVo->system_time; };
  // An empty list and one with an ended event are both asked for again after the delay. The look
  // at the pending timer keeps the calls of each second from starting it anew.
  if ((events.empty() || events.any(hasEnded)) && !Main::Instance->isTimerPending("refreshActiveCenterTimer")) {
    Main::Instance->after("refreshActiveCenterTimer", kEventListRetrySeconds, refreshActiveCenterTimer);
  }
  if (auto* hud = opened<ISysWin>()) {
    // Set on each call, so the point goes out by itself when the last open event ends.
    hud->showActiveCenterRedPoint(events.any([](const auto& event) { return isOpenToThePlayerNow(*event); }));
  }
}

void refreshActiveCenterTimer() { Net::send(proto_head_config::send_active_remind_type_list); }

}  // namespace pelundo
