// The player's guild: its record, members, applications and donations. Every request is checked against the sender's
// post, as the server does; a refused change of post brings the member back as it was.

#include <algorithm>
#include <map>
#include <span>
#include <vector>

#include "app/constants/goods.h"
#include "app/constants/guild.h"
#include "app/constants/map.h"
#include "protocol/122_guild.h"
#include "protocol/131_hud.h"
#include "protocol/200_main.h"
#include "protocol/proto_planet_info.h"
#include "standin/goods.h"
#include "standin/guild_roster.h"
#include "standin/jobs.h"
#include "standin/rules.h"
#include "standin/rules/guild.h"
#include "standin/rules/other_guilds.h"
#include "standin/world/planets.h"
#include "standin/world/world.h"
#include "support/numbers.h"
#include "support/strings.h"
#include "tables/guild_post_config.h"
#include "tables/log_type_config.h"
#include "tables/planet_config.h"
#include "texts/results/guild.h"

namespace pelundo::standin {
namespace {

constexpr int kGuildLevel = 6;
/// The fixture's guild's funds and the activity gathered towards its next level.
constexpr int kGuildFunds = 84200, kGuildActivity = 6420;

/// What a guild's level allows it: the funds that it may hold, the activity that takes it to the next level (none at
/// the top) and the donations that each member may make in a day.
struct LevelAllowance {
  int maxFunds;
  int needActivity;
  int donations;
};

constexpr LevelAllowance kLevels[] = {
    {30000, 1200, 3},  {45000, 2400, 3},   {60000, 3600, 3},   {80000, 5000, 4},   {110000, 7000, 4},
    {150000, 9000, 5}, {190000, 11500, 5}, {240000, 14000, 6}, {300000, 17000, 6}, {360000, 0, 7},
};

const LevelAllowance& allowanceOf(int level) {
  return kLevels[std::clamp(level, 1, static_cast<int>(std::size(kLevels))) - 1];
}
/// The market area, where an offline leader, whom the roster places nowhere, is taken to be.
constexpr int kLeaderArea = 3;
/// The station that a seasoned commander's city shows on the map.
constexpr int kMemberCityRes = 2;
constexpr int kSecondsUntilNewApplicant = 20;
constexpr int kDonationCost = 10000;
constexpr int kDonationHonor = 100;
constexpr int kSecondsBetweenDonations = 60;
constexpr int kSecondsUntilMemberDonates = 35;
constexpr int kSecondsUntilInvitation = 50;
/// The sentences of the guild log.
constexpr int kLogDonated = 100703, kLogJoined = 100704, kLogAppointed = 100705;

/// A post as the server names it in a sentence: the key of its wording, which the client reads in its language.
std::string postName(int post) { return concat("guild_post_config_name_", post); }

struct Applicant {
  const char* name;
  const char* nickname;
  const char* pic;
  /// His commander's level, which gives his city's and its ships'.
  int lv;
};

constexpr Applicant kApplicants[] = {
    {"Corin Vale", "E1CRV4410", "10003", 11},
    {"Wren Hollis", "E1WRH2286", "10008", 10},
    {"Ezra Lindqvist", "E1EZL6093", "10005", 11},
};
/// An accepted applicant's id is his application's and this.
constexpr std::int64_t kApplicantIdStep = 1000;

/// The level of the city of a member whom the map has not placed, by his commander's level.
int memberCityLevel(int commanderLevel) { return std::max(1, commanderLevel / 4); }

/// What a member whose city the map has not placed is worth: the ships of his city, at their tables' powers.
int memberPower(std::int64_t userId, int commanderLevel) {
  return tablePower(World::commanderShips(userId, memberCityLevel(commanderLevel)));
}
/// Applicants there at the start; the next comes on a timer.
constexpr int kFirstApplicants = 2;
/// The civilization points that an accepted applicant takes of the guild's.
constexpr int kApplicantCivilization = 280;

bool hasPower(int post, int power) {
  const auto row = guild_post_config::findFirst([&](const auto& each) { return each.Id == post; });
  if (!row) return false;
  switch (power) {
    case LeaguePower::Crown: return row->Crown;
    case LeaguePower::Job_Change: return row->Job_Change;
    case LeaguePower::IsUpdate_GuildInfo: return row->IsUpdate_GuildInfo;
    case LeaguePower::IsExE_App: return row->IsExE_App;
    case LeaguePower::Fired: return row->Fired;
    case LeaguePower::Talk_Notice: return row->Talk_Notice;
    case LeaguePower::Activity_Stronghold: return row->Activity_Stronghold;
    case LeaguePower::Shop_Buff: return row->Shop_Buff;
    case LeaguePower::Rename: return row->Rename;
    case LeaguePower::Agreement: return row->Agreement;
    default: return false;
  }
}

/// How many may hold an officer post at this guild level; no limit for posts without quotas.
int quotaOf(int post, int level) {
  const auto row = guild_post_config::findFirst([&](const auto& each) { return each.Id == post; });
  if (!row || row->EffInfo.empty()) return post == LeaguePost::Head ? 1 : 1000;
  for (const auto& pair : split(row->EffInfo, '|')) {
    const auto parts = split(pair, ',');
    if (parts.size() == 2 && parseInt(parts[0]) == level) return parseInt(parts[1]);
  }
  return 0;
}

struct Guild {
  explicit Guild(Game& game) : game(game) { seed(true); }

