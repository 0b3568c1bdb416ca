#pragma once

namespace pelundo {

/// The on and off pictures of tab, radio, choice and switch buttons.
namespace SpriteName {
inline constexpr const char* changeFrameBtOn1 = "TypeBt1_1";
inline constexpr const char* changeFrameBtOff1 = "TypeBt1_0";
inline constexpr const char* Bottom_Common2_1 = "Bottom_Common2_1";
inline constexpr const char* Bottom_Common2_0 = "Bottom_Common2_0";
inline constexpr const char* changeFrameBtOn3 = "TypeBt3_1";
inline constexpr const char* changeFrameBtOff3 = "TypeBt3_0";
inline constexpr const char* Bottom_Type1_0 = "Bottom_Type1_0";
inline constexpr const char* Bottom_Type1_1 = "Bottom_Type1_1";
inline constexpr const char* changeFrameVertBtOn = "changeFrameVertBt1";
inline constexpr const char* changeFrameVertBtOff = "changeFrameVertBt2";
inline constexpr const char* switchBtOn = "bookOpenBt";
inline constexpr const char* switchBtOff = "bookCloseBt";
inline constexpr const char* RadioBtOn = "ChooseTypeBt1";
inline constexpr const char* RadioBtOff = "ChooseTypeBt0";
inline constexpr const char* ChooseBtOn = "ChooseTypeBt1_1";
inline constexpr const char* ChooseBtOff = "ChooseTypeBt1_0";
inline constexpr const char* Bottom_ChooseBt_0 = "Bottom_ChooseBt_0";
inline constexpr const char* Bottom_ChooseBt_1 = "Bottom_ChooseBt_1";
inline constexpr const char* ChooseYes = "Common_ChooseBt2";
inline constexpr const char* ChooseNo = "Common_ChooseBt0";
inline constexpr const char* Language_ChooseBt_1 = "Language_ChooseBt_1";
inline constexpr const char* Language_ChooseBt_0 = "Language_ChooseBt_0";
}  // namespace SpriteName

/// Templates of effects that several windows play.
namespace MovieName {
inline constexpr const char* RigLvUpEffect = "RigLvUpEffect";
inline constexpr const char* TaskFinishEffect = "TaskFinishEffect";
}  // namespace MovieName

}  // namespace pelundo
