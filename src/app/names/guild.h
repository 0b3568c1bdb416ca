/*
 * Gives the guild's window names as compile-time constants. They share one namespace with the
 * other name lists, so a constant must not be defined again in another header that the same source
 * includes.
 */
#pragma once

#include <string_view>

/// The windows of the guild. A name is at once the window's template, class and node.
namespace pelundo::WinName {

inline constexpr std::string_view FortressInfoListWin = "FortressInfoListWin";
inline constexpr std::string_view FortressInfoWin = "FortressInfoWin";
inline constexpr std::string_view InviteLeagueWin = "InviteLeagueWin";
inline constexpr std::string_view JoinLeagueGiftWin = "JoinLeagueGiftWin";
inline constexpr std::string_view JoinLeagueWin = "JoinLeagueWin";
inline constexpr std::string_view LeagueAgreementWin = "LeagueAgreementWin";
inline constexpr std::string_view LeagueBaseWin = "LeagueBaseWin";
inline constexpr std::string_view LeagueCompetitionWin = "LeagueCompetitionWin";
inline constexpr std::string_view LeagueGiftWin = "LeagueGiftWin";
inline constexpr std::string_view LeagueHelpWin = "LeagueHelpWin";
inline constexpr std::string_view LeagueInfoChangeWin = "LeagueInfoChangeWin";
// This text is also the ending of other names, such as JoinLeagueWin, so windows must be told
// apart by the whole name.
inline constexpr std::string_view LeagueWin = "LeagueWin";
inline constexpr std::string_view RecommendLeagueWin = "RecommendLeagueWin";

}  // namespace pelundo::WinName
