#pragma once

#include <cstdint>
#include <string>

namespace pelundo::IncClass {

/// An amount in short: "999", "12.3K", "1.0M"; in Chinese, Japanese and Korean by ten thousands.
std::string conversionResNum(std::int64_t amount);
/// `part` of `whole` as a percentage, such as "33.33%", rounded half to even; nothing of nothing is "0%".
std::string showPro(double part, double whole, int decimals);

}  // namespace pelundo::IncClass
