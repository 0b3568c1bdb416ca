#pragma once

#include <cstdint>
#include <string>

/// The player's Game Center account, which can serve as a login or be bound to one.
namespace pelundo::GameCenterManager {

/// Signs in, and then goes on in the login window or the settings window, whichever is shown.
void login();

// These do nothing before the player has signed in.
void ReportProgress(const std::string& achievementId, double progress);
void ReportScore(const std::string& leaderboardId, std::int64_t score);
void ShowAchievements();
void ShowLeaderboard();

}  // namespace pelundo::GameCenterManager
