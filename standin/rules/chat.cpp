// Chat with a cast of other players: a history on every channel, talk of their own on a seeded clock, the player's
// own lines sent back to all, friends who answer in private, searches, translations, the team room and reports.

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "protocol/123_chat.h"
#include "protocol/125_friends.h"
#include "protocol/131_hud.h"
#include "protocol/190_team_chat.h"
#include "protocol/200_main.h"
#include "protocol/proto_chat_battle_info.h"
#include "protocol/proto_chat_info.h"
#include "protocol/proto_chat_user_info.h"
#include "protocol/proto_friend_info.h"
#include "protocol/proto_parameter_info.h"
#include "protocol/proto_private_chat_info.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_short_user_info.h"
#include "protocol/proto_short_user_name.h"
#include "protocol/proto_user_ask_info.h"
#include "standin/guild_roster.h"
#include "standin/rules.h"
#include "standin/rules/guild.h"
#include "standin/rules/raid_rooms.h"
#include "support/numbers.h"
#include "support/random.h"
#include "support/strings.h"
#include "texts/results/general.h"

namespace pelundo::standin {
namespace {

constexpr int kHistoryLines = 40;
constexpr int kHistorySpacing = 173;  ///< Seconds between two lines of the history.
constexpr int kWorld = 0;
constexpr int kGuild = 1;
constexpr int kCamp = 5;
constexpr std::int64_t kSharedBattles[] = {7002, 7101};
constexpr int kOrionReach = 2;
constexpr int kFortBattleNotice = 38;
constexpr int kFortNoticeAge = 181;
constexpr int kCallNotice = 52;
constexpr int kAnsweredNotice = 51;
/// The text that a call for help names: "Fortress defence".
constexpr int kCallTextId = 6425;
constexpr double kTalkEvery = 4;
constexpr int kTalkPicks = 1000;  ///< Picks of speaker and line, so that a line comes from many of the cast.
constexpr double kFriendAsksAfter = 20;
constexpr int kAwayHours = 2;
constexpr double kTranslationDelay = 1.5;
constexpr double kPrivateAnswerAfter = 2;
constexpr double kTeamAnswerAfter = 2;
constexpr int kNoticeShare = 6;   ///< One line in this many is a notice.
constexpr int kReportShare = 11;  ///< One line in this many shares a report.

using Speaker = Ref<proto_chat_user_info>;

Ref<proto_parameter_info> plain(std::string text) {
  return makeRef(proto_parameter_info{.is_no_key = true, .stored_name = text, .stored_nickname_info = text});
}

/// A parameter that the client translates, when it is a text key.
Ref<proto_parameter_info> keyed(std::string key) {
  return makeRef(proto_parameter_info{.stored_name = std::move(key)});
}

std::string nameOf(const Speaker& speaker) {
  const proto_short_user_name& name = *speaker->short_user_info->short_user_name;
  return name.server_language == "en" ? name.user_name() : name.user_nickname();
}

/// A commander of a roster that the server keeps speaks as of his guild as it stands now, not as it stood when he was
/// first heard: after the player has renamed it, left it or joined it.
const Speaker& asNow(Game& game, const Speaker& speaker) {
  const std::int64_t id = speaker->short_user_info->user_id;
  if (findRostered(id)) speaker->short_user_info->short_guild_info = guildOfPerson(game, id);
  return speaker;
}

Ref<proto_friend_info> friendOf(Game& game, const Speaker& speaker, int time) {
  const proto_short_user_info& user = *asNow(game, speaker)->short_user_info;
  return makeRef(proto_friend_info{.short_guild_info = user.short_guild_info.ref(),
                                   .short_user_name = user.short_user_name.ref(),
                                   .user_id = user.user_id,
                                   .user_pic = user.user_pic,
                                   .time = time,
                                   .vip_lv = speaker->vip_lv,
                                   .is_online = isOnline(user.user_id)});
}

/// One of the player's guild as its chat shows him.
Speaker speakerOf(const Guildmate& mate, const Ref<proto_short_guild_info>& guild) {
  auto speaker = makeRef(proto_chat_user_info{.vip_lv = mate.vipLv, .post = mate.post});
  speaker->short_user_info = makeRef(proto_short_user_info{
      .user_pic = mate.pic, .user_id = mate.id, .short_user_name = shortNameOf(mate), .short_guild_info = guild});
  return speaker;
}

struct Chat {
  explicit Chat(Game& game)
      : game(game),
        world(game.namedList<proto_chat_user_info>("@chat_world_cast")),
        camp(game.namedList<proto_chat_user_info>("@chat_camp_cast")),
        quiet(game.namedList<proto_chat_user_info>("@chat_quiet")),
        worldLines(game.json("@chat_world_lines")),
        guildLines(game.json("@chat_guild_lines")),
        campLines(game.json("@chat_camp_lines")),
        privateLines(game.json("@chat_private_lines")),
        replies(game.json("@chat_replies")) {
    everyone = world;
    meet(camp);
    meet(quiet);
    const int start = now() - kHistoryLines * kHistorySpacing;
    for (int index = 0; index < kHistoryLines; ++index) {
      const int time = start + index * kHistorySpacing;
      history.push_back(talk(kWorld, index, time));
      history.push_back(notice(index, time + 40));
      history.push_back(talk(kCamp, index, time + 60));
      history.push_back(share(kWorld, index, time + 80));
    }
  }