  /// The record of the player's guild, with its roster, or with the player alone in a guild just founded.
  void seed(bool withRoster) {
    stopTimers();
    game.jobs.cancel(invitation);
    founded = !withRoster;
    // The guild that the player has left goes on without him.
    if (record && record->id > 0) {
      left.removeIf([&](const auto& each) { return each->id == record->id; });
      left.push_back(shown());
    }
    left.removeIf([&](const auto& each) { return each->id == game.player().user.short_guild_info->guild_id; });
    record = makeRef<proto_user_guild_info>();
    members.clear();
    applications.clear();
    nextApplicant = 0;
    seedRecord();
    if (!withRoster) return seedFounded();
    seedRoster();
    for (int index = 0; index < kFirstApplicants; ++index) addApplicant();
    timers = {game.jobs.after(kSecondsUntilNewApplicant, [this] { addApplicant(); }),
              game.jobs.after(kSecondsUntilMemberDonates, [this] { memberDonates(); })};
    invitation = game.jobs.after(kSecondsUntilInvitation, [this] { inviteToOtherGuild(); });
  }

  /// What the guild's people were about to do is left undone once the player is no longer among them. The other
  /// guild's invitation still comes to a player who has left, until he joins or founds one.
  void stopTimers() {
    for (const Jobs::Id each : timers) game.jobs.cancel(each);
    timers.clear();
  }

  /// The guild that the player is of, led by its roster's head: another of the server as the table of them gives it,
  /// the fixture's player's own as its record here does.
  void seedRecord() {
    const Player& player = game.player();
    record->id = player.user.short_guild_info->guild_id;
    record->short_guild_name = guildNameOf(*player.user.short_guild_info);
    record->icon_id = player.user.short_guild_info->guild_icon_id;
    const Guildmate& head = roster().front();
    record->short_user_name = shortNameOf(head);
    record->user_pic = head.pic;
    if (const OtherGuild* other = findOtherGuild(record->id)) {
      record->lv = other->lv;
      record->info = "Welcome aboard. Say hello in guild chat, and ask for help with every upgrade.";
      record->info_des = other->note;
      record->condition = other->condition;
      record->now_league_money = other->funds;
      record->now_active = other->activity;
    } else {
      record->lv = kGuildLevel;
      record->info =
          "Rally at the north gate each evening. Donate before the weekly reset, and ask for help with "
          "every upgrade: we answer.";
      record->info_des = "Active commanders of power 15,000 and above. Speak up in guild chat.";
      record->condition = 1;
      record->now_league_money = kGuildFunds;
      record->now_active = kGuildActivity;
    }
    allow();
    record->max_civilization_num = kGuildCivilizationLimit;
    record->donate_game_money = kDonationCost;
  }

