#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/tween.h"

namespace pelundo {
class Label;
class Sprite;
}  // namespace pelundo

namespace pelundo::tween {

void fill(Sprite& sprite, float to, float seconds, TweenOptions options = {});

/// Counts through the whole numbers between two, in plain decimal unless `wording` is given.
void count(Label& label, std::int64_t from, std::int64_t to, float seconds,
           std::function<std::string(std::int64_t)> wording = {}, TweenOptions options = {});

}  // namespace pelundo::tween
