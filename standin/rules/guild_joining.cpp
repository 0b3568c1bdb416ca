// The guilds that a guildless player may join or found, and the name, short code and emblem that a guild takes
// among them.

#include "app/constants/goods.h"
#include "app/constants/guild.h"
#include "protocol/122_guild.h"
#include "protocol/188_guild_join.h"
#include "protocol/200_main.h"
#include "standin/rules.h"
#include "standin/rules/camp_guilds.h"
#include "standin/rules/guild.h"
#include "standin/rules/other_guilds.h"
#include "support/strings.h"
#include "tables/log_type_config.h"
#include "texts/results/guild.h"

namespace pelundo::standin {
namespace {

// Charged in createGuild and sent with the list in getGuildList, so the price that the player sees
// is the price that he pays.
constexpr int kFoundingCost = 150000;
constexpr int kJoinGuildTask = 4000;
constexpr int kSecondsBeforeJoiningAgain = 30;
// The code is measured with utf16Length, but the name by std::string::size, which counts bytes:
// seven characters of three bytes each just fit into 21.
constexpr int kShortestCode = 3, kLongestCode = 4, kLongestName = 21;

// The guilds on offer and what the player has done about them. Each handler here reaches it
// through game.state, so the list, the applications and the wait are shared between listing,
// joining, founding and renaming.
struct GuildList {
  explicit GuildList(Game&) {
    for (const OtherGuild& each : kOtherGuilds) {
      // A guild left out here can be neither seen nor joined: applyToGuild looks only in this list
      // and answers GuildNotRecruiting for any other id. Its name still counts as taken if a camp
      // lists it.
      if (!each.listed) continue;
      auto guild = userGuildOf(each);
      guild->info_des = each.note;
      guild->condition = static_cast<std::int8_t>(each.condition);
      showCivilization(*guild, each);
      guilds.push_back(guild);
    }
  }