  /// The funds, activity and donations that the guild's level allows.
  void allow() {
    const LevelAllowance& allowance = allowanceOf(record->lv);
    record->max_league_money = allowance.maxFunds;
    record->need_active = allowance.needActivity;
    record->donate_num_max = allowance.donations;
  }

  /// A guild that the player has just founded: the first level, and the player alone in it.
  void seedFounded() {
    const Player& player = game.player();
    record->lv = 1;
    allow();
    record->now_league_money = 0;
    record->now_active = 0;
    record->short_user_name = player.shortName();
    record->user_pic = player.user.user_pic;
    members.push_back(self());
  }

  /// The members of the roster, the player third among them, the guild's gifts and its log.
  void seedRoster() {
    const Player& player = game.player();
    // A player who leads the guild takes the leader's place; the leader of the roster serves as a steward.
    const bool leads = player.user.guild_post == LeaguePost::Head;
    if (leads) {
      record->short_user_name = player.shortName();
      record->user_pic = player.user.user_pic;
    }
    for (const Guildmate& each : roster()) {
      const std::int64_t id = each.id;
      const int since = static_cast<int>(id % 7) * 3600 + 1200;
      const int post = leads && each.post == LeaguePost::Head ? LeaguePost::General : each.post;
      auto member = makeRef<proto_guild_member_info>(proto_guild_member_info{
          .user_id = id,
          .short_user_name = shortNameOf(each),
          .user_pic = each.pic,
          .post = static_cast<std::int16_t>(post),
          .guild_honor = each.weekHonor * 6,
          .week_honor = each.weekHonor,
          .login_time = each.online ? 0 : since,
          .is_online = each.online,
          .planet_map_area_id = game.state<GuildPlanets>().governedArea(id),
          .civilization_num = each.civilization,
      });
      if (each.online) place(*member);
      members.push_back(member);
      if (members.size() == 2) members.push_back(self());
    }
    record->donate_goods_list = {makeGoods(GoodsSort::LeagueHonor, 0, 100), makeGoods(GoodsSort::Item, 2, 1)};
    const int day = 24 * 3600;
    // The head gave, the newest joined, an officer was appointed and another member gave.
    const std::span<const Guildmate> mates = roster();
    const Guildmate& officer = mates[3];
    record->log_list = {
        log(now() - 3 * 3600, kLogDonated, {mates.front().name, toText(kDonationCost)}),
        log(now() - 5 * 3600, kLogJoined, {mates.back().name}),
        log(now() - day - 600, kLogAppointed, {officer.name, postName(officer.post)}),
        log(now() - 2 * day, kLogDonated, {mates[2].name, toText(kDonationCost)}),
    };
  }

  /// One who is online is where his city stands, when the map has one, and else where the roster puts him.
  void place(proto_guild_member_info& member) const {
    const std::int64_t id = member.user_id;
    if (const MapObject city = game.state<World>().cityOf(id)) {
      member.map_area_id = city->map_area_id;
      member.x = city->x;
      member.y = city->y;
      return;
    }
    member.map_area_id = 2 + static_cast<int>(id % 3);
    member.x = 8000 + static_cast<int>(id % 17) * 310;
    member.y = 9000 + static_cast<int>(id % 13) * 270;
  }

  /// A member gives to the guild's funds: the guild push and the log follow.
  void memberDonates() {
    const auto donor = members.find([](const auto& each) { return each->post == LeaguePost::General; });
    if (!donor) return;
    record->now_league_money = std::min(record->max_league_money, record->now_league_money + kDonationCost);
    donor->guild_honor += kDonationHonor;
    const auto entry = log(now(), kLogDonated, {donor->short_user_name->stored_user_name, toText(kDonationCost)});
    record->log_list.push_back(entry);
    game.send(recv_ref_guild_info{.user_guild_info = shown(), .user_id = donor->user_id});
    game.send(recv_ref_guild_log_list{.log_list = {entry}});
  }