  Speaker findSpeaker(std::int64_t userId) const {
    return everyone.find([&](const Speaker& each) { return each->short_user_info->user_id == userId; });
  }

  /// Those whom the cast does not hold yet join it, so that they may be found, befriended and written to.
  void meet(const List<Speaker>& speakers) {
    for (const Speaker& speaker : speakers) {
      if (!findSpeaker(speaker->short_user_info->user_id)) everyone.push_back(speaker);
    }
  }

  std::int64_t guildId() const { return game.player().user.short_guild_info->guild_id; }

  /// Who talks in the guild's chat: those of the player's guild now who are about; nobody while he is of none.
  const List<Speaker>& guild() {
    const std::int64_t id = guildId();
    if (const auto found = guildCasts.find(id); found != guildCasts.end()) return found->second;
    List<Speaker>& cast = guildCasts[id];
    for (const Guildmate* mate : guildTalkers(game))
      cast.push_back(speakerOf(*mate, game.player().user.short_guild_info));
    meet(cast);
    return cast;
  }

  /// The guild channel's lines of the player's guild now, begun with its history when he first sees them; a guild
  /// that he has left keeps its own.
  List<Ref<proto_chat_info>>& guildHistory() {
    const std::int64_t id = guildId();
    if (const auto found = guildChannels.find(id); found != guildChannels.end()) return found->second;
    List<Ref<proto_chat_info>>& lines = guildChannels[id];
    if (id < 1 || guild().empty()) return lines;
    const int start = now() - kHistoryLines * kHistorySpacing;
    for (int index = 0; index < kHistoryLines; ++index)
      lines.push_back(talk(kGuild, index, start + index * kHistorySpacing + 20));
    lines.push_back(guildNotice(kFortBattleNotice, {plain("Kael Draven")}, now() - kFortNoticeAge));
    lines.push_back(guildNotice(kFortBattleNotice, {plain("Ione Tarn")}, now() - 60));
    return lines;
  }

  /// Every channel's lines in the order in which they were said.
  List<Ref<proto_chat_info>> allLines() {
    List<Ref<proto_chat_info>> lines = history;
    const List<Ref<proto_chat_info>>& own = guildHistory();
    for (const auto& each : own) lines.push_back(each);
    std::stable_sort(lines.begin(), lines.end(),
                     [](const auto& one, const auto& other) { return one->time < other->time; });
    return lines;
  }

  /// "{place}" in a line becomes the tag of a spot near the speaker's friends.
  Ref<proto_chat_info> line(int sort, const Speaker& speaker, std::string text, int time, int seed) {
    auto message = makeRef(proto_chat_info{.time = time, .chat_sort = sort});
    message->user_id = speaker->short_user_info->user_id;
    message->user_info = asNow(game, speaker);
    if (const auto at = text.find("{place}"); at != std::string::npos) {
      const int x = 46 + seed % 12;
      const int y = 44 + (seed * 7) % 10;
      text.replace(at, std::string_view("{place}").size(), concat("<ls>[", kOrionReach, ",", x, ",", y, "]<le>"));
      if (seed % 2 == 0) message->res_name = speaker->short_user_info->short_user_name.ref();
    }
    message->content = text;
    return message;
  }

