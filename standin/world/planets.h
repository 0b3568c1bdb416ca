#pragma once

#include <map>
#include <span>

#include "protocol/proto_goods_info.h"
#include "protocol/proto_planet_info.h"
#include "protocol/proto_rig_info.h"
#include "protocol/proto_task_info.h"
#include "standin/guild_roster.h"
#include "support/list.h"

namespace pelundo::standin {

class Game;

/// One guild planet, a `planet_config` row of map sort 8: the record that the planet window, the star map and the
/// planet buildings read, and what the planet keeps for the guild that holds it.
struct GuildPlanet {
  /// What the client is sent. Its `league_money` is the planet money that buildings, repairs and the shop spend.
  Ref<proto_planet_info> info;
  /// The 30 pieces of defence, by `position` 0 to 29.
  List<Ref<proto_goods_info>> equipment;
  /// The planet's own ships, kept in teams of five.
  List<Ref<proto_rig_info>> army;
  bool autoRepair = false;
  List<Ref<proto_task_info>> tasks;
  List<Ref<proto_goods_info>> shop;
  int shopAllowance = 0;
  int shopSpent = 0;

  int areaId() const;
  bool hasLord() const { return info->user_id > 0; }
  /// Leaves the planet without a lord, and without the lord's terms for buying planet money.
  void dismissLord();
  std::int64_t guildId() const { return info->short_guild_info->guild_id; }
};

/// The guild planets of the galaxy, one to an area: `game.state<GuildPlanets>()`. Owners agree with the map's planets,
/// and a change of owner is published on the map too.
class GuildPlanets {
 public:
  explicit GuildPlanets(Game& game);

  /// Absent for an id that is no guild planet.
  GuildPlanet* find(std::int64_t planetId);
  GuildPlanet* inArea(int areaId);
  /// The planets held by this guild, in the order of their areas.
  List<GuildPlanet*> heldBy(std::int64_t guildId);
  bool isOurs(const GuildPlanet& planet) const;
  /// The members of the planet's guild, when the server keeps its roster: the player's first guild's or the open
  /// guild's; empty for any other.
  std::span<const Guildmate> rosterOf(const GuildPlanet& planet) const;
  bool isLord(const GuildPlanet& planet) const;
  /// The area of the planet that this player governs, or 0: the title that the guild's member records carry.
  int governedArea(std::int64_t userId) const;

  /// The planet that the planet window shows, or 0. Pushes about a planet reach the client only while it is shown.
  int viewed = 0;

  /// Tells the client of a changed planet record (16424), when that planet is the one shown.
  void publish(const GuildPlanet& planet);
  /// Gives the planet to another guild, or to none, and shows that on the map.
  void changeOwner(GuildPlanet& planet, const Ref<proto_short_guild_info>& guild);
  /// Recounts the record's `team_power` and `team_num` from the army.
  static void countArmy(GuildPlanet& planet);

  /// The player's donations to the defence today, and the server time before which the next must wait.
  int donationsMade = 2;
  int donationsAllowed = 5;
  int donationCoolEnd = 0;

 private:
  void seed(GuildPlanet& planet);

  Game& game;
  std::map<int, GuildPlanet> planets;
};

}  // namespace pelundo::standin
