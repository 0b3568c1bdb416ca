/*
 * Gives the node paths of the knockout window as compile-time strings, which its code passes to
 * get, setActive and setText, or extends with a child's name through concat. Paths are spelled out
 * in full, so renaming a parent node has to be carried into each path that runs through it.
 */
#pragma once

// The widgets of the knockout window that more than one of its sources reach.
namespace pelundo::knockout {

inline constexpr char kSignBox[] = "AnchorCenter/signBox";
inline constexpr char kAdjustBox[] = "AnchorCenter/signBox/AnchorBottom/adjustBox";
inline constexpr char kButtonList[] = "AnchorCenter/signBox/AnchorBottom/btList";
inline constexpr char kMemberBox[] = "AnchorCenter/memberBox";
inline constexpr char kMemberList[] = "AnchorCenter/memberBox/memberListBox/memberGridBox/memberList";
inline constexpr char kChallengeBox[] = "AnchorCenter/challengeBox";
inline constexpr char kSupportBox[] = "AnchorCenter/supportBox";
// Relative, unlike the others: it is joined to kChallengeBox or kSupportBox, since both panels
// have a list at this place.
inline constexpr char kGuildList[] = "AnchorBottom/guildList";
inline constexpr char kWarBox[] = "AnchorCenter/warBox";
inline constexpr char kLineBox[] = "AnchorCenter/warBox/AnchorBottom/lineBox";
inline constexpr char kTeamBox[] = "AnchorCenter/warBox/AnchorBottom/teamBox";
inline constexpr char kReplayBox[] = "AnchorCenter/warBox/AnchorBottom/replayBox";
inline constexpr char kWinnerBox[] = "AnchorCenter/warBox/AnchorBottom/winnerBox";
inline constexpr char kRecordBox[] = "AnchorCenter/battleRecordBox";
inline constexpr char kRecordList[] = "AnchorCenter/battleRecordBox/recordListBox/recordListGridBox/recordList";
inline constexpr char kCountdownLab[] = "AnchorTopRight/countdownLab";
inline constexpr char kStageLab[] = "AnchorTopRight/stageLab";
inline constexpr char kInfoLab[] = "AnchorTop/infoLab";

}  // namespace pelundo::knockout
