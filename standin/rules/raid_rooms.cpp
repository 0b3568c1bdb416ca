// Team raids: the hall and its shop, the rooms of other players, and the player's own room, where the stand-in's
// players come in, set their fleets, get ready and fight an invasion beside the player.

#include "standin/rules/raid_rooms.h"

#include "app/constants/battle.h"
#include "app/constants/goods.h"
#include "app/constants/map.h"
#include "protocol/131_hud.h"
#include "protocol/156_invasion.h"
#include "protocol/186_raid_hall.h"
#include "protocol/187_raid_room.h"
#include "protocol/189_raid_end.h"
#include "protocol/190_team_chat.h"
#include "protocol/200_main.h"
#include "protocol/proto_chat_info.h"
#include "protocol/proto_chat_room_info.h"
#include "protocol/proto_chat_user_info.h"
#include "protocol/proto_fb_score_info.h"
#include "protocol/proto_index_fb_info.h"
#include "protocol/proto_index_fb_type_info.h"
#include "protocol/proto_invade_user_info.h"
#include "protocol/proto_mystery_user_info.h"
#include "protocol/proto_parameter_info.h"
#include "protocol/proto_room_info.h"
#include "protocol/proto_room_user_info.h"
#include "protocol/proto_shop_info.h"
#include "protocol/proto_short_user_info.h"
#include "protocol/proto_short_user_name.h"
#include "protocol/proto_user_convey_info.h"
#include "standin/battle/fights.h"
#include "standin/guild_roster.h"
#include "standin/rules.h"
#include "standin/rules/guild.h"
#include "standin/rules/mystery.h"
#include "standin/world/world.h"
#include "support/strings.h"
#include "tables/fb_config.h"
#include "tables/fb_type_config.h"
#include "tables/log_type_config.h"
#include "texts/results/general.h"
#include "texts/results/raids.h"

