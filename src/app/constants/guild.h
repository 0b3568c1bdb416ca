#pragma once

namespace pelundo {

/// Guild posts. The three officer posts are treated alike, so it does not matter that `guild_post_config_lib`
/// names them in another order.
namespace LeaguePost {
inline constexpr int Member = 1;
inline constexpr int Cabinet = 2;
inline constexpr int Head = 3;
inline constexpr int General = 4;
inline constexpr int Assistant = 5;
}  // namespace LeaguePost

/// What a post may do; each number selects one column of `guild_post_config`.
namespace LeaguePower {
inline constexpr int Crown = 1;
inline constexpr int Job_Change = 2;
inline constexpr int IsUpdate_GuildInfo = 3;
inline constexpr int Recommend_Planet = 4;
inline constexpr int IsExE_App = 5;
inline constexpr int Fired = 6;
inline constexpr int Talk_Notice = 7;
inline constexpr int Activity_Stronghold = 8;
inline constexpr int Shop_Buff = 9;
inline constexpr int Rename = 10;
inline constexpr int Manor_App = 11;
inline constexpr int Stargate_App = 12;
inline constexpr int Manor_Gather = 13;
inline constexpr int Stargate_Gather = 14;
inline constexpr int Manor_Money = 15;
inline constexpr int War_Command = 16;
inline constexpr int Civilization_Promotion = 17;
inline constexpr int Agreement = 18;
inline constexpr int SetAncientRelicInitArea = 19;
inline constexpr int AttackCampKnockout = 20;
}  // namespace LeaguePower

/// The special task of joining a first guild, whose reward the player claims once in it.
inline constexpr int kJoinGuildTaskId = 4000;

}  // namespace pelundo