  List<Ref<proto_user_guild_info>> guilds;
  // Ids of the guilds with condition 1 that the player has applied to. They turn into is_doing in
  // the list and stop a second application.
  List<std::int64_t> applied;
  // A moment on the clock of now(), not a duration. The initial 0 lies in the past and so means no
  // wait.
  int joinAgainAt = 0;
};

// Told in the unit of the player's exp, against which applyToGuild compares it.
int roomLeft(const proto_user_guild_info& guild) { return guild.max_civilization_num - guild.now_civilization_num; }

// Never negative, since the client gets it as the time left: with joinAgainAt at 530 it gives 20
// at 510, and 0 from 530 on.
int secondsUntilJoining(Game& game) { return std::max(0, game.state<GuildList>().joinAgainAt - now()); }

void getGuildList(Game& game, const send_get_guild_list&) {
  auto& list = game.state<GuildList>();
  recv_get_guild_list reply{.need_game_money = kFoundingCost, .last_time = secondsUntilJoining(game)};
  for (const auto& guild : list.guilds) {
    // The mark goes on a copy, so that the stored guild stays free of the state of one reply.
    auto shown = makeRef(*guild);
    shown->is_doing = list.applied.contains(guild->id);
    reply.guild_list.push_back(shown);
    reply.icon_list.push_back(guild->icon_id);
  }
  game.send(reply);
}

/// The player enters a guild: the record of the player and the guild push say so.
void enter(Game& game, const Ref<proto_short_guild_info>& guild, int post) {
  Player& player = game.player();
  // Guild and post must be in the player's record before the calls below: openGuildHelp reads the
  // guild's id from there to tell whether its requests belong to another guild.
  player.user.short_guild_info = guild;
  player.user.guild_post = post;
  seedGuild(game, post == LeaguePost::Head);
  game.send(recv_ref_proto_short_guild_info{.short_guild_info = guild, .guild_post = static_cast<std::int16_t>(post)});
  // Drops the requests of the guild before, cancels the member still due to ask there, and opens
  // those of the new guild, if it has people.
  openGuildHelp(game);
  // The first guild finishes the task of joining one.
  const auto task =
      player.user.special_task_list.find([](const auto& each) { return each->task_id == kJoinGuildTask; });
  // A finished task is left alone, so entering a second guild pushes no task again.
  if (task && !task->is_finish) {
    task->now_num = task->need_num;
    task->is_finish = true;
    game.send(recv_ref_special_task_list{.special_task_list = {task}});
  }
}

void applyToGuild(Game& game, const send_app_join_guild& request) {
  auto& list = game.state<GuildList>();
  if (isInGuild(game)) return game.send(recv_app_join_guild{.result = text::AlreadyInGuild});
  if (secondsUntilJoining(game) > 0) return game.send(recv_app_join_guild{.result = text::GuildJoinWait});
  const auto guild = list.guilds.find([&](const auto& each) { return each->id == request.user_guild_id; });
  if (!guild) return game.send(recv_app_join_guild{.result = text::GuildNotRecruiting});
  // The guild needs room for the player's whole exp: with a maximum of 1000 and 900 now, a player
  // of 100 gets in and one of 101 is refused.
  if (roomLeft(*guild) < game.player().user.exp) return game.send(recv_app_join_guild{.result = text::GuildFull});
  // Condition 1 means entry by application: the id is noted and the reply reports success, but the
  // player stays without a guild. Under any other condition he enters at once.
  if (guild->condition == 1) {
    if (list.applied.contains(guild->id)) return game.send(recv_app_join_guild{.result = text::GuildAlreadyApplied});
    list.applied.push_back(guild->id);
    return game.send(recv_app_join_guild{});
  }
  // The pushes that enter sends go out ahead of the reply to the request.
  enter(game,
        makeRef<proto_short_guild_info>(
            proto_short_guild_info{.is_no_key = true,
                                   .guild_id = guild->id,
                                   .stored_guild_name = guild->short_guild_name->stored_guild_name,
                                   .stored_guild_nickname = guild->short_guild_name->stored_guild_nickname,
                                   .guild_icon_id = guild->icon_id,
                                   .server_language = guild->short_guild_name->server_language,
                                   .world_camp_id = game.player().user.world_camp_id}),
        LeaguePost::Member);
  game.send(recv_app_join_guild{});
}

/// Whether another guild of the server goes by the name or the code: any that a camp lists, recruiting or not, and the
/// one that the player has left. An empty name or code asks of the other alone.
bool isTakenByAnother(Game& game, const std::string& name, const std::string& code) {
  // Read without a null check, also for a founder who has no guild yet, so short_guild_info must
  // be set even then.
  const std::int64_t own = game.player().user.short_guild_info->guild_id;
  for (int camp = 1; camp <= kCamps; ++camp) {
    for (const auto& row : campGuilds(game, camp)) {
      const proto_short_guild_name& each = *row->short_guild_name;
      // Skipping the player's own guild lets it keep its name while it changes only the code or
      // the emblem.
      if (row->id == own) continue;
      if ((!name.empty() && each.stored_guild_name == name) || (!code.empty() && each.stored_guild_nickname == code)) {
        return true;
      }
    }
  }
  return false;
}

void createGuild(Game& game, const send_create_guild& request) {
  auto& list = game.state<GuildList>();
  // Sends any result, success included: the refuse(0) at the end is the good answer.
  const auto refuse = [&](int result) { game.send(recv_create_guild{.result = result}); };
  if (isInGuild(game)) return refuse(text::AlreadyInGuild);
  if (secondsUntilJoining(game) > 0) return refuse(text::GuildJoinWait);
  const std::string name = request.guild_name;
  const std::string code = request.nickname;
  const int codeLength = utf16Length(code);
  // Every fault of name or code, be it empty, too long, too short or in use, gets the same answer,
  // GuildNameTaken.
  if (name.empty() || static_cast<int>(name.size()) > kLongestName || codeLength < kShortestCode ||
      codeLength > kLongestCode || isTakenByAnother(game, name, code)) {
    return refuse(text::GuildNameTaken);
  }
  // Checked against the same guilds whose emblems getTakenIcons reports, so the client can grey
  // out what would be refused here.
  if (request.guild_icon < 1 ||
      list.guilds.any([&](const auto& guild) { return guild->icon_id == request.guild_icon; })) {
    return refuse(text::GuildEmblemInvalid);
  }
  // Paying comes after all the other checks, so a refused founding costs nothing; spend's own
  // refusal goes to the client as it is.
  if (const int refusal = game.player().spend({{GoodsSort::GameMoney, 0, kFoundingCost}})) return refuse(refusal);
  enter(game,
        makeRef<proto_short_guild_info>(proto_short_guild_info{.is_no_key = true,
                                                               .guild_id = 100590,
                                                               .stored_guild_name = name,
                                                               .stored_guild_nickname = code,
                                                               .guild_icon_id = request.guild_icon,
                                                               .server_language = "en",
                                                               .world_camp_id = game.player().user.world_camp_id}),
        LeaguePost::Head);
  // The texts and the condition are written after enter, because seedGuild runs in there first.
  auto& record = guildRecord(game);
  record.info = request.info;
  record.info_des = request.info_des;
  record.condition = request.condition;
  refuse(0);
}

// The guild's name, short code and emblem.

/// The emblems of the other guilds.
void getTakenIcons(Game& game, const send_get_use_icon_list&) {
  recv_get_use_icon_list reply;
  for (const auto& guild : game.state<GuildList>().guilds) reply.icon_list.push_back(guild->icon_id);
  game.send(reply);
}

/// The player's guild under its new identity, for the player's record, the guild's record and the push.
void renameGuild(Game& game, const std::string& name, const std::string& code, int icon) {
  Player& player = game.player();
  // The player's record gets a changed copy in place of the old object, while the guild's record
  // below is changed in place. Both hold name, code and emblem, so a new field of the identity has
  // to be set in both.
  auto guild = makeRef(*player.user.short_guild_info);
  guild->is_no_key = true;
  guild->stored_guild_name = name;
  guild->stored_guild_nickname = code;
  guild->guild_icon_id = static_cast<std::int16_t>(icon);
  player.user.short_guild_info = guild;
  auto& record = guildRecord(game);
  record.short_guild_name->stored_guild_name = name;
  record.short_guild_name->stored_guild_nickname = code;
  record.icon_id = static_cast<std::int16_t>(icon);
  game.send(recv_ref_proto_short_guild_info{.short_guild_info = guild,
                                            .guild_post = static_cast<std::int16_t>(player.user.guild_post)});
}

// Both bounds are inclusive: lengths 3 and 4 pass, 2 and 5 do not.
bool isCodeValid(const std::string& code) {
  const int length = utf16Length(code);
  return length >= kShortestCode && length <= kLongestCode;
}

/// A change of name, code or emblem costs one rename card; only a post with the power may make it.
void updateGuildName(Game& game, const send_update_guild_name& request) {
  const auto refuse = [&](int result) { game.send(recv_update_guild_name{.result = result}); };
  if (!isInGuild(game)) return refuse(text::NotInGuild);
  // Goes by the power of the post, unlike setGuildCode, which asks for the leader himself.
  if (!holdsPower(game, LeaguePower::Rename)) return refuse(text::GuildNoPermission);
  const std::string name = request.guild_name;
  const std::string code = request.guild_nickname;
  const auto& list = game.state<GuildList>().guilds;
  if (name.empty() || static_cast<int>(name.size()) > kLongestName || !isCodeValid(code) ||
      isTakenByAnother(game, name, code)) {
    return refuse(text::GuildNameTaken);
  }
  if (request.icon_id < 1 || list.any([&](const auto& guild) { return guild->icon_id == request.icon_id; })) {
    return refuse(text::GuildEmblemInvalid);
  }
  // The card is spent last, once nothing else can refuse, and one card covers name, code and
  // emblem changed together.
  if (const int refusal = game.player().spend({{GoodsSort::Item, GoodsIdEum::ChangeLeagueName, 1}},
                                              log_type_config_lib::update_guild_name)) {
    return refuse(refusal);
  }
  renameGuild(game, name, code, request.icon_id);
  refuse(0);
}

/// The leader gives a guild that has none its short code, once.
void setGuildCode(Game& game, const send_update_guild_nickname& request) {
  const auto refuse = [&](int result) { game.send(recv_update_guild_nickname{.result = result}); };
  const auto& guild = *game.player().user.short_guild_info;
  if (!isInGuild(game) || game.player().user.guild_post != LeaguePost::Head) return refuse(text::GuildNoPermission);
  // This is what makes it work once: after renameGuild has stored a code, the next request ends
  // here.
  if (!guild.guild_nickname().empty()) return refuse(text::GuildNoPermission);
  const std::string code = request.nickname;
  if (!isCodeValid(code) || isTakenByAnother(game, "", code)) return refuse(text::GuildNameTaken);
  // Name and emblem are passed on unchanged, and no rename card is spent.
  renameGuild(game, guild.guild_name(), code, guild.guild_icon_id);
  refuse(0);
}

// The handlers are local to this file and are reached through this list, so a new one has to be
// added here.
const Rules kRules{getGuildList, applyToGuild, createGuild, getTakenIcons, updateGuildName, setGuildCode};

}  // namespace

// Counts from now, so a further call starts the wait afresh. Until it is over, applyToGuild and
// createGuild both answer GuildJoinWait.
void startJoinCoolDown(Game& game) { game.state<GuildList>().joinAgainAt = now() + kSecondsBeforeJoiningAgain; }

}  // namespace pelundo::standin