  Ref<proto_chat_info> talk(int sort, int index, int time) {
    const List<Speaker>& cast = sort == kWorld ? world : sort == kGuild ? guild() : camp;
    const WireJson& lines = sort == kWorld ? worldLines : sort == kGuild ? guildLines : campLines;
    const Speaker& speaker = cast[index % cast.size()];
    lastLine[sort] = static_cast<std::size_t>(index) % lines.size();
    return line(sort, speaker, lines[lastLine[sort]].get<std::string>(), time, index);
  }

  /// A pick of the cast's talk that never says the channel's previous line again.
  int freshTalk(int sort, Random& random) {
    const std::size_t lineCount = (sort == kWorld ? worldLines : sort == kGuild ? guildLines : campLines).size();
    const int index = random.range(0, kTalkPicks);
    const auto last = lastLine.find(sort);
    const bool isRepeat =
        lineCount > 1 && last != lastLine.end() && static_cast<std::size_t>(index) % lineCount == last->second;
    return isRepeat ? index + 1 : index;
  }

  Ref<proto_chat_info> share(int sort, int index, int time) {
    const List<Speaker>& cast = sort == kWorld ? world : guild();
    const Speaker& speaker = cast[index % cast.size()];
    auto message = makeRef(proto_chat_info{.chat_type = 1, .time = time, .chat_sort = sort});
    message->user_id = speaker->short_user_info->user_id;
    message->user_info = asNow(game, speaker);
    message->battle_id = kSharedBattles[index % 2];
    message->content = toText(message->battle_id);
    message->atk_battle_info = makeRef(proto_chat_battle_info{.short_guild_info = game.player().user.short_guild_info,
                                                              .short_user_name = shortUserName("Nova Hale")});
    message->def_battle_info =
        makeRef(proto_chat_battle_info{.short_guild_info = world[0]->short_user_info->short_guild_info.ref(),
                                       .short_user_name = shortUserName("Vex Orlan")});
    return message;
  }

  /// The system feed: finds, builds and records of the cast.
  Ref<proto_chat_info> notice(int index, int time) {
    static constexpr int kNotices[] = {11, 12, 14, 16, 18};
    const Speaker& speaker = everyone[index % everyone.size()];
    auto message = makeRef(proto_chat_info{.time = time, .chat_sort = kWorld, .notice_id = kNotices[index % 5]});
    // What each notice names after the player, by the text key that the client words in its language: a find, a
    // building, a captain; a VIP level as it is; the champion none.
    static constexpr std::string_view kNamed[] = {"material_config_matname_112", "build_sort_config_name_4",
                                                  "hero_config_name_1", "5", ""};
    message->parameter_list = {plain(nameOf(speaker)), keyed(std::string(kNamed[index % 5]))};
    if (index % 8 == 7) {
      message->notice_id = 0;
      message->content = "Server maintenance tonight at 02:00. Fleets in flight will land safely.";
    }
    return message;
  }

  Ref<proto_chat_info> guildNotice(int id, List<Ref<proto_parameter_info>> parameters, int time) {
    auto message = makeRef(proto_chat_info{.time = time, .chat_sort = kGuild, .notice_id = id});
    message->parameter_list = std::move(parameters);
    message->tool_id = 3;
    return message;
  }

