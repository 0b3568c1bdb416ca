#pragma once

#include <span>
#include <vector>

#include "protocol/proto_guild_member_info.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_short_guild_name.h"
#include "protocol/proto_user_guild_info.h"
#include "standin/game.h"
#include "standin/guild_roster.h"
#include "support/list.h"

namespace pelundo::standin {

/// The funds of the player's guild, which the guild window and the guild's planets share.
int& guildFunds(Game& game);
/// Whether the player is in a guild.
bool isInGuild(Game& game);
/// The power of a commander whom the player's guild accepted, as his application showed it; 0 for anyone else.
int acceptedPower(Game& game, std::int64_t id);
/// Whether the player's post in the guild holds a power of `LeaguePower`.
bool holdsPower(Game& game, int power);
/// Sends the guild's record as the guild window shows it, after a change.
void pushGuildRecord(Game& game);
/// The level of the player's guild.
int guildLevel(Game& game);
/// The record of the player's guild, as the guild window shows it.
proto_user_guild_info& guildRecord(Game& game);
/// The record of a guild whose roster the server keeps, with its members, as the guild window shows it: the player's,
/// or one that he has left, which goes on without him; absent for any other.
Ref<proto_user_guild_info> keptGuildRecord(Game& game, std::int64_t id);
/// The guild of a commander of a roster that the server keeps, as it stands now: the player's, one that he has left
/// and the commander has not, or the open guild; an empty one for anyone else.
Ref<proto_short_guild_info> guildOfPerson(Game& game, std::int64_t id);
/// The commanders of the player's guild now, as the server keeps them, the player not among them: none while he is of
/// no guild or of one that he has founded. Whoever of his guild talks to him, asks him or answers him is one of these.
std::span<const Guildmate> guildPeople(Game& game);
/// One of them; absent for anyone else.
const Guildmate* findGuildPerson(Game& game, std::int64_t id);
/// Those of them who are about, in the order of `talkersOf`.
std::vector<const Guildmate*> guildTalkers(Game& game);
/// Makes a fixture's rows of the player's guild, which a rule keeps (`game.kept`), follow him from guild to guild: when
/// he is of another guild than when they were last asked for, they hold anew the fixture's rows of the people of the
/// guild that he is of now and his own, and the answer is true, for the rule to add what the guild holds besides.
template <class Row>
bool followGuild(Game& game, List<Ref<Row>>& rows) {
  struct Followed {
    bool isDone = false;
    std::int64_t guildId = 0;
    /// The fixture's rows.
    List<Ref<Row>> told;
  };
  auto& followed = game.state<Followed>();
  const std::int64_t guildId = game.player().user.short_guild_info->guild_id;
  if (!followed.isDone) followed.told = rows;
  if (followed.isDone && followed.guildId == guildId) return false;
  followed.isDone = true;
  followed.guildId = guildId;
  const std::int64_t me = game.player().user.user_id;
  rows = followed.told.filter(
      [&](const auto& each) { return each->user_id == me || findGuildPerson(game, each->user_id); });
  return true;
}

/// The player has entered a guild: its record and roster, or, for a guild that the player has just founded, the
/// player alone in it.
void seedGuild(Game& game, bool isFounded);
/// The requests for build help of the player's guild now: two are open from the log-in or the joining on, and the
/// next comes a little later with the HUD's notice, whether or not the help window is ever opened.
void openGuildHelp(Game& game);
/// The player has left a guild, and may join or found another only after a while.
void startJoinCoolDown(Game& game);
/// The members of the player's guild, the player among them.
const List<Ref<proto_guild_member_info>>& guildMembers(Game& game);
/// A guild's name and code as a list of guilds names it.
Ref<proto_short_guild_name> guildNameOf(const proto_short_guild_info& guild);
/// The member who heads the player's guild; absent while nobody does.
Ref<proto_guild_member_info> guildHead(Game& game);
/// A planet's lord changed: the members' titles follow the planets, and the guild window is told of the changed ones.
void pushPlanetTitles(Game& game);

}  // namespace pelundo::standin
