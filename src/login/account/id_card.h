#pragma once

#include <optional>
#include <string_view>

#include "support/clock.h"

/// Resident identity numbers of mainland China (GB 11643).
namespace pelundo::CheckIDCard {

/// The birth date in a valid number of 15 or 18 characters; nothing for any other text.
std::optional<DateTime> CheckCard(std::string_view idNumber);

/// The name is one or more Chinese characters, and nothing else.
bool CheckName(std::string_view name);

/// Whole calendar years; nothing for a birth that lies ahead.
std::optional<int> ageOn(const DateTime& today, const DateTime& birth);

}  // namespace pelundo::CheckIDCard