  Game& game;
  /// Who talks on the world's and the camp's channels; friends who talk on none; and all of them.
  List<Speaker> world, camp, quiet, everyone;
  WireJson worldLines, guildLines, campLines, privateLines, replies;
  /// The channels that every player shares: the world's, the camp's and the system feed.
  List<Ref<proto_chat_info>> history;
  std::map<std::int64_t, List<Speaker>> guildCasts;
  /// By guild, its channel's lines.
  std::map<std::int64_t, List<Ref<proto_chat_info>>> guildChannels;
  std::map<std::int64_t, List<Ref<proto_private_chat_info>>> privates;
  std::set<std::int64_t> reported;
  std::map<int, std::size_t> lastLine;  ///< By channel, the line that its cast said last.
  int said = 0;
  bool isTalking = false;
};

/// A line of the guild's channel reaches its members alone: with no guild, nobody.
void pushLine(Game& game, Ref<proto_chat_info> message) {
  Chat& chat = game.state<Chat>();
  if (message->chat_sort == kGuild && chat.guildId() < 1) return;
  (message->chat_sort == kGuild ? chat.guildHistory() : chat.history).push_back(message);
  game.send(recv_world_chat{.content_list = {std::move(message)}});
}

/// One line of the cast, then the next a few seconds later.
void talkOn(Game& game) {
  Chat& chat = game.state<Chat>();
  const int turn = ++chat.said;
  const bool inWorld = game.random.chance(0.5F);
  // The guild's members talk only while the player is of a guild that has some.
  const int sort = inWorld || chat.guild().empty() ? kWorld : kGuild;
  Ref<proto_chat_info> message;
  if (turn % kReportShare == 0) {
    message = chat.share(sort, turn, now());
  } else if (turn % kNoticeShare == 0) {
    message =
        sort == kWorld
            ? chat.notice(turn, now())
            : chat.guildNotice(turn % 2 ? kCallNotice : kAnsweredNotice,
                               {plain(nameOf(chat.guild()[turn % chat.guild().size()])),
                                plain(game.player().user.short_guild_info->guild_name()), plain(toText(kCallTextId))},
                               now());
  } else {
    message = chat.talk(sort, chat.freshTalk(sort, game.random), now());
  }
  pushLine(game, message);
  game.jobs.after(kTalkEvery + game.random.range(0.0F, 3.0F), [&game] { talkOn(game); });
}

void listChat(Game& game, const send_get_chat_list&) {
  Chat& chat = game.state<Chat>();
  game.send(recv_get_chat_list{.chat_list = chat.allLines()});
  if (std::exchange(chat.isTalking, true)) return;
  game.jobs.after(kTalkEvery, [&game] { talkOn(game); });
  // One of the guild that the player is of by then would like to be friends.
  game.jobs.after(kFriendAsksAfter, [&game] {
    const std::vector<const Guildmate*> talkers = guildTalkers(game);
    if (talkers.empty()) return;
    const Guildmate& mate = *talkers.back();
    if (game.player().user.friend_id_list.contains(mate.id)) return;
    game.send(recv_friend_ask{
        .ask_list = {makeRef(proto_user_ask_info{.user_id = mate.id,
                                                 .short_user_name = shortNameOf(mate),
                                                 .user_pic = mate.pic,
                                                 .user_power = mate.power,
                                                 .short_guild_info = game.player().user.short_guild_info,
                                                 .time = now(),
                                                 .vip_lv = mate.vipLv})}});
  });
}

/// The player's own line reaches everyone, the player too, by the push; the request has no reply.
void sayInChat(Game& game, const send_send_chat_info& request) {
  const proto_user_info& user = game.player().user;
  auto self = makeRef(proto_chat_user_info{.vip_lv = user.vip_lv, .post = user.guild_post});
  self->short_user_info = makeRef(
      proto_short_user_info{.user_pic = user.user_pic,
                            .user_id = user.user_id,
                            .short_user_name = makeRef(proto_short_user_name{.is_no_key = true,
                                                                             .stored_user_name = user.my_user_name,
                                                                             .stored_user_nickname = user.my_user_name,
                                                                             .server_language = user.server_language}),
                            .short_guild_info = user.short_guild_info.ref()});
  auto message = makeRef(proto_chat_info{.time = now(),
                                         .res_id = request.res_id,
                                         .map_sort_id = request.map_sort_id,
                                         .content = request.content,
                                         .chat_sort = request.chat_sort,
                                         .user_id = user.user_id});
  message->user_info = self;
  pushLine(game, message);
}

void pushFriendLists(Game& game) {
  const proto_user_info& user = game.player().user;
  game.send(recv_ref_friend_back{.friend_id_list = user.friend_id_list, .back_id_list = user.back_id_list});
}

void listFriends(Game& game, const send_get_friend_list&) {
  Chat& chat = game.state<Chat>();
  const proto_user_info& user = game.player().user;
  recv_get_friend_list reply{.friend_max = 50};
  // A friend online was last seen now, in the list's order; one away hours ago, after all who are online.
  int time = now();
  int away = now() - kAwayHours * 3600;
  for (const std::int64_t id : user.friend_id_list) {
    if (const Speaker speaker = chat.findSpeaker(id)) {
      auto record = friendOf(game, speaker, isOnline(id) ? --time : away -= 3600);
      record->is_red = id == 100103 && chat.privates[id].empty();
      reply.friend_list.push_back(record);
    }
  }
  for (const std::int64_t id : user.back_id_list) {
    if (const Speaker speaker = chat.findSpeaker(id)) reply.back_list.push_back(friendOf(game, speaker, time));
  }
  game.send(reply);
}

void changeFriends(Game& game, const send_add_friend& request) {
  proto_user_info& user = game.player().user;
  const bool isBlacklist = request.type == 1;
  List<std::int64_t>& ids = isBlacklist ? user.back_id_list : user.friend_id_list;
  const bool adds = request.state == 0;
  if (!game.state<Chat>().findSpeaker(request.user_id)) return game.send(recv_add_friend{.result = text::BadRequest});
  if (adds && ids.contains(request.user_id)) {
    return game.send(recv_add_friend{.result = isBlacklist ? text::AlreadyBlocked : text::AlreadyFriends});
  }
  ids.removeIf([&](std::int64_t id) { return id == request.user_id; });
  if (adds) ids.push_back(request.user_id);
  if (isBlacklist && adds) user.friend_id_list.removeIf([&](std::int64_t id) { return id == request.user_id; });
  game.send(recv_add_friend{});
  pushFriendLists(game);
}

void answerFriendAsk(Game& game, const send_agree_user_friend_ask& request) {
  proto_user_info& user = game.player().user;
  if (request.is_ok && !user.friend_id_list.contains(request.t_user_id))
    user.friend_id_list.push_back(request.t_user_id);
  game.send(recv_agree_user_friend_ask{});
  if (request.is_ok) pushFriendLists(game);
}

/// A part of a name, in either of its spellings, without regard to case.
void searchPlayers(Game& game, const send_search_user_list& request) {
  Chat& chat = game.state<Chat>();
  const std::string wanted = toLowerAscii(request.name);
  recv_search_user_list reply;
  for (const Speaker& speaker : chat.everyone) {
    const proto_short_user_name& name = *speaker->short_user_info->short_user_name;
    if (toLowerAscii(name.user_name()).find(wanted) == std::string::npos &&
        toLowerAscii(name.user_nickname()).find(wanted) == std::string::npos) {
      continue;
    }
    auto found = friendOf(game, speaker, now());
    found->is_my_friend = game.player().user.friend_id_list.contains(speaker->short_user_info->user_id);
    reply.user_list.push_back(found);
  }
  game.send(reply);
}

List<Ref<proto_private_chat_info>>& privateWith(Game& game, std::int64_t userId) {
  Chat& chat = game.state<Chat>();
  auto& lines = chat.privates[userId];
  if (lines.empty() && chat.findSpeaker(userId)) {
    const int start = now() - 7200;
    for (std::size_t index = 0; index < chat.privateLines.size(); ++index) {
      const bool isMine = index % 2 == 1;
      lines.push_back(makeRef(proto_private_chat_info{.time = start + static_cast<int>(index) * 600,
                                                      .content = chat.privateLines[index].get<std::string>(),
                                                      .user_id = isMine ? game.player().user.user_id : userId,
                                                      .is_read = true}));
    }
  }
  return lines;
}

void listPrivate(Game& game, const send_get_private_chat_info& request) {
  game.send(recv_get_private_chat_info{.chat_info_list = privateWith(game, request.user_id)});
}

/// A friend who is online answers with two lines in one second, and another friend online writes at the same time; one
/// who is away reads it when he comes back.
void sayInPrivate(Game& game, const send_private_chat& request) {
  const proto_user_info& user = game.player().user;
  if (!user.friend_id_list.contains(request.user_id)) return game.send(recv_private_chat{.result = text::BadRequest});
  privateWith(game, request.user_id)
      .push_back(makeRef(proto_private_chat_info{
          .time = now(), .content = request.content, .user_id = user.user_id, .is_read = true}));
  game.send(recv_private_chat{.content = request.content});
  const std::int64_t friendId = request.user_id;
  if (!isOnline(friendId)) return;
  game.jobs.after(kPrivateAnswerAfter, [&game, friendId] {
    Chat& chat = game.state<Chat>();
    const int time = now();
    const std::size_t turn = static_cast<std::size_t>(chat.said++);
    for (const std::string& text : {chat.replies[turn % chat.replies.size()].get<std::string>(),
                                    chat.replies[(turn + 1) % chat.replies.size()].get<std::string>()}) {
      auto line = makeRef(proto_private_chat_info{.time = time, .content = text, .user_id = friendId});
      privateWith(game, friendId).push_back(line);
      game.send(recv_ref_private_chat_info{.chat_info = line});
    }
    for (const std::int64_t other : game.player().user.friend_id_list) {
      if (other == friendId || !chat.findSpeaker(other) || !isOnline(other)) continue;
      auto line = makeRef(proto_private_chat_info{.time = time, .content = "Are you around?", .user_id = other});
      privateWith(game, other).push_back(line);
      game.send(recv_ref_private_chat_info{.chat_info = line});
      break;
    }
  });
}

/// A translation in brackets, a moment later.
void translate(Game& game, const send_chat_translate& request) {
  recv_chat_translate reply{
      .to = request.to, .info = concat("(", request.to, ") ", request.info), .type = request.type, .key = request.key};
  game.jobs.after(kTranslationDelay, [&game, reply] { game.send(reply); });
}

/// In a raid room its other members talk, and a room of the player's alone is silent; elsewhere the guild talks.
List<Speaker> teamSpeakers(Game& game) {
  const List<Ref<proto_room_user_info>> users = raidRoomUsers(game);
  if (users.empty()) return game.state<Chat>().guild();
  List<Speaker> speakers;
  for (const auto& user : users) {
    if (user->user_id == game.player().user.user_id) continue;
    auto speaker = makeRef(proto_chat_user_info{});
    speaker->short_user_info = makeRef(proto_short_user_info{
        .user_pic = user->user_pic, .user_id = user->user_id, .short_user_name = user->short_user_name.ref()});
    speakers.push_back(speaker);
  }
  return speakers;
}

void listTeamChat(Game& game, const send_get_index_chat_list&) {
  Chat& chat = game.state<Chat>();
  const List<Speaker> speakers = teamSpeakers(game);
  recv_get_index_chat_list reply;
  const int start = now() - 300;
  for (int index = 0; index < (speakers.empty() ? 0 : 4); ++index) {
    auto message = chat.line(2, speakers[index % speakers.size()],
                             chat.replies[static_cast<std::size_t>(index) % chat.replies.size()].get<std::string>(),
                             start + index * 60, index);
    message->content = toText(message->content);
    reply.chat_list.push_back(message);
  }
  game.send(reply);
}

/// The line comes back to the room, and one of the team answers with a line that the room's history does not hold.
void sayInTeam(Game& game, const send_send_index_chat_info& request) {
  Chat& chat = game.state<Chat>();
  const proto_user_info& user = game.player().user;
  auto self = makeRef(proto_chat_user_info{.vip_lv = user.vip_lv});
  self->short_user_info = makeRef(proto_short_user_info{
      .user_pic = user.user_pic,
      .user_id = user.user_id,
      .short_user_name = makeRef(proto_short_user_name{.is_no_key = true,
                                                       .stored_user_name = user.my_user_name,
                                                       .stored_user_nickname = user.my_user_name,
                                                       .server_language = user.server_language})});
  auto mine =
      makeRef(proto_chat_info{.time = now(), .content = request.content, .chat_sort = 2, .user_id = user.user_id});
  mine->user_info = self;
  game.send(recv_index_world_chat{.content_list = {mine}});
  const std::size_t turn = static_cast<std::size_t>(chat.said++);
  game.jobs.after(kTeamAnswerAfter, [&game, turn] {
    Chat& chat = game.state<Chat>();
    const List<Speaker> speakers = teamSpeakers(game);
    if (speakers.empty()) return;
    game.send(recv_index_world_chat{
        .content_list = {chat.line(2, speakers[turn % speakers.size()],
                                   chat.replies[(turn + 4) % chat.replies.size()].get<std::string>(), now(), 1)}});
  });
}

/// Support takes one report of each player; a second is refused with the id of a text.
WireJson reportPlayer(Game& game, const Query& query) {
  constexpr int kAlreadyReported = 6426;
  const auto found = query.find("report_player_id");
  if (found == query.end()) return toText(kAlreadyReported);
  if (!game.state<Chat>().reported.insert(parseLong(found->second)).second) return toText(kAlreadyReported);
  return "0";
}

const Rules kRules{listChat,        sayInChat,     listFriends, changeFriends,
                   answerFriendAsk, searchPlayers, listPrivate, sayInPrivate,
                   translate,       listTeamChat,  sayInTeam,   WebRule{"/ServerData/add_usesr_report", reportPlayer}};

}  // namespace
}  // namespace pelundo::standin
