#pragma once

#include <string_view>

namespace pelundo {

/// Templates of effects that windows play.
namespace MovieName {
inline constexpr std::string_view TaskFinishEffect = "TaskFinishEffect";
}  // namespace MovieName

}  // namespace pelundo
