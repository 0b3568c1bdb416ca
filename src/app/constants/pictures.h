#pragma once

namespace pelundo {

/// Templates of effects that several windows play.
namespace MovieName {
inline constexpr const char* RigLvUpEffect = "RigLvUpEffect";
inline constexpr const char* TaskFinishEffect = "TaskFinishEffect";
}  // namespace MovieName

}  // namespace pelundo