  /// The leader of another guild asks the player over.
  void inviteToOtherGuild() {
    const OtherGuild& other = kOtherGuilds[0];
    if (record->id == other.id) return;
    game.send(recv_guild_ask{
        .user_ask_info = makeRef<proto_user_ask_info>(proto_user_ask_info{
            .user_id = other.leaderId, .short_user_name = leaderOf(other), .short_guild_info = shortGuildOf(other)}),
        .guild_info =
            makeRef<proto_user_guild_info>(proto_user_guild_info{.id = other.id,
                                                                 .short_guild_name = guildNameOf(other),
                                                                 .lv = other.lv,
                                                                 .icon_id = static_cast<std::int16_t>(other.icon)})});
  }

  static Ref<proto_guild_log_info> log(int time, int keyId, List<WireText> parameters) {
    return makeRef<proto_guild_log_info>(
        proto_guild_log_info{.time = time, .key_id = keyId, .parameter_list = std::move(parameters)});
  }

  Ref<proto_guild_member_info> self() {
    const Player& player = game.player();
    return makeRef<proto_guild_member_info>(proto_guild_member_info{
        .user_id = player.user.user_id,
        .short_user_name = player.shortName(),
        .user_pic = player.user.user_pic,
        .post = static_cast<std::int16_t>(player.user.guild_post),
        .guild_honor = player.user.guild_honor,
        .week_honor = 2680,
        .is_online = true,
        .planet_map_area_id = game.state<GuildPlanets>().governedArea(player.user.user_id),
        .civilization_num = player.user.exp,
        .map_area_id = player.user.my_area_id,
        .x = player.user.my_x,
        .y = player.user.my_y,
    });
  }

  /// Commanders apply only to a guild that takes members by approval; anyone may join one of the others at once.
  void addApplicant() {
    if (record->condition != 1 || nextApplicant >= static_cast<int>(std::size(kApplicants))) return;
    const Applicant& each = kApplicants[nextApplicant++];
    const std::int64_t id = 200700 + nextApplicant;
    // He shows what the ships of his city will be worth once he is in.
    applications.push_back(
        makeRef<proto_guild_app_info>(proto_guild_app_info{.short_user_name = shortUserName(each.name, each.nickname),
                                                           .user_pic = each.pic,
                                                           .id = id,
                                                           .power = memberPower(id + kApplicantIdStep, each.lv)}));
    applicantLevels[id] = each.lv;
  }

  Ref<proto_guild_member_info> member(std::int64_t userId) const {
    return members.find([&](const auto& each) { return each->user_id == userId; });
  }

  int holders(int post) const {
    return members.filter([&](const auto& each) { return each->post == post; }).size();
  }

  /// The members that the server keeps for the player's guild, before he is added among them.
  std::span<const Guildmate> roster() const { return rosterOf(record->id); }

  /// The player's row holds his civilization as his record has it now, not as it was when he entered the guild.
  void followOwnRow() const {
    if (const auto own = member(game.player().user.user_id)) own->civilization_num = game.player().user.exp;
  }

  /// The civilization points that the guild may still take in.
  int roomLeft() const {
    followOwnRow();
    return record->max_civilization_num - civilizationTaken();
  }

  /// The record as the player sees it now.
  Ref<proto_user_guild_info> shown() const {
    followOwnRow();
    auto copy = makeRef(*record);
    copy->member_list = members;
    copy->now_num = static_cast<std::int16_t>(members.size());
    copy->now_civilization_num = civilizationTaken();
    // The planets that the map gives the guild, after any that it has let go or been handed.
    copy->planet_num = static_cast<std::int16_t>(game.state<GuildPlanets>().heldBy(record->id).size());
    copy->now_post = static_cast<std::int8_t>(game.player().user.guild_post);
    // Kept as the moment of the next donation, sent as the seconds until then.
    copy->donate_time = std::max(0, record->donate_time - now());
    return copy;
  }

