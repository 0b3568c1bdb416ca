/*
 * Holds the text keys under which preferences are saved, as constants so that reader and writer
 * use the same spelling. Keys of the first group are used as they stand and carry no player id;
 * those ending in an underscore are prefixes that must be completed, for a player id through
 * ofPlayer. A constant may be renamed freely, but its text may not, because saved values are found
 * by the text alone.
 */
#pragma once

#include <string>
#include <string_view>

/// The keys of the player's preferences. They are stored on the device, so their spelling must never change.
namespace pelundo::PrefsName {

/// A prefix followed by the id of the player who is logged in.
std::string ofPlayer(std::string_view prefix);

inline constexpr char AnchorPx[] = "AnchorPx";
inline constexpr char PreAppVer[] = "PreAppVer";
inline constexpr char IsFirstRun[] = "IsFirstRun";
inline constexpr char DeviceCode[] = "DeviceCode";
inline constexpr char UploadVer[] = "UploadVer";
// Begins like the switches at the end but has no trailing underscore: it is a whole key, without a
// player id.
inline constexpr char IsNoTipAgreement[] = "IsNoTipAgreement";
inline constexpr char PreAccount[] = "PreAccount";
inline constexpr char PrePassword[] = "PrePassword";
inline constexpr char PrePhoneNum[] = "PrePhoneNum";
inline constexpr char MyRegAccount[] = "MyRegAccount";
// The text differs from the name. Values are saved under UserId, and changing it to match the name
// would leave them unfound.
inline constexpr char OpenId[] = "UserId";
inline constexpr char IsTipBind[] = "IsTipBind";
inline constexpr char GameCenterAccount[] = "GameCenterAccount";
// A different key from IsEvaluate further down; the two hold separate values.
inline constexpr char IsHadEvalute[] = "IsHadEvalute";
inline constexpr char IsShowRigName[] = "IsShowRigName";
// Saved as IsShowEffect, so a search of the stored keys for the constant's name finds nothing.
inline constexpr char IsAutoOpenEffect[] = "IsShowEffect";
inline constexpr char IsShowRigRange[] = "IsShowRigRange";
inline constexpr char IsUiShock[] = "IsUiShock";
inline constexpr char IsPhoneShock[] = "IsPhoneShock";
inline constexpr char IsShowTowerRange[] = "IsShowTowerRange";
inline constexpr char SoundSwitch[] = "SoundSwitch";
inline constexpr char MusicSwitch[] = "MusicSwitch";
// Read by warnOfBattle: 0 opens the warning window, any other value passes the warning to the HUD.
inline constexpr char BattleWarning[] = "BattleWarning";
inline constexpr char PushActive[] = "PushActive";
inline constexpr char PushDefense[] = "PushDefense";
inline constexpr char SignDate[] = "SignDate";
inline constexpr char IsKeepFormation[] = "IsKeepFormation";
inline constexpr char TipBuyBattlePass[] = "TipBuyBattlePass";
// The text is spelled without the first n of the name, and has to stay so for the saved choice to
// be found.
inline constexpr char Language[] = "Laguage";
inline constexpr char HideWorldChat[] = "HideWorldChat";
inline constexpr char HideLeagueChat[] = "HideLeagueChat";
inline constexpr char HideBattleChat[] = "HideBattleChat";
inline constexpr char HideSystemChat[] = "HideSystemChat";
inline constexpr char IsEvaluate[] = "IsEvaluate";
inline constexpr char showAllBox_manyBox_chooseImg[] = "showAllBox_manyBox_chooseImg";

// Prefixes: a player id, a platform code, a window name or a text key follows.
inline constexpr char PhoneRegAccount[] = "PhoneRegAccount_";
inline constexpr char PayReceipt[] = "PayReceipt_";
inline constexpr char OurPayReceipt[] = "OurPayReceipt_";
inline constexpr char RaidHard[] = "RaidHard_";
inline constexpr char VisitorAccount[] = "VisitorAccount_";
inline constexpr char AutoUseSkill[] = "AutoUseSkill_";
// This prefix and the next two are separate, so a choice saved under one leaves the others as they
// are.
inline constexpr char MarchAutoBattle[] = "MarchAutoBattle_";
inline constexpr char StoryAutoBattle[] = "StoryAutoBattle_";
inline constexpr char RaidAutoBattle[] = "RaidAutoBattle_";
inline constexpr char PreArenaRank[] = "PreArenaRank_";
inline constexpr char PreArenaScore[] = "PreArenaScore_";
inline constexpr char PreUserLv[] = "PreUserLv_";
inline constexpr char TeamNum[] = "TeamNum_";
inline constexpr char ChatTrans[] = "ChatTrans_";
inline constexpr char HelpWin[] = "HelpWin_";
inline constexpr char IsAutoRepairInChess[] = "IsAutoRepairInChess_";

// "Do not ask again" switches, each followed by the player id.
inline constexpr char IsNoTipBuyCardBox[] = "IsNoTipBuyCardBox_";
inline constexpr char IsNoTipRefreshHeroUseMoney[] = "IsNoTipRefreshHeroUseMoney_";
inline constexpr char IsNoTipRefreshBusinessUseMoney[] = "IsNoTipRefreshBusinessUseMoney_";
inline constexpr char IsNoTipRefreshShopUseMoney[] = "IsNoTipRefreshShopUseMoney_";
inline constexpr char IsNoTipBuyWashCoreUseMoney[] = "IsNoTipBuyWashCoreUseMoney_";
inline constexpr char IsNoTipBuyHeroExpBookUseMoney[] = "IsNoTipBuyHeroExpBookUseMoney_";
inline constexpr char IsNoTipBuyHeroWashUseMoney[] = "IsNoTipBuyHeroWashUseMoney_";
inline constexpr char IsNoTipBuyGiftKey[] = "IsNoTipBuyGiftKey_";
inline constexpr char IsNoTipUseRepairItem[] = "IsNoTipUseRepairItem_";
// getNewGuide reads 1 here as the player having left the tutorial, and then sets both step numbers
// to 0. For player 42 the full key is IsNoTipExitNewGuide_42.
inline constexpr char IsNoTipExitNewGuide[] = "IsNoTipExitNewGuide_";
inline constexpr char IsNoTipScienceUseCommonItem[] = "IsNoTipScienceUseCommonItem_";
inline constexpr char IsNoTipQuickRepairUseMoney[] = "IsNoTipQuickRepairUseMoney_";
inline constexpr char IsNoTipQuickBuildUseMoney[] = "IsNoTipQuickBuildUseMoney_";
// Metal and money have a switch each, so an answer saved for one does not touch the other.
inline constexpr char IsNoTipInvadeRepairUseMetal[] = "IsNoTipInvadeRepairUseMetal_";
inline constexpr char IsNoTipInvadeRepairUseMoney[] = "IsNoTipInvadeRepairUseMoney_";
inline constexpr char IsNoTipCallBackArmy[] = "IsNoTipCallBackArmy_";
inline constexpr char IsNoTipQuickBackUseMoney[] = "IsNoTipQuickBackUseMoney_";
inline constexpr char IsNoTipCoolWormholeBattleUseMoney[] = "IsNoTipCoolWormholeBattleUseMoney_";
inline constexpr char IsNoTipRdsWantedUseMoney[] = "IsNoTipRdsWantedUseMoney_";
inline constexpr char IsNoTipAutoStrengthen[] = "IsNoTipAutoStrengthen_";
// The inner underscores belong to the text; only the last one separates the player id.
inline constexpr char IsNoTip_SpecialMakeWin_UseMoney[] = "IsNoTip_SpecialMakeWin_UseMoney_";

}  // namespace pelundo::PrefsName
