/*
 * Maps C++ names to the strings that callers hand to the sound functions, as playButtonSound does
 * with AllButton. The two sides often differ, so take the clip from the string and not from the
 * constant's name.
 */
#pragma once

/// The clips that several windows play.
namespace pelundo::SoundName {

inline constexpr char BuildingComplete[] = "buildingcomplete";
inline constexpr char PickMetal[] = "pickMetal";
inline constexpr char PickParticle[] = "pickParticle";
inline constexpr char PickGameMoney[] = "pickGameMoney";
inline constexpr char GetItemSound[] = "weekGift";
inline constexpr char NewRig[] = "cardRigBox";
inline constexpr char GetGiftSound[] = "battleGoodsSound";
inline constexpr char lvUpTip[] = "lvUpTip";
inline constexpr char lvUpTip2[] = "Lv_up";
inline constexpr char GetGoodsItemTip[] = "cardLightSound";
inline constexpr char SR_Sound1[] = "srTip1";
inline constexpr char SR_Sound2[] = "srTip2";
// A different clip from AllButton, which is the one that playButtonSound uses; swapping the two
// changes what is heard.
inline constexpr char OK[] = "buttonAll";
inline constexpr char AllButton[] = "sound_button_ok";
inline constexpr char OpenUI[] = "openTaskWin";
inline constexpr char Fusion[] = "sound_fusion";
inline constexpr char Sound_Tip2[] = "piyio";
inline constexpr char RigLvUpSound[] = "rigLvUpSound";
// Has the same string as RigLvUpSound. The two are separate constants, so giving one a new clip
// leaves the other as it was.
inline constexpr char TaskFinishSound[] = "rigLvUpSound";
inline constexpr char BuildLvUp[] = "buildLvUp";
inline constexpr char EquipLvUp[] = "shipStrengthen";
inline constexpr char Sound_Tip[] = "sound_tip";
inline constexpr char EmployHeroSuccess[] = "sound_EmployHero";
inline constexpr char AddFriendly[] = "sound_addfriendly";
inline constexpr char Skill_6[] = "sound_skill_6";
inline constexpr char Skill_10[] = "sound_skill_10";
inline constexpr char Skill_11[] = "sound_skill_11";
inline constexpr char Skill_13[] = "sound_skill_13";
inline constexpr char Skill_27[] = "sound_skill_27";
inline constexpr char Skill_29[] = "sound_skill_29";
// Padded to three digits, unlike Skill_6 to Skill_29, so a clip name can't be built from a skill
// number by one pattern: 29 gives "sound_skill_29" but 33 gives "sound_skill_033".
inline constexpr char Skill_33[] = "sound_skill_033";
inline constexpr char OpenCard[] = "OpenCard";
inline constexpr char OpenCardBox[] = "openCardBox";
inline constexpr char AutoShopGoods[] = "autoShopGoods";
inline constexpr char Disappear[] = "Send1_0";
inline constexpr char Transmission[] = "Send1_1";
inline constexpr char NewMail[] = "sound_GetMail";
inline constexpr char FinishRepair[] = "sound_repairFinish";
inline constexpr char PutDown[] = "putDown";
// Three constants have similar names but separate clips: this one, Sound_Tip ("sound_tip") and
// Sound_Tip2 ("piyio").
inline constexpr char Tip[] = "makeShip";
inline constexpr char Win_PVP[] = "win_pvp";
inline constexpr char Win_GVG[] = "win_gvg";
inline constexpr char Radar[] = "sound_radar";
inline constexpr char Countdown[] = "Win_Countdown";
inline constexpr char MiniUpgrade[] = "Win_Upgrade";
inline constexpr char specialMake_material[] = "specialMake_material";
inline constexpr char sound_skill_032[] = "sound_skill_032";
inline constexpr char sound_specialMake_useMoney[] = "sound_specialMake_useMoney";

}  // namespace pelundo::SoundName