  /// The civilization points that the guild's members take between them.
  int civilizationTaken() const {
    int taken = 0;
    for (const auto& each : members) taken += each->civilization_num;
    return taken;
  }

  void pushMembers(const List<Ref<proto_guild_member_info>>& changed) {
    followOwnRow();
    game.send(recv_ref_guild_member_list{.member_list = changed,
                                         .now_num = static_cast<std::int16_t>(members.size()),
                                         .now_civilization_num = civilizationTaken(),
                                         .max_civilization_num = record->max_civilization_num});
  }

  /// The player's own post moved: the record of the player and the guild push say so.
  void setOwnPost(int post) {
    Player& player = game.player();
    player.user.guild_post = post;
    if (const auto own = member(player.user.user_id)) own->post = static_cast<std::int16_t>(post);
    game.send(recv_ref_proto_short_guild_info{.short_guild_info = player.user.short_guild_info,
                                              .guild_post = static_cast<std::int16_t>(post)});
  }

  Game& game;
  Ref<proto_user_guild_info> record;
  /// The guilds that the player was of before this one, as they stood when he left them.
  List<Ref<proto_user_guild_info>> left;
  List<Ref<proto_guild_member_info>> members;
  List<Ref<proto_guild_app_info>> applications;
  int nextApplicant = 0;
  /// The commander's level of each who has applied, by his application's id.
  std::map<std::int64_t, int> applicantLevels;
  /// The commander's level of each whom a guild of the player accepted, which gives his city's and his power. He keeps
  /// it in a guild that the player has left.
  std::map<std::int64_t, int> acceptedLevels;
  /// Whether the player founded the guild, which has none of a roster's people.
  bool founded = false;
  /// The applicant who comes and the member who donates, while they are due.
  std::vector<Jobs::Id> timers;
  Jobs::Id invitation = 0;
};

/// 0 for one whom no guild of the player accepted.
int acceptedLevel(Game& game, std::int64_t id) {
  if (!game.hasState<Guild>()) return 0;
  const auto& accepted = game.state<Guild>().acceptedLevels;
  const auto found = accepted.find(id);
  return found != accepted.end() ? found->second : 0;
}

bool inGuild(Game& game) { return game.player().user.short_guild_info->guild_id > 0; }

int ownPost(Game& game) { return inGuild(game) ? game.player().user.guild_post : 0; }

void getGuildInfo(Game& game, const send_get_guild_info&) {
  if (!inGuild(game)) return game.send(recv_get_guild_info{});
  game.send(recv_get_guild_info{.user_guild_info = game.state<Guild>().shown()});
}

/// The leader's city is where the roster places him. Asking makes no guild for a player of none.
void getLeaderArea(Game& game, const send_get_guild_head_area_info&) {
  const auto leader = inGuild(game) ? guildHead(game) : nullptr;
  const int area = leader && leader->map_area_id > 0 ? leader->map_area_id : kLeaderArea;
  game.send(recv_get_guild_head_area_info{.map_area_id = area});
}

void getApplications(Game& game, const send_get_user_guild_app_list&) {
  if (!inGuild(game)) return game.send(recv_get_user_guild_app_list{});
  game.send(recv_get_user_guild_app_list{.app_list = game.state<Guild>().applications});
}

void answerApplication(Game& game, const send_update_user_guild_app& request) {
  auto& guild = game.state<Guild>();
  const auto reply = [&](int result) {
    game.send(recv_update_user_guild_app{.result = result, .user_guild_appid = request.user_guild_appid});
  };
  if (!hasPower(ownPost(game), LeaguePower::IsExE_App)) return reply(text::GuildNoPermission);
  const auto application =
      guild.applications.find([&](const auto& each) { return each->id == request.user_guild_appid; });
  if (!application) return reply(text::GuildMemberUnknown);
  // A guild takes in no one for whose civilization it has no room; the application waits.
  if (request.isok && guild.roomLeft() < kApplicantCivilization) return reply(text::GuildFull);
  guild.applications.remove(application);
  reply(0);
  if (!request.isok) return;
  const auto joined = makeRef<proto_guild_member_info>(proto_guild_member_info{
      .user_id = application->id + kApplicantIdStep,
      .short_user_name = application->short_user_name,
      .user_pic = application->user_pic,
      .post = LeaguePost::Member,
      .is_online = true,
      .civilization_num = kApplicantCivilization,
  });
  guild.place(*joined);
  guild.members.push_back(joined);
  guild.acceptedLevels[joined->user_id] = guild.applicantLevels.at(application->id);
  guild.pushMembers({joined});
}

void updateGuildInfo(Game& game, const send_update_guild_info& request) {
  if (!hasPower(ownPost(game), LeaguePower::IsUpdate_GuildInfo)) {
    return game.send(recv_update_guild_info{.result = text::GuildNoPermission});
  }
  auto& record = *game.state<Guild>().record;
  record.info = request.info;
  record.info_des = request.info_Des;
  record.condition = request.condition;
  game.send(recv_update_guild_info{});
}

/// Changes of post have no reply: a refused one gives the member back unchanged.
void updatePost(Game& game, const send_update_guild_post& request) {
  auto& guild = game.state<Guild>();
  const auto target = guild.member(request.user_id);
  if (!target) return;
  const int post = ownPost(game);
  const bool isSelf = request.user_id == game.player().user.user_id;
  const auto refuse = [&] { guild.pushMembers({target}); };
  if (request.type == 1) {
    const bool mayAppoint = hasPower(post, LeaguePower::Job_Change) && !isSelf && request.post_id != LeaguePost::Head &&
                            target->post != LeaguePost::Head &&
                            guild_post_config::findFirst([&](const auto& row) { return row.Id == request.post_id; });
    if (!mayAppoint) return refuse();
    if (target->post != request.post_id &&
        guild.holders(request.post_id) >= quotaOf(request.post_id, guild.record->lv)) {
      return refuse();
    }
    target->post = static_cast<std::int16_t>(request.post_id);
    return guild.pushMembers({target});
  }
  if (request.type == 3) {
    if (!hasPower(post, LeaguePower::Crown) || isSelf) return refuse();
    target->post = LeaguePost::Head;
    guild.pushMembers({target});
    guild.setOwnPost(LeaguePost::Member);
    return guild.pushMembers({guild.member(game.player().user.user_id)});
  }
  if (request.type == 4) {
    const bool mayRemove = hasPower(post, LeaguePower::Fired) && !isSelf && target->post != LeaguePost::Head &&
                           target->planet_map_area_id < 1;
    if (!mayRemove) return refuse();
    guild.members.remove(target);
    return guild.pushMembers({});
  }
  refuse();
}

void quitGuild(Game& game, const send_quit_guild&) {
  Player& player = game.player();
  if (!inGuild(game) || player.user.guild_post == LeaguePost::Head) return;
  auto& guild = game.state<Guild>();
  if (const auto own = guild.member(player.user.user_id)) guild.members.remove(own);
  // He governs no planet of the guild that he leaves.
  auto& planets = game.state<GuildPlanets>();
  if (const int area = planets.governedArea(player.user.user_id); area > 0) {
    GuildPlanet* governed = planets.inArea(area);
    governed->dismissLord();
    planets.publish(*governed);
  }
  guild.stopTimers();
  player.user.short_guild_info = makeRef<proto_short_guild_info>();
  player.user.guild_post = 0;
  startJoinCoolDown(game);
  game.send(recv_ref_proto_short_guild_info{.short_guild_info = player.user.short_guild_info, .guild_post = 0});
}

void quitPlanetTitle(Game& game, const send_quit_planet_head&) {
  auto& guild = game.state<Guild>();
  const auto own = guild.member(game.player().user.user_id);
  if (!own || own->planet_map_area_id < 1) return game.send(recv_quit_planet_head{.result = text::GuildCannotLeave});
  // Laying down the title leaves the planet without a lord.
  auto& planets = game.state<GuildPlanets>();
  if (GuildPlanet* governed = planets.inArea(own->planet_map_area_id)) {
    governed->dismissLord();
    planets.publish(*governed);
  }
  game.send(recv_quit_planet_head{});
  pushPlanetTitles(game);
}

/// The member's city as the map holds it. One that the map has not placed yet stands where the roster says that he
/// is, and from then on on the map, where a probe finds it; an offline member's, whose place the roster does not give,
/// is a record of its owner and his guild alone.
MapObject memberCity(Game& game, const proto_guild_member_info& member) {
  World& world = game.state<World>();
  if (const MapObject onMap = world.cityOf(member.user_id)) return onMap;
  const Guildmate* mate = findGuildPerson(game, member.user_id);
  auto city = makeRef<proto_map_info>(proto_map_info{
      .id = member.user_id,
      .res_id = kMemberCityRes,
      .sort_id = MapItemSort::City,
      .map_area_id = member.map_area_id,
      .x = member.x,
      .y = member.y,
      // Its ships are of his level, and it is worth those at home.
      .lv = memberCityLevel(mate ? mate->lv : acceptedLevel(game, member.user_id)),
      .short_guild_info = game.player().user.short_guild_info,
      .user_id = member.user_id,
  });
  city->city_info = makeRef<proto_map_city_info>();
  city->city_info->user_pic = member.user_pic;
  city->city_info->short_user_name = member.short_user_name;
  world.restCity(*city);
  if (member.map_area_id > 0) world.publish(city);
  return city;
}

void getCityInfo(Game& game, const send_get_user_city_info& request) {
  const auto found = game.state<Guild>().member(request.user_id);
  if (!found) return game.send(recv_get_user_city_info{});
  auto city = makeRef<proto_user_convey_info>();
  city->user_id = found->user_id;
  city->short_user_name = found->short_user_name;
  city->user_pic = found->user_pic;
  city->short_guild_info = game.player().user.short_guild_info;
  game.send(recv_get_user_city_info{.user_info = city, .map_info = memberCity(game, *found)});
}

void closeGuild(Game&, const send_guild_close&) {}

void openFortBattle(Game& game, const send_open_guild_battle_fort&) {
  auto& record = *game.state<Guild>().record;
  if (!hasPower(ownPost(game), LeaguePower::Activity_Stronghold) || record.guild_battle_fort_end_time != 0) {
    return game.send(recv_open_guild_battle_fort{.result = text::GuildNoPermission});
  }
  record.guild_battle_fort_end_time = now() + 3600;
  game.send(recv_open_guild_battle_fort{});
}

void donate(Game& game, const send_guild_donate&) {
  if (!inGuild(game)) return;
  auto& guild = game.state<Guild>();
  auto& record = *guild.record;
  const int waited = record.donate_time - now();
  if (record.donate_num >= record.donate_num_max || waited > 0) return;
  Player& player = game.player();
  if (player.spend({{GoodsSort::GameMoney, 0, kDonationCost}}) != 0) return;
  player.gain({GoodsSort::LeagueHonor, 0, kDonationHonor}, log_type_config_lib::Guild_Donate);
  record.donate_num += 1;
  record.donate_time = now() + kSecondsBetweenDonations;
  record.now_league_money = std::min(record.max_league_money, record.now_league_money + kDonationCost);
  const auto entry = Guild::log(now(), kLogDonated, {player.user.my_user_name, toText(kDonationCost)});
  record.log_list.push_back(entry);
  const auto pushed = guild.shown();
  game.send(recv_ref_guild_info{.user_guild_info = pushed, .user_id = player.user.user_id});
  game.send(recv_ref_guild_log_list{.log_list = {entry}});
}

const Rules kRules{getGuildInfo, getLeaderArea,   getApplications, answerApplication, updateGuildInfo, updatePost,
                   quitGuild,    quitPlanetTitle, getCityInfo,     closeGuild,        donate,          openFortBattle};

}  // namespace

int& guildFunds(Game& game) { return game.state<Guild>().record->now_league_money; }

bool isInGuild(Game& game) { return inGuild(game); }

int acceptedPower(Game& game, std::int64_t id) {
  const int level = acceptedLevel(game, id);
  return level > 0 ? memberPower(id, level) : 0;
}

bool holdsPower(Game& game, int power) { return hasPower(ownPost(game), power); }

void pushGuildRecord(Game& game) {
  game.send(recv_ref_guild_info{.user_guild_info = game.state<Guild>().shown(), .user_id = game.player().user.user_id});
}

int guildLevel(Game& game) { return game.state<Guild>().record->lv; }

proto_user_guild_info& guildRecord(Game& game) { return *game.state<Guild>().record; }

Ref<proto_user_guild_info> keptGuildRecord(Game& game, std::int64_t id) {
  if (id < 1 || (!inGuild(game) && !game.hasState<Guild>())) return nullptr;
  const Guild& guild = game.state<Guild>();
  if (guild.record->id == id) return guild.shown();
  return guild.left.find([&](const auto& each) { return each->id == id; });
}

Ref<proto_short_guild_info> guildOfPerson(Game& game, std::int64_t id) {
  if (findGuildPerson(game, id)) return game.player().user.short_guild_info;
  if (game.hasState<Guild>()) {
    for (const auto& kept : game.state<Guild>().left) {
      if (!kept->member_list.any([&](const auto& member) { return member->user_id == id; })) continue;
      const proto_short_guild_name& name = *kept->short_guild_name;
      return makeRef(proto_short_guild_info{.is_no_key = name.is_no_key,
                                            .guild_id = kept->id,
                                            .stored_guild_name = name.stored_guild_name,
                                            .stored_guild_nickname = name.stored_guild_nickname,
                                            .guild_icon_id = kept->icon_id,
                                            .server_language = name.server_language,
                                            .world_camp_id = game.player().user.world_camp_id});
    }
  }
  if (findGuildmate(kOpenGuildId, id)) return shortGuildOf(*findOtherGuild(kOpenGuildId));
  return makeRef<proto_short_guild_info>();
}

std::span<const Guildmate> guildPeople(Game& game) {
  if (!inGuild(game)) return {};
  // Until the guild's record is made, the player is of the guild that he was given.
  if (!game.hasState<Guild>()) return rosterOf(game.player().user.short_guild_info->guild_id);
  const Guild& guild = game.state<Guild>();
  if (guild.founded) return {};
  return guild.roster();
}

const Guildmate* findGuildPerson(Game& game, std::int64_t id) { return findById(guildPeople(game), id); }

std::vector<const Guildmate*> guildTalkers(Game& game) {
  std::vector<const Guildmate*> found;
  if (!inGuild(game)) return found;
  for (const std::int64_t id : talkersOf(game.player().user.short_guild_info->guild_id)) {
    if (const Guildmate* mate = findGuildPerson(game, id)) found.push_back(mate);
  }
  return found;
}

void seedGuild(Game& game, bool isFounded) { game.state<Guild>().seed(!isFounded); }

const List<Ref<proto_guild_member_info>>& guildMembers(Game& game) { return game.state<Guild>().members; }

Ref<proto_short_guild_name> guildNameOf(const proto_short_guild_info& guild) {
  return makeRef(proto_short_guild_name{.is_no_key = true,
                                        .stored_guild_name = guild.guild_name(),
                                        .stored_guild_nickname = guild.guild_nickname(),
                                        .server_language = guild.server_language});
}

Ref<proto_guild_member_info> guildHead(Game& game) {
  return guildMembers(game).find([](const auto& each) { return each->post == LeaguePost::Head; });
}

void pushPlanetTitles(Game& game) {
  auto& guild = game.state<Guild>();
  List<Ref<proto_guild_member_info>> changed;
  for (const auto& member : guild.members) {
    const int area = game.state<GuildPlanets>().governedArea(member->user_id);
    if (member->planet_map_area_id == area) continue;
    member->planet_map_area_id = area;
    changed.push_back(member);
  }
  if (!changed.empty()) guild.pushMembers(changed);
}

}  // namespace pelundo::standin
