#pragma once

#include <cstdint>
#include <string>

namespace pelundo::IncClass {

/// An amount in short: "999", "12.3K", "1.0M"; in Chinese, Japanese and Korean by ten thousands.
std::string conversionResNum(std::int64_t amount);

}  // namespace pelundo::IncClass
