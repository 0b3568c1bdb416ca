#pragma once

#include <string_view>

/// The windows of tasks, the tutorial and the story. A name is at once the window's template, class and node.
namespace pelundo::WinName {

inline constexpr std::string_view CaptainAssessmentWin = "CaptainAssessmentWin";
inline constexpr std::string_view HistoryWin = "HistoryWin";
inline constexpr std::string_view StoryWin = "StoryWin";
inline constexpr std::string_view StrongerWin = "StrongerWin";
inline constexpr std::string_view TaskWin = "TaskWin";

}  // namespace pelundo::WinName