namespace pelundo::standin {
namespace {

using User = Ref<proto_room_user_info>;

// Members' seats run from 2 to at most 5. The host is left out of the search for a free seat, so a
// room for 5 has four seats to give.
constexpr int kFirstMemberSeat = 2;
constexpr int kLastSeat = 5;
constexpr int kCallCoolSeconds = 180;
constexpr int kShopRefreshSeconds = 2 * 3600;
// Starts when the last double reward is used up; `showHall` then restores two of them once the
// hour has passed.
constexpr int kRewardRefillSeconds = 3600;
// The stage that an invasion is fought on, found by this id in `@battle_stages`, and the `tool_id`
// that the client gets for it.
constexpr int kInvasionBattle = 990012;
/// How long after the player first looks into the hall a friend invites him into her room.
constexpr double kInvitationSeconds = 20;
/// How long the stand-in's players take to come in, set their fleets and get ready.
constexpr double kArriveSeconds = 4;
constexpr double kReadySeconds = 3;
// The upper limit for both the player's fleet and those of the members.
constexpr int kCaptainsInAFleet = 5;
// The first two come into a room that the player makes, 4 and 8 seconds after it. The third comes
// when he calls for members.
const char* const kMembers[] = {"@raid_kael", "@raid_ione", "@raid_oren"};
/// Who sits in the rooms of others beside their hosts, in this order.
const char* const kRoomGoers[] = {"@raid_oren", "@raid_ione", "@raid_kael"};
/// The players whom the rooms hold by name; any other member of the guild comes in as its roster gives him.
const char* const kRaidPlayers[] = {"@raid_kael", "@raid_vega", "@raid_ione", "@raid_oren", "@raid_tess", "@raid_yuri"};

/// The room that the player sits in.
struct RaidRoom {
  // A room that the player makes gets a number from `lastRoomId`; one that he joins keeps the id
  // of its record.
  std::int64_t id = 0;
  Ref<proto_index_fb_info> level;
  // 0 means an open room: `joinHeld` asks for the code when it is above 0.
  int pwd = 0;
  int needScore = 0;
  // Starts a full cool-down in the past, so the first call is allowed at once and `showRoom` gives
  // 0 seconds to wait.
  int calledAt = -kCallCoolSeconds;
  // Stays 0 until `openBattle` sets it, and is what `whichRoom` gives as the tool id.
  std::int64_t battleId = 0;
  List<User> users;  ///< The host first.
};

// The player's raid state, kept from one request to the next. `room` is null while he sits in
// none. Timed jobs hold the room they were made for and compare it with this one, so a job for a
// room that he has left does nothing.
struct TeamRaids {
  Ref<RaidRoom> room;
  // Raised before use, so the first room that the player makes is 8001.
  std::int64_t lastRoomId = 8000;
  // For both times 0 means that no time is set: the shop sets its own at the first look, the
  // reward when its doubles are used up.
  int shopRefreshAt = 0;
  int rewardRefillAt = 0;
  bool isInviteSent = false;
  bool isInvitationSent = false;
  Ref<recv_get_index_fb_over_info> report;
};

TeamRaids& raids(Game& game) { return game.state<TeamRaids>(); }
// The kept reply serves as state too: the opening hours, the player's score, the double rewards
// and his invitation settings are read from it and changed in it.
recv_get_team_hall_info& hall(Game& game) { return game.kept<recv_get_team_hall_info>(); }

/// Whether the hall's kind is open now, by the hours that the hall gives it, as its row counts them: no room of it
/// stands before its opening or after its close, nor may one be made or joined.
bool isKindOpen(Game& game, int kind) {
  // Both ends are excluded: at the very second of `begin_time` or `end_time` the kind counts as
  // closed.
  return hall(game).fb_type_list.any([&](const Ref<proto_index_fb_type_info>& each) {
    return each->fb_type_id == kind && each->begin_time < now() && now() < each->end_time;
  });
}

// A null level, as `levelOf` gives for an unknown id, counts as closed, so callers can pass its
// result straight in.
bool isLevelOpen(Game& game, const Ref<proto_index_fb_info>& level) {
  return level && isKindOpen(game, level->fb_type_id);
}

/// The level as the hall and room show it, from its row of the level table.
Ref<proto_index_fb_info> levelOf(int fbId) {
  static const char* const kMarks[] = {" I", " II", " III", " IV", " V"};
  const auto row = fb_config::find(fbId);
  if (!row) return nullptr;
  // Keeps the index into the five marks valid: a row with `Hard` 7 is treated as 5 and shown as "
  // V".
  const int hard = std::clamp(row->Hard, 1, 5);
  // The room grows with the level up to five: `hard` 1 gives 3 places, 2 gives 4, and from 3 on it
  // is 5.
  const auto level = makeRef(proto_index_fb_info{.id = fbId,
                                                 .fb_type_id = row->Fb_Type_Id,
                                                 .hard = hard,
                                                 .hard_str = kMarks[hard - 1],
                                                 .min_rank = row->MinRank,
                                                 .max_rank = row->MaxRank,
                                                 .min_member = 2,
                                                 .max_member = std::min(kLastSeat, 2 + hard)});
  // At `hard` 2 the goods shown are 120 raid money and 2 of material 106.
  level->goods_list = {makeGoods(GoodsSort::RaidMoney, 0, 60 * hard),
                       makeGoods(GoodsSort::Material, 100 + 3 * hard, hard)};
  return level;
}

/// The player's fleet of these captains, or of his first five who have ships.
List<Ref<proto_hero_info>> fleetOf(Game& game, const List<std::int64_t>& captainIds = {}) {
  List<Ref<proto_hero_info>> fleet;
  // The fleet follows the order of the player's captains, not that of the ids sent. Ids that are
  // not his simply match nothing.
  for (const auto& captain : game.player().captains) {
    // Once five are chosen the remaining captains are skipped, and a captain without a ship does
    // not use up a place.
    if (fleet.size() == kCaptainsInAFleet || captain->user_rig_id == 0) continue;
    if (captainIds.empty() || captainIds.contains(captain->user_hero_id))
      fleet.push_back(game.player().withShip(captain));
  }
  return fleet;
}

/// The ships of the fleets that the room's commanders bring from their cities, one entry each; none of the player's,
/// whose fleet is his own.
List<int> shipsInTheRoom(Game& game, std::int64_t userId) {
  List<int> ships;
  const Ref<RaidRoom>& room = raids(game).room;
  // For the player, or with no room, the list is empty: no ship counts as away because of a raid.
  if (!room || userId == game.player().user.user_id) return ships;
  for (const User& each : room->users) {
    if (each->user_id != userId) continue;
    for (const auto& captain : each->hero_list) {
      if (captain->user_rig_info) ships.push_back(captain->user_rig_info->rig_id);
    }
  }
  return ships;
}

// Registers `shipsInTheRoom` with `World` while the program's static data is set up. The constant
// exists for that effect alone, so removing it as unused would leave the members' ships counted as
// at home.
[[maybe_unused]] const bool kShipsInTheRoom = (World::addShipsAway(shipsInTheRoom), true);

/// The fleet that a member brings: his own ships that are at home, up to a fleet, each worth what the ship table gives
/// it, and not at home while the room holds them. A commander whose city the fixtures place keeps back the first,
/// which holds it, and he raids from it; a member of a guild brings any of the ships that the roster gives his city.
/// Anyone else has no ships that the server knows, and brings none.
List<Ref<proto_hero_info>> fleetOfMember(Game& game, const User& member) {
  // The ships that he has brought already are his to bring again.
  member->hero_list.clear();
  World& world = game.state<World>();
  // Must come after the clearing above: `shipsInTheRoom` counts the ships in `hero_list` as away,
  // so a member who sets his fleet again would find them missing.
  const List<int> home = world.homeShipsOf(member->user_id);
  List<Ref<proto_hero_info>> fleet;
  const int first = world.placedCityOf(member->user_id) ? 1 : 0;
  // With a placed city the search starts at index 1, so six ships at home give a fleet of five and
  // leave the first behind; a single ship gives an empty fleet.
  for (int index = first; index < home.size() && fleet.size() < kCaptainsInAFleet; ++index) {
    // The ship's id carries its captain's: ship 304 gives captain 3.
    auto captain = makeCaptain(home[index] / 100);
    // The index stays below 10, so ids of different members do not meet: member 5001 with index 2
    // gives 50012.
    captain->user_hero_id = member->user_id * 10 + index;
    captain->user_rig_info = makeShip(home[index]);
    // The ship and its captain get the same id, and it is set on both sides so that either leads
    // to the other.
    captain->user_rig_info->user_rig_id = captain->user_rig_id = captain->user_hero_id;
    fleet.push_back(captain);
  }
  return fleet;
}

/// Sends home the fleets that the room's commanders brought, once it holds them no more.
void sendHome(Game& game, const List<User>& users) {
  // Call this after `raids(game).room` has been replaced or the member taken out of it. Before
  // that, `shipsInTheRoom` still counts the ships as away and the city would be shown without
  // them.
  for (const User& each : users) game.state<World>().showCityOf(each->user_id);
}

/// The room holds the member's new fleet; his city shows what it left at home.
void bringFleet(Game& game, const User& member) {
  // The new fleet is stored before the city is shown, since the city's ships are counted against
  // what the room's entry holds.
  member->hero_list = fleetOfMember(game, member);
  game.state<World>().showCityOf(member->user_id);
}

// Builds a new entry for the player from his own record, with the raid score that the hall keeps.
// The seat and the fleet are left to the caller.
User me(Game& game) {
  const Player& player = game.player();
  return makeRef(proto_room_user_info{.user_id = player.user.user_id,
                                      .short_user_name = player.shortName(),
                                      .user_pic = player.user.user_pic,
                                      .server_id = 0,
                                      .short_guild_info = player.user.short_guild_info,
                                      .fb_score = hall(game).fb_score});
}

// Finds the player among the users of the room. `createRoom` and `joinHeld` both seat him and
// `kick` does not remove a host, so callers use the entry without a null test.
User myEntry(Game& game, const RaidRoom& room) {
  return room.users.find([&](const User& each) { return each->user_id == game.player().user.user_id; });
}

// Gives the lowest free number from 2 up to the level's `max_member`, or 0 for a full room. With
// members on 2 and 4 it gives 3.
int freeSeat(const RaidRoom& room) {
  for (int seat = kFirstMemberSeat; seat <= room.level->max_member; ++seat) {
    if (!room.users.any([&](const User& each) { return !each->is_room_host && each->posi == seat; })) return seat;
  }
  return 0;
}

// Sends just the entries that changed, not the whole room; the full list goes out from `showRoom`.
void pushUsers(Game& game, const List<User>& users) { game.send(recv_ref_room_user_info{users}); }

bool isPlayerHost(Game& game, const RaidRoom& room) { return myEntry(game, room)->is_room_host; }

/// A stand-in member sets a fleet, then gets ready.
void settleIn(Game& game, const Ref<RaidRoom>& room, const User& user) {
  game.jobs.after(kReadySeconds, [&game, room, user] {
    // In these three seconds the player may have left the room, or the host may have sent this
    // member away; then no fleet is brought.
    if (raids(game).room != room || !room->users.contains(user)) return;
    // The fleet and the ready mark are both set before the push, so one message shows the two.
    bringFleet(game, user);
    user->is_ok = true;
    pushUsers(game, {user});
  });
}

/// A member who comes in says so in the room's chat.
void greet(Game& game, const User& user) {
  static const char* const kGreetings[] = {"Evening, commanders. Fleet coming up.", "Here. Which flank do I take?",
                                           "Ready when you are.", "Sorry, was docked. On my way."};
  // The user id picks one of the four greetings by its remainder, so a member says the same line
  // each time: id 10 gives index 2, the third.
  auto speaker = makeRef(proto_chat_user_info{});
  speaker->short_user_info = makeRef(proto_short_user_info{
      .user_pic = user->user_pic, .user_id = user->user_id, .short_user_name = user->short_user_name.ref()});
  auto line = makeRef(proto_chat_info{.time = now(),
                                      .content = kGreetings[user->user_id % std::size(kGreetings)],
                                      .chat_sort = 2,
                                      .user_id = user->user_id});
  line->user_info = speaker;
  game.send(recv_index_world_chat{.content_list = {line}});
}

/// A player whom the rooms hold by name; nothing for anyone else.
User raidPlayer(Game& game, std::int64_t id) {
  // The ids stand in the named records, not in the list of names, so each record is looked up
  // until one matches.
  for (const char* name : kRaidPlayers) {
    const User user = game.named<proto_room_user_info>(name);
    if (user->user_id == id) return user;
  }
  return nullptr;
}

/// A commander of a guild's roster, as the rooms name him, or else as the roster does, with the guild that he is of:
/// a friend of a guild that the player has left is still of it.
User guildmateUser(Game& game, const Guildmate& mate) {
  // A named record is preferred, so a player looks the same whether he comes in from a guild list
  // or from the raids' own.
  if (User user = raidPlayer(game, mate.id)) return user;
  return makeRef(proto_room_user_info{.user_id = mate.id,
                                      .short_user_name = shortNameOf(mate),
                                      .user_pic = mate.pic,
                                      // The guild plays on one server, as the rooms' records of its members give it.
                                      .server_id = game.named<proto_room_user_info>("@raid_oren")->server_id,
                                      .short_guild_info = guildOfPerson(game, mate.id),
                                      .fb_score = mate.raidScore});
}

/// Someone takes the next free seat, unless the room is full or already seats him.
void arrive(Game& game, const Ref<RaidRoom>& room, const User& user) {
  // This runs from jobs, and by then the player may have left or changed rooms. The check keeps a
  // late guest out of the new one.
  if (raids(game).room != room) return;
  // Tested before the seat is given, so someone invited twice keeps the seat that he has.
  if (room->users.any([&](const User& each) { return each->user_id == user->user_id; })) return;
  // The free seat is found while he is not yet among the users. In a full room it is 0 and he is
  // not added.
  user->posi = freeSeat(*room);
  if (user->posi == 0) return;
  room->users.push_back(user);
  pushUsers(game, {user});
  greet(game, user);
  // Comes last, since `settleIn` looks for the member among the room's users when its time is up.
  settleIn(game, room, user);
}

// The same arrival for a guest known by the name of his record, such as those in `kMembers`.
void arrive(Game& game, const Ref<RaidRoom>& room, const std::string& who) {
  arrive(game, room, game.named<proto_room_user_info>(who));
}

// A null room seats nobody, so `invitable` can ask before the player has a room.
bool seats(const Ref<RaidRoom>& room, std::int64_t id) {
  return room && room->users.any([&](const User& each) { return each->user_id == id; });
}

/// Whom the player may call into his room: the members of his guild, or his friends whom the raids know, who are
/// online and whom it does not already seat.
List<User> invitable(Game& game, bool isGuild) {
  List<User> found;
  const Ref<RaidRoom>& room = raids(game).room;
  const proto_user_info& player = game.player().user;
  if (isGuild) {
    // The guild's list comes from its roster, with the online mark kept there; friends below are
    // asked about by id instead.
    for (const Guildmate& mate : guildPeople(game)) {
      if (mate.online && !seats(room, mate.id)) found.push_back(guildmateUser(game, mate));
    }
    return found;
  }
  for (const std::int64_t id : player.friend_id_list) {
    if (!isOnline(id) || seats(room, id)) continue;
    const Guildmate* mate = findRostered(id);
    // A friend on a roster is taken from there, else from the raids' own names. One found in
    // neither gives null and is left out.
    if (User user = mate ? guildmateUser(game, *mate) : raidPlayer(game, id)) found.push_back(user);
  }
  return found;
}

// Puts a new room in place of the one that the player sat in, and is the one way into a room for
// both `createRoom` and `joinHeld`. The host is marked ready, and the fleets of the old room go
// home.
Ref<RaidRoom> seatIn(Game& game, std::int64_t id, const Ref<proto_index_fb_info>& level, int pwd, const User& host) {
  auto room = makeRef(RaidRoom{.id = id, .level = level, .pwd = pwd});
  if (host) {
    host->is_room_host = true;
    host->is_ok = true;
    room->users.push_back(host);
  }
  // Taken before the old room is replaced. Its members can be sent home only after the
  // replacement, when the room no longer counts their ships.
  const List<User> left = raids(game).room ? raids(game).room->users : List<User>{};
  raids(game).room = room;
  sendHome(game, left);
  // Follows the assignment of the room, so that the city of the host is shown without the ships
  // that the new room holds.
  if (host) bringFleet(game, host);
  return room;
}

// The hall.

Ref<proto_parameter_info> plainText(const std::string& text) {
  // Marks the text as ready to show. A table's text is passed by its key instead, as `kindName`
  // below is.
  return makeRef(proto_parameter_info{.is_no_key = true, .stored_name = text, .stored_nickname_info = text});
}

/// A friend who holds a room invites the player, unless he sits in one or his settings keep out her level.
void inviteThePlayer(Game& game) {
  const auto held = game.named<proto_room_info>("@raid_invitation");
  const auto level = levelOf(held->fb_id);
  const auto& settings = hall(game).set_team_info;
  // Checked when the job runs, not when it was set, so a room made in between stops the
  // invitation. One of the two push settings, for friends or for the guild, is enough to let it
  // through.
  if (raids(game).room || !isLevelOpen(game, level) || !settings || !(settings->push_friend || settings->push_guild))
    return;
  // The settings keep a switch for each kind and difficulty. A pair that is missing from them
  // counts as switched off.
  const auto wanted = settings->set_fb_list.find(
      [&](const auto& each) { return each->fb_type_id == level->fb_type_id && each->fb_hard == level->hard; });
  if (!wanted || !wanted->is_push) return;
  // The kind goes out as a text key: kind 4 gives `fb_type_config_name_4`.
  const auto kindName = makeRef(proto_parameter_info{.stored_name = concat("fb_type_config_name_", level->fb_type_id)});
  game.send(recv_room_please{.result = text::RoomInvitation,
                             .parameter_list = {plainText(held->head_info->short_user_name->user_name()), kindName,
                                                plainText(toText(level->hard))},
                             .room_id = held->room_id,
                             .pwd = held->pwd,
                             .fb_id = held->fb_id});
}

// Opens the hall, restores the double rewards if their hour is over, and on the first look starts
// two jobs: a call for members after 45 seconds and a friend's invitation after 20.
void showHall(Game& game, const send_get_team_hall_info&) {
  TeamRaids& state = raids(game);
  auto& reply = hall(game);
  // The refill is worked out on opening the hall, with no job behind it. The time is put back to 0
  // so that it is not given twice.
  if (state.rewardRefillAt > 0 && now() >= state.rewardRefillAt) {
    reply.double_num = 2;
    state.rewardRefillAt = 0;
  }
  // 0 stands for no running refill. This follows the block above, so a refill that has just been
  // made shows no time left.
  reply.ref_last_time = state.rewardRefillAt > 0 ? state.rewardRefillAt - now() : 0;
  game.send(reply);
  // A host elsewhere calls for members a while after the player first looks in, and a friend invites him.
  if (!std::exchange(state.isInviteSent, true)) {
    // The call is dropped if the player has found a room by then. `std::exchange` sets the flag as
    // it tests it, so another look into the hall sets no second job.
    game.jobs.after(45, [&game] {
      if (!raids(game).room) game.send(recv_room_push{});
    });
  }
  if (!std::exchange(state.isInvitationSent, true)) {
    game.jobs.after(kInvitationSeconds, [&game] { inviteThePlayer(game); });
  }
}

// A request without settings leaves the old ones in place. `inviteThePlayer` reads them from here.
void keepSettings(Game& game, const send_set_team_info& request) {
  if (request.set_team_info) hall(game).set_team_info = request.set_team_info;
}

// Lists the rooms of one kind while that kind is open. The difficulty and rank limits are filled
// in from the level table each time, so the rooms' records need not hold them.
void listRooms(Game& game, const send_get_room_list& request) {
  recv_get_room_list reply;
  for (const auto& room : game.namedList<proto_room_info>("@raid_rooms")) {
    const auto level = levelOf(room->fb_id);
    if (!isLevelOpen(game, level) || level->fb_type_id != request.fb_type_id) continue;
    room->hard = level->hard;
    room->min_rank = level->min_rank;
    room->max_rank = level->max_rank;
    reply.room_list.push_back(room);
  }
  game.send(reply);
}

// Lists the levels of a kind from the table, even while it is closed; the hours are checked on
// making or joining a room.
void listLevels(Game& game, const send_get_fb_hard_list& request) {
  recv_get_fb_hard_list reply;
  for (const auto& row : fb_config::findAll([&](const auto& each) { return each.Fb_Type_Id == request.fb_type_id; })) {
    reply.hard_list.push_back(levelOf(row->Id));
  }
  game.send(reply);
}

// Seats the player as host of a new room and lets two members follow. An unknown level and a
// closed kind get different refusals, and both are tested before his present room is given up.
void createRoom(Game& game, const send_create_room& request) {
  const auto level = levelOf(request.fb_id);
  if (!level) return game.send(recv_create_room{.result = text::BadRequest});
  if (!isLevelOpen(game, level)) return game.send(recv_create_room{.result = text::RaidKindClosed});
  const auto room = seatIn(game, ++raids(game).lastRoomId, level, request.pwd, me(game));
  const User host = room->users.front();
  // Set after `seatIn`, which fills the host's fleet as it would for a member. The player's own
  // choice of captains must replace that.
  host->hero_list = fleetOf(game, request.atk_info ? request.atk_info->hero_id_list : List<std::int64_t>{});
  // `seatIn` marks a host as ready, and for the player this is taken back. It does not hold up the
  // start, since `isEveryoneReady` leaves the host out.
  host->is_ok = false;
  game.send(recv_create_room{.room_id = room->id});
  // The jobs hold the room itself, so `arrive` can tell whether it is still the one that the
  // player sits in.
  game.jobs.after(kArriveSeconds, [&game, room] { arrive(game, room, kMembers[0]); });
  game.jobs.after(2 * kArriveSeconds, [&game, room] { arrive(game, room, kMembers[1]); });
}

/// Seats the player in a room that someone else holds. Gives a refusal, or 0.
int joinHeld(Game& game, const Ref<proto_room_info>& held, int pwd) {
  // All refusals come before `seatIn`, so a failed attempt leaves the player in the room he has. A
  // room of a closed kind is reported as gone, like one that does not exist.
  const auto level = held ? levelOf(held->fb_id) : nullptr;
  if (!isLevelOpen(game, level)) return text::RoomGone;
  if (held->pwd > 0 && pwd != held->pwd) return text::RoomLocked;
  if (held->now_num >= held->max_num) return text::RoomFull;
  if (hall(game).fb_score < held->need_socre) return text::RoomScoreTooLow;
  // The record's own size replaces the one from the level table, because `freeSeat` goes by the
  // level's maximum.
  level->max_member = held->max_num;
  const User host = held->head_info;
  const auto room = seatIn(game, held->room_id, level, held->pwd, host);
  room->needScore = held->need_socre;
  for (const char* name : kRoomGoers) {
    // The host is counted already: a room with `now_num` 3 gets the first two of the list beside
    // him. A guest who is the host himself is skipped.
    if (static_cast<int>(room->users.size()) >= held->now_num) break;
    const User member = game.named<proto_room_user_info>(name);
    if (seats(room, member->user_id)) continue;
    member->posi = freeSeat(*room);
    // These members count as ready from the start, so in such a room the fight waits for the
    // player alone.
    member->is_ok = true;
    room->users.push_back(member);
    bringFleet(game, member);
  }
  // He comes last, on the lowest seat that the others left free. The refusal of full rooms above
  // keeps a place for him.
  const User player = me(game);
  player->posi = freeSeat(*room);
  room->users.push_back(player);
  return 0;
}

// Searches the listed rooms, then the calls, then the friend's invitation, so one id works from
// whichever of them the client took it. Gives null when none has it.
Ref<proto_room_info> heldRoom(Game& game, std::int64_t id) {
  auto rooms = game.namedList<proto_room_info>("@raid_rooms");
  rooms.append(game.namedList<proto_room_info>("@raid_calls"));
  rooms.push_back(game.named<proto_room_info>("@raid_invitation"));
  return rooms.find([&](const auto& each) { return each->room_id == id; });
}

// A refusal carries room id 0, and the player stays where he was.
void joinRoom(Game& game, const send_join_room& request) {
  const int result = joinHeld(game, heldRoom(game, request.room_id), request.pwd);
  game.send(recv_join_room{.result = result, .room_id = result == 0 ? request.room_id : 0});
}

// Joins as `joinRoom` does, then also tells the client which room and kind it is in.
void joinCalled(Game& game, const send_join_room_200& request) {
  const int result = joinHeld(game, heldRoom(game, request.room_id), request.pwd);
  game.send(recv_join_room_200{.result = result, .room_id = result == 0 ? request.room_id : 0});
  // Sent on success alone, when `joinHeld` has set the room that is read here.
  if (result == 0)
    game.send(recv_get_room_id{.room_id = request.room_id, .fb_type_id = raids(game).room->level->fb_type_id});
}

// Tells the client where the player sits; with no room the reply is empty. The tool id is 0 until
// the fight has been opened.
void whichRoom(Game& game, const send_get_room_id&) {
  const Ref<RaidRoom>& room = raids(game).room;
  if (!room) return game.send(recv_get_room_id{});
  game.send(recv_get_room_id{.room_id = room->id, .fb_type_id = room->level->fb_type_id, .tool_id = room->battleId});
}

// The rooms that call for members, without those whose kind is closed at this moment.
void listCalls(Game& game, const send_get_room_push_list&) {
  recv_get_room_push_list reply;
  for (const auto& held : game.namedList<proto_room_info>("@raid_calls")) {
    if (!isLevelOpen(game, levelOf(held->fb_id))) continue;
    reply.room_list.push_back(makeRef(proto_chat_room_info{.room_id = held->room_id,
                                                           .fb_id = held->fb_id,
                                                           .pwd = held->pwd,
                                                           .now_num = held->now_num,
                                                           .max_num = held->max_num}));
  }
  game.send(reply);
}

// The shop.

recv_get_room_shop_list& shopNow(Game& game) {
  // Both the display and the purchase go through here, so an offer is judged against the stock of
  // the present period even if the list was not opened again.
  TeamRaids& state = raids(game);
  auto& shop = game.kept<recv_get_room_shop_list>();
  // The first look sets the end of the period. It is then two hours ahead, so the reload below
  // does not run at that time.
  if (state.shopRefreshAt == 0) state.shopRefreshAt = now() + kShopRefreshSeconds;
  if (now() >= state.shopRefreshAt) {
    // Writes the named list over the kept one, which brings back the numbers that purchases had
    // lowered.
    shop = *game.named<recv_get_room_shop_list>("recv_get_room_shop_list");
    state.shopRefreshAt = now() + kShopRefreshSeconds;
  }
  shop.last_time = state.shopRefreshAt - now();
  return shop;
}

void showShop(Game& game, const send_get_room_shop_list&) { game.send(shopNow(game)); }

// Sells one offer for raid money and gives back the changed offer with its lower stock. An offer
// that is unknown or used up is refused before the payment.
void buyFromShop(Game& game, const send_buy_room_shop& request) {
  const auto offer = shopNow(game).shop_list.find([&](const auto& each) { return each->id == request.id; });
  if (!offer || offer->num < 1) return game.send(recv_buy_room_shop{.result = text::BadRequest});
  // A refusal from `spend` is passed on as it is, and the stock is lowered only after the price is
  // paid.
  if (const int result = game.player().spend({{GoodsSort::RaidMoney, 0, offer->price}})) {
    return game.send(recv_buy_room_shop{.result = result});
  }
  --offer->num;
  game.player().gain({offer->goods_info}, log_type_config_lib::buy_room_shop);
  game.send(recv_buy_room_shop{.shop_info = offer});
}

// The room.

void showRoom(Game& game, const send_get_room_info_list& request) {
  // The id must be that of the player's present room; an old id gets an empty reply.
  const Ref<RaidRoom>& room = raids(game).room;
  if (!room || room->id != request.room_id) return game.send(recv_get_room_info_list{});
  game.send(recv_get_room_info_list{.user_list = room->users,
                                    .fb_info = room->level,
                                    .pwd = room->pwd,
                                    .need_socre = room->needScore,
                                    .last_time = std::max(0, room->calledAt + kCallCoolSeconds - now())});
}

// The ids of the captains in a user's fleet, in its order, as `beginFight` takes them.
List<std::int64_t> captainsOf(const proto_room_user_info& user) {
  List<std::int64_t> ids;
  for (const auto& captain : user.hero_list) ids.push_back(captain->user_hero_id);
  return ids;
}

// The host's own mark does not count. A room with no members beside him is therefore ready too.
bool isEveryoneReady(const RaidRoom& room) {
  return !room.users.any([](const User& each) { return !each->is_room_host && !each->is_ok; });
}

/// The host starts the fight; a stand-in host does so as soon as everyone is ready.
void openBattle(Game& game, const Ref<RaidRoom>& room) {
  const int kind = room->level->fb_type_id;
  // Set before the fight begins, since `start` and `readyUp` read it from the room for what they
  // send after this call.
  room->battleId = kind == fb_type_config_lib::Intrusion_Fb ? kInvasionBattle : room->id;
  if (kind == fb_type_config_lib::Mystery) {
    const std::int64_t roomId = room->id;
    return startMystery(game, room->battleId, room->level->id, room->users,
                        [&game, roomId, kind](Ref<recv_get_index_fb_over_info> report) {
                          raids(game).report = std::move(report);
                          // The users are copied out before the room is dropped, because their
                          // fleets go home after that and the room's list is no longer at hand.
                          const List<User> left = raids(game).room ? raids(game).room->users : List<User>{};
                          raids(game).room = nullptr;
                          sendHome(game, left);
                          game.send(recv_index_fb_state{.room_id = roomId, .fb_type_id = kind, .is_open = false});
                        });
  }
  // Other kinds get their battle id above and nothing more here.
  if (kind != fb_type_config_lib::Intrusion_Fb) return;
  // The invasion's players are the room's.
  auto& invaders = game.kept<recv_get_invade_user_list>().user_list;
  // The list is kept from one fight to the next, so the last room's players must go before these
  // are added.
  invaders.clear();
  for (const User& user : room->users) {
    invaders.push_back(makeRef(proto_invade_user_info{.user_id = user->user_id,
                                                      .short_user_name = user->short_user_name,
                                                      .user_pic = user->user_pic,
                                                      .server_id = user->server_id,
                                                      .now_mp = 40,
                                                      .now_score = user->fb_score}));
  }
  const auto stages = game.namedList<proto_battle_info>("@battle_stages");
  const auto stage = stages.find([](const auto& each) { return each->battle_id == kInvasionBattle; });
  const std::int64_t roomId = room->id;
  const int startedAt = now();
  // The waves come on while the room's fight lasts, each after the countdown that the last one showed.
  for (int wave = stage->now_round + 1; wave <= stage->max_round; ++wave) {
    // The countdown to the following wave; the last one shows 0. With `now_round` 1, `max_round` 3
    // and 30 seconds, wave 2 comes after 30 seconds and shows 30, wave 3 comes after 60 and shows
    // 0.
    const int last = wave < stage->max_round ? stage->last_cool_time : 0;
    game.jobs.after((wave - stage->now_round) * stage->last_cool_time, [&game, room, wave, last] {
      // The room is dropped when the fight ends or the player leaves, and the waves still due then
      // are not sent.
      if (raids(game).room != room) return;
      game.send(recv_ref_battle_army_cooltime{.last_cool_time = last, .now_round = wave});
    });
  }
  beginFight(game, {.stage = *stage,
                    .captainIds = captainsOf(*myEntry(game, *room)),
                    .unwatchedSeconds = 60,
                    .onEnd = [&game, room, roomId, kind, startedAt](bool isWin) {
                      auto& reward = hall(game);
                      // The first test keeps the number from falling below 0. With 2 left, the
                      // first fight lowers it to 1, and the second to 0, which starts the hour
                      // until the refill.
                      if (reward.double_num > 0 && --reward.double_num == 0) {
                        raids(game).rewardRefillAt = now() + kRewardRefillSeconds;
                      }
                      // The time is at least 1 second, even for a fight that ends in the second it
                      // began.
                      auto report = makeRef(recv_get_index_fb_over_info{
                          .fb_type_id = kind, .fb_id = room->level->id, .time = std::max(1, now() - startedAt)});
                      report->fb_score_list = game.namedList<proto_fb_score_info>("@raid_goals");
                      int box = 1;
                      for (const User& user : room->users) {
                        // The score grows with the place in the room's list. A win gives 55, 70
                        // and 85 to the first three, 210 together; a loss gives them 10, 20 and
                        // 30.
                        const int score = isWin ? 40 + 15 * box : 10 * box;
                        report->now_score += score;
                        report->user_list.push_back(
                            makeRef(proto_mystery_user_info{.user_id = user->user_id,
                                                            .now_score = score,
                                                            .num_code = box,
                                                            .raid_money = 30 * box * 2,
                                                            .double_num = 2,
                                                            .short_user_name = user->short_user_name,
                                                            .head_pic = user->user_pic,
                                                            .server_id = user->server_id,
                                                            .short_guild_info = user->short_guild_info}));
                        ++box;
                      }
                      // Kept for `report`, which the client asks for on its own, and so stored
                      // before the state that closes the raid is sent.
                      raids(game).report = report;
                      // The room leaves the player's state before the fleets go home; this
                      // function still holds it, so its users can be read on the next line.
                      raids(game).room = nullptr;
                      sendHome(game, room->users);
                      game.send(recv_index_fb_state{.room_id = roomId, .fb_type_id = kind, .is_open = false});
                    }});
}

// Changes the player's own fleet and shows it to the room. Without a list of captains he gets his
// first five with ships.
void setFleet(Game& game, const send_set_user_room_team& request) {
  const Ref<RaidRoom> room = raids(game).room;
  if (!room || room->id != request.room_id) return game.send(recv_set_user_room_team{.result = text::RoomGone});
  const User mine = myEntry(game, *room);
  mine->hero_list = fleetOf(game, request.atk_info ? request.atk_info->hero_id_list : List<std::int64_t>{});
  game.send(recv_set_user_room_team{});
  pushUsers(game, {mine});
}

// Sets or takes back the player's ready mark. Where someone else is host, the fight begins three
// seconds after the last one is ready; where the player is host, he starts it himself through
// `start`.
void readyUp(Game& game, const send_room_user_ok& request) {
  const Ref<RaidRoom> room = raids(game).room;
  if (!room) return game.send(recv_room_user_ok{.result = text::RoomGone});
  const User mine = myEntry(game, *room);
  mine->is_ok = request.is_ok;
  game.send(recv_room_user_ok{});
  pushUsers(game, {mine});
  if (mine->is_room_host || !isEveryoneReady(*room)) return;
  game.jobs.after(kReadySeconds, [&game, room] {
    // Asked again after the wait: the player may have left or taken back his mark in those
    // seconds.
    if (raids(game).room != room || !isEveryoneReady(*room)) return;
    openBattle(game, room);
    // Sent after `openBattle`, which sets the battle id that goes out here.
    game.send(recv_index_fb_state{
        .room_id = room->id, .fb_type_id = room->level->fb_type_id, .tool_id = room->battleId, .is_open = true});
  });
}

// The player must be host, and he cannot send himself away. A member with a fleet still to set
// loses it too, as `settleIn` finds him no longer in the room.
void kick(Game& game, const send_room_kick_member& request) {
  const Ref<RaidRoom> room = raids(game).room;
  if (!room || !isPlayerHost(game, *room)) return game.send(recv_room_kick_member{.result = text::NotRoomHost});
  const User gone = room->users.find([&](const User& each) { return each->user_id == request.user_id; });
  if (!gone || gone->is_room_host) return game.send(recv_room_kick_member{.result = text::BadRequest});
  room->users.removeIf([&](const User& each) { return each == gone; });
  // Needs the removal above: while he is listed, his ships count as held by the room.
  sendHome(game, {gone});
  game.send(recv_room_kick_member{});
  // An entry with the seat number and no user tells the client which seat is empty now.
  pushUsers(game, {makeRef(proto_room_user_info{.posi = gone->posi})});
}

// The host's start. The members must be ready, and a refusal changes nothing.
void start(Game& game, const send_room_open_battle&) {
  const Ref<RaidRoom> room = raids(game).room;
  if (!room || !isPlayerHost(game, *room)) return game.send(recv_room_open_battle{.result = text::NotRoomHost});
  if (!isEveryoneReady(*room)) {
    return game.send(recv_room_open_battle{.result = text::RoomMembersNotReady});
  }
  const int kind = room->level->fb_type_id;
  // Goes before the reply, which carries the battle id that this call sets.
  openBattle(game, room);
  game.send(recv_room_open_battle{.tool_id = room->battleId, .fb_type_id = kind});
}

// Changes the code, the score needed, or both. -1 leaves a value as it is, so the reply gives back
// the room's values and not those of the request.
void lock(Game& game, const send_set_room_pwd& request) {
  const Ref<RaidRoom> room = raids(game).room;
  if (!room || !isPlayerHost(game, *room)) return game.send(recv_set_room_pwd{.result = text::NotRoomHost});
  // Codes run from 0 to 99999 and scores from 0 to 50. Both are tested before either is stored, so
  // a bad score does not leave a new code behind.
  const bool isCodeSound = request.pwd == -1 || (request.pwd >= 0 && request.pwd <= 99999);
  const bool isScoreSound = request.need_socre == -1 || (request.need_socre >= 0 && request.need_socre <= 50);
  if (!isCodeSound || !isScoreSound) return game.send(recv_set_room_pwd{.result = text::BadRequest});
  if (request.pwd != -1) room->pwd = request.pwd;
  if (request.need_socre != -1) room->needScore = request.need_socre;
  game.send(recv_set_room_pwd{.pwd = room->pwd, .need_socre = room->needScore});
}

// The reply goes out in any case. With `is_trusteeship` set the player keeps his room, so its
// fight and jobs go on.
void leave(Game& game, const send_room_out_member& request) {
  const Ref<RaidRoom> room = raids(game).room;
  game.send(recv_room_out_member{});
  if (!room || request.is_trusteeship) return;
  // The local reference keeps the room alive past this line, and its members are sent home from
  // that.
  raids(game).room = nullptr;
  sendHome(game, room->users);
}

void callForMembers(Game& game, const send_room_team_chat&) {
  const Ref<RaidRoom> room = raids(game).room;
  if (!room || now() - room->calledAt < kCallCoolSeconds) return;
  // Stored in the room, so a new room may call at once, and `showRoom` can tell the seconds left.
  room->calledAt = now();
  game.jobs.after(kArriveSeconds, [&game, room] { arrive(game, room, kMembers[2]); });
}

// Turns the users whom `invitable` finds into the entries of the invitation list, for the guild or
// for friends as the request says.
void listInvitable(Game& game, const send_get_room_please_user_list& request) {
  recv_get_room_please_user_list reply{.is_guild = request.is_guild};
  const auto addUser = [&](const User& user) {
    reply.user_list.push_back(makeRef(proto_user_convey_info{.user_id = user->user_id,
                                                             .short_user_name = user->short_user_name,
                                                             .user_pic = user->user_pic,
                                                             .short_guild_info = user->short_guild_info}));
  };
  for (const User& user : invitable(game, request.is_guild)) addUser(user);
  game.send(reply);
}

void invite(Game& game, const send_room_please& request) {
  const Ref<RaidRoom> room = raids(game).room;
  if (!room || room->id != request.room_id) return;
  // The ids are checked against both lists as they stand now. Someone who has gone offline or sits
  // in the room already is passed over.
  List<User> callable = invitable(game, false);
  callable.append(invitable(game, true));
  for (const std::int64_t id : request.user_id_list) {
    const User user = callable.find([&](const User& each) { return each->user_id == id; });
    // Those called come in after two seconds. If more are called than there are seats, `arrive`
    // turns away the ones who find none.
    if (user) game.jobs.after(kArriveSeconds / 2, [&game, room, user] { arrive(game, room, user); });
  }
}

// Gives the report of the last raid that ended, and an empty one before the first. It is kept
// after being read, so it can be asked for again.
void report(Game& game, const send_get_index_fb_over_info&) {
  const auto& kept = raids(game).report;
  game.send(kept ? *kept : recv_get_index_fb_over_info{});
}

// A handler gets its requests through this table, chosen by the type of its request. A new handler
// that is not listed here would not be called.
const Rules kRules{keepSettings, showHall, listRooms,      listLevels,    createRoom, joinRoom, joinCalled, whichRoom,
                   listCalls,    showShop, buyFromShop,    showRoom,      setFleet,   readyUp,  kick,       start,
                   lock,         leave,    callForMembers, listInvitable, invite,     report};

}  // namespace

List<Ref<proto_room_user_info>> raidRoomUsers(Game& game) {
  // Gives the users in seat order of arrival, host first, or an empty list when the player sits in
  // no room.
  const Ref<RaidRoom>& room = raids(game).room;
  return room ? room->users : List<User>{};
}

}  // namespace pelundo::standin
