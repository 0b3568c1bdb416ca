#pragma once

#include <string>
#include <string_view>

#include "support/geometry.h"

namespace pelundo {

class Label;
class Sprite;

/// Mark-up codes for label texts, and tints for whole widgets. A code and the tint of its name need not agree.
namespace ColorType {
inline constexpr char No[] = "[FFFFFF]";
inline constexpr char Green[] = "[46C714]";
inline constexpr char Yellow[] = "[FFFF00]";
inline constexpr char Orange[] = "[FF8400]";
inline constexpr char Red[] = "[CD3D3D]";
inline constexpr char Gray[] = "[424242]";
inline constexpr char BigWhiteGray[] = "[AEAEAE]";
inline constexpr char Blue[] = "[5CA6DE]";
inline constexpr char WhiteGray[] = "[4F4F4F]";
/// An amount that the player is short of.
inline constexpr char Lacking[] = "[FF2525]";
/// The same on an amber button, dark enough to read there.
inline constexpr char LackingOnAmber[] = "[760404]";
/// The same on the grey of a button that is disabled for want of it, light enough to read there; the label keeps its
/// colours when disabled (`Label::keepsColorWhenDisabled`).
inline constexpr char LackingOnDisabled[] = "[FF8A90]";

inline constexpr Color NoColor = Color::rgb(0xFFFFFF);
inline constexpr Color Alpha{255, 255, 255, 128};
inline constexpr Color GreenColor = Color::rgb(0x2EC70D);
inline constexpr Color YellowColor = Color::rgb(0xFFFF00);
inline constexpr Color OrangeColor = Color::rgb(0xFF5400);
inline constexpr Color RedColor = Color::rgb(0xCC3D3D);
inline constexpr Color GrayColor = Color::rgb(0x292929);
inline constexpr Color BigWhiteGrayColor = Color::rgb(0xADADAD);
inline constexpr Color BlueColor = Color::rgb(0x5CA6DE);
inline constexpr Color WhiteGrayColor = Color::rgb(0x4F4F4F);
}  // namespace ColorType

/// `text` between a colour code and its end mark: `colored(ColorType::Red, "3/10")`.
std::string colored(std::string_view code, std::string_view text);

namespace IncClass {

std::string rankColor(std::string_view text, int rank);
/// Coloured by the quarter of `max` that `now` has reached.
std::string getAttribRankColor(std::string_view text, float now, float max);

/// Tints a name by how much its bearer is wanted.
void setWantedColor(Label& label, int wantedNum);
/// Shows a ship's rank as a row of stars; rank 1 has none.
void setStarImg(Sprite& stars, int rank);

}  // namespace IncClass
}  // namespace pelundo
